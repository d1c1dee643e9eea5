#include "ui/CreditsMemoAccessible.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ui/AccessibleFactory.h"
#include "ui/CreditsMemo.h"

namespace rivalkit::ui {

CreditsMemoAccessible::CreditsMemoAccessible(CreditsMemo* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText) {}

CreditsMemo* CreditsMemoAccessible::Memo() const {
  return static_cast<CreditsMemo*>(widget());
}

void* CreditsMemoAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State CreditsMemoAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

QString CreditsMemoAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Memo()->toPlainText();
  return QAccessibleWidget::text(kind);
}

void CreditsMemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  const QTextCursor cursor = Memo()->textCursor();
  if (selectionIndex != 0 || !cursor.hasSelection()) return;
  *startOffset = cursor.selectionStart();
  *endOffset = cursor.selectionEnd();
}

int CreditsMemoAccessible::selectionCount() const {
  return Memo()->textCursor().hasSelection() ? 1 : 0;
}

void CreditsMemoAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void CreditsMemoAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex != 0) return;
  QTextCursor cursor = Memo()->textCursor();
  cursor.clearSelection();
  Memo()->setTextCursor(cursor);
}

void CreditsMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  const int count = characterCount();
  QTextCursor cursor = Memo()->textCursor();
  cursor.setPosition(std::clamp(startOffset, 0, count));
  cursor.setPosition(std::clamp(endOffset, 0, count), QTextCursor::KeepAnchor);
  Memo()->setTextCursor(cursor);
}

int CreditsMemoAccessible::cursorPosition() const {
  return Memo()->textCursor().position();
}

void CreditsMemoAccessible::setCursorPosition(int position) {
  QTextCursor cursor = Memo()->textCursor();
  cursor.setPosition(std::clamp(position, 0, characterCount()));
  Memo()->setTextCursor(cursor);
}

QString CreditsMemoAccessible::text(int startOffset, int endOffset) const {
  return Memo()->toPlainText().mid(startOffset, endOffset - startOffset);
}

int CreditsMemoAccessible::characterCount() const {
  return static_cast<int>(Memo()->toPlainText().size());
}

QRect CreditsMemoAccessible::characterRect(int offset) const {
  CreditsMemo* memo = Memo();
  QTextCursor cursor(memo->document());
  cursor.setPosition(std::clamp(offset, 0, characterCount()));
  QRect place = memo->cursorRect(cursor);
  const QString character = text(offset, offset + 1);
  place.setWidth(character.isEmpty() ? 1 : memo->fontMetrics().horizontalAdvance(character));
  return QRect(memo->viewport()->mapToGlobal(place.topLeft()), place.size());
}

int CreditsMemoAccessible::offsetAtPoint(const QPoint& point) const {
  CreditsMemo* memo = Memo();
  const QPoint inside = memo->viewport()->mapFromGlobal(point);
  if (!memo->viewport()->rect().contains(inside)) return -1;
  return memo->cursorForPosition(inside).position();
}

void CreditsMemoAccessible::scrollToSubstring(int startIndex, int endIndex) {
  CreditsMemo* memo = Memo();
  const QTextCursor was = memo->textCursor();
  QTextCursor cursor(memo->document());
  cursor.setPosition(std::clamp(endIndex, 0, characterCount()));
  memo->setTextCursor(cursor);
  memo->ensureCursorVisible();
  cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
  memo->setTextCursor(cursor);
  memo->ensureCursorVisible();
  memo->setTextCursor(was);
}

QString CreditsMemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return {};
}

void InstallCreditsMemoAccessible() {
  InstallAccessibleInterface<CreditsMemo, CreditsMemoAccessible>();
}

}  // namespace rivalkit::ui
