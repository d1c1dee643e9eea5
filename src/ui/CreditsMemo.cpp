#include "ui/CreditsMemo.h"

#include <QMimeData>
#include <QStringList>
#include <QTextDocumentFragment>

#include "ui/Cp1252.h"
#include "window/WindowTexts.h"

namespace rivalkit::ui {

namespace {

constexpr QChar kBreakHint(0x200B);  // zero-width space

// Qt lays a run of blanks at the start of a line out as nothing, and a word after it
// that no longer fits is then split anywhere ("17/0" and "3/2003"). An invisible break
// hint after the run lets the word move to a line of its own, as the classic memo does.
QString CreditsText() {
  QStringList lines;
  for (const std::string& line : window::CreditsLines()) {
    QString shown = FromCp1252(line);
    qsizetype leading = 0;
    while (leading < shown.size() && shown.at(leading) == u' ') ++leading;
    if (leading > 1 && leading < shown.size()) shown.insert(leading, kBreakHint);
    lines << shown;
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

CreditsMemo::CreditsMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFocusPolicy(Qt::StrongFocus);
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, colours.color(QPalette::Midlight));
  setPalette(colours);
  setPlainText(CreditsText());
}

QMimeData* CreditsMemo::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(textCursor().selection().toPlainText().remove(kBreakHint));
  return data;
}

}  // namespace rivalkit::ui
