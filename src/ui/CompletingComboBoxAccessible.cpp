#include "ui/CompletingComboBoxAccessible.h"

#include <QAbstractItemView>

#include "ui/AccessibleFactory.h"
#include "ui/CompletingComboBox.h"

namespace rivalkit::ui {

CompletingComboBoxAccessible::CompletingComboBoxAccessible(CompletingComboBox* list)
    : QAccessibleWidget(list, QAccessible::ComboBox) {}

CompletingComboBox* CompletingComboBoxAccessible::List() const {
  return static_cast<CompletingComboBox*>(widget());
}

QString CompletingComboBoxAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return List()->currentText();
  return QAccessibleWidget::text(kind);
}

void CompletingComboBoxAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind == QAccessible::Value) {
    List()->setEditText(text);
    return;
  }
  QAccessibleWidget::setText(kind, text);
}

// The children Qt gives a widget (the edit field), then the drop-down list, which lives in a
// window of its own.
int CompletingComboBoxAccessible::childCount() const {
  return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface* CompletingComboBoxAccessible::child(int index) const {
  if (index == QAccessibleWidget::childCount()) {
    return QAccessible::queryAccessibleInterface(List()->view());
  }
  return QAccessibleWidget::child(index);
}

int CompletingComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child && child->object() == List()->view()) return QAccessibleWidget::childCount();
  return QAccessibleWidget::indexOfChild(child);
}

QStringList CompletingComboBoxAccessible::actionNames() const {
  return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
}

void CompletingComboBoxAccessible::doAction(const QString& action) {
  if (action == QAccessibleActionInterface::showMenuAction() ||
      action == QAccessibleActionInterface::pressAction()) {
    List()->showPopup();
    return;
  }
  QAccessibleWidget::doAction(action);
}

void InstallCompletingComboBoxAccessible() {
  InstallAccessibleInterface<CompletingComboBox, CompletingComboBoxAccessible>();
}

}  // namespace rivalkit::ui
