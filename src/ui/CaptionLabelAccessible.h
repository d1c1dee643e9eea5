#pragma once

#include <QAccessibleWidget>

namespace rivalkit::ui {

class CaptionLabel;

// What a screen reader reads of a label or help text: static text, by its text as shown
// (the window names each so), with a link's role for the links. Qt would take the label
// for a frame without text.
class CaptionLabelAccessible : public QAccessibleWidget {
 public:
  explicit CaptionLabelAccessible(CaptionLabel* label);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text kind) const override;
};

// Makes every caption label answer screen readers through the interface above.
void InstallCaptionLabelAccessible();

}  // namespace rivalkit::ui
