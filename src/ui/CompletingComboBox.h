#pragma once

#include <QComboBox>

namespace rivalkit::ui {

// An editable list that completes what is typed from its items: the text in front of
// the selection plus the typed character is looked up, ignoring case, among the items;
// on a match the rest of the first matching item is added and selected, so the next
// character replaces it. Typed characters keep their case. Qt's own completer is off.
class CompletingComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CompletingComboBox(QWidget* parent = nullptr);

  // The text without touching the items: the matching item becomes current, if any.
  void SetListText(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool Complete(const QString& typed);
};

}  // namespace rivalkit::ui
