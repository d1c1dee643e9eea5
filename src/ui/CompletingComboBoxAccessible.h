#pragma once

#include <QAccessibleWidget>

namespace rivalkit::ui {

class CompletingComboBox;

// What a screen reader reads of an attitude list: named by its label, its text the value,
// its edit field and its drop-down list as children, and the drop-down opened on request.
// Qt's own interface for an editable list takes the text for the name on Linux.
class CompletingComboBoxAccessible : public QAccessibleWidget {
 public:
  explicit CompletingComboBoxAccessible(CompletingComboBox* list);

  QString text(QAccessible::Text kind) const override;
  // A value set here is the list's text, as typed: one of the attitude words is chosen so.
  void setText(QAccessible::Text kind, const QString& text) override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  CompletingComboBox* List() const;
};

// Makes every attitude list answer screen readers through the interface above.
void InstallCompletingComboBoxAccessible();

}  // namespace rivalkit::ui
