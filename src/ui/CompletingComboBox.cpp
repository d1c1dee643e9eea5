#include "ui/CompletingComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace rivalkit::ui {

CompletingComboBox::CompletingComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(8);
  setFocusPolicy(Qt::StrongFocus);
}

void CompletingComboBox::SetListText(const QString& text) {
  const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0) setCurrentIndex(index);
  setEditText(text);
}

void CompletingComboBox::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool plainCharacter =
      typed.size() == 1 && typed.at(0).isPrint() &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (plainCharacter && Complete(typed)) {
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

bool CompletingComboBox::Complete(const QString& typed) {
  QLineEdit* edit = lineEdit();
  if (!edit) return false;
  const QString front =
      edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text();
  const QString search = front + typed;
  for (int index = 0; index < count(); ++index) {
    const QString item = itemText(index);
    if (!item.startsWith(search, Qt::CaseInsensitive)) continue;
    setCurrentIndex(index);
    edit->setText(search + item.mid(search.size()));
    edit->setSelection(static_cast<int>(search.size()),
                       static_cast<int>(item.size() - search.size()));
    return true;
  }
  return false;
}

}  // namespace rivalkit::ui
