#pragma once

#include <QPlainTextEdit>

namespace rivalkit::ui {

// The credits of the Info tab: a read-only memo with a vertical scroll bar on the light
// 3-D colour, wrapped at its width like the classic memo.
class CreditsMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit CreditsMemo(QWidget* parent = nullptr);
};

}  // namespace rivalkit::ui
