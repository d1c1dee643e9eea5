#include "ui/CreditsMemo.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>

#include "ui/Cp1252.h"
#include "ui/CreditsMemoAccessible.h"
#include "window/texts/WindowTexts.h"

namespace rivalkit::ui {

namespace {

QString CreditsText() {
  QStringList lines;
  for (const std::string& line : window::CreditsLines()) lines << FromCp1252(line);
  return lines.join(QLatin1Char('\n'));
}

qsizetype LeadingBlanks(const QString& line) {
  qsizetype leading = 0;
  while (leading < line.size() && line.at(leading) == u' ') ++leading;
  return leading;
}

// Qt lays a run of blanks at the start of a line out as nothing, and a word after it
// that no longer fits is then split anywhere ("17/0" and "3/2003"). A zero-width space
// after the run lets the word move to a line of its own, as the classic memo does. It
// goes into the line's layout only, the way an input method shows text being composed,
// so the memo's text, what is copied and what a screen reader reads stay the credits.
void HintBreaksAfterLeadingBlanks(QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const qsizetype leading = LeadingBlanks(block.text());
    if (leading > 1 && leading < block.text().size()) {
      block.layout()->setPreeditArea(int(leading), QString(QChar(0x200B)));
      document.markContentsDirty(block.position(), block.length());
    }
  }
}

}  // namespace

CreditsMemo::CreditsMemo(QWidget* parent) : QPlainTextEdit(parent) {
  InstallCreditsMemoAccessible();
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
  HintBreaksAfterLeadingBlanks(*document());
}

}  // namespace rivalkit::ui
