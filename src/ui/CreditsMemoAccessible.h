#pragma once

#include <QAccessibleWidget>

namespace rivalkit::ui {

class CreditsMemo;

// What a screen reader reads of the credits: their text, and their own lines. Qt's
// interface for a plain-text edit takes the lines from where the memo wraps them, and
// counts the break hint before the date into them, so a line would end inside the date.
class CreditsMemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit CreditsMemoAccessible(CreditsMemo* memo);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  using QAccessibleWidget::text;
  QString text(QAccessible::Text kind) const override;

  // The lines, words and characters at an offset come from the text itself.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  CreditsMemo* Memo() const;
};

// Makes every credits memo answer screen readers through the interface above.
void InstallCreditsMemoAccessible();

}  // namespace rivalkit::ui
