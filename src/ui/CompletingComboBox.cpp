#include "ui/CompletingComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <string>
#include <vector>

#include "ui/CompletingComboBoxAccessible.h"
#include "ui/Cp1252.h"
#include "window/Completion.h"
#include "window/ControlLooks.h"

namespace rivalkit::ui {

CompletingComboBox::CompletingComboBox(QWidget* parent) : QComboBox(parent) {
  InstallCompletingComboBoxAccessible();
  setEditable(true);
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(window::kListDropDownItems);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QComboBox::activated, this, &CompletingComboBox::changed);
  connect(this, &QComboBox::editTextChanged, this, &CompletingComboBox::changed);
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
  window::ListEdit now;
  now.text = ToCp1252(edit->text());
  if (edit->hasSelectedText()) {
    now.selectionStart = static_cast<size_t>(edit->selectionStart());
    now.selectionLength = static_cast<size_t>(edit->selectedText().size());
  }
  std::vector<std::string> items;
  for (int index = 0; index < count(); ++index) items.push_back(ToCp1252(itemText(index)));
  const std::vector<std::string_view> views(items.begin(), items.end());
  const auto completion = window::CompleteTyped(now, ToCp1252(typed).front(), views);
  if (!completion) return false;
  setCurrentIndex(static_cast<int>(completion->item));
  edit->setText(FromCp1252(completion->edit.text));
  edit->setSelection(static_cast<int>(completion->edit.selectionStart),
                     static_cast<int>(completion->edit.selectionLength));
  // Picking a word the edit field already shows changes no text: still a choice.
  emit changed();
  return true;
}

}  // namespace rivalkit::ui
