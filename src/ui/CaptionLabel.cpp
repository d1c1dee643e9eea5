#include "ui/CaptionLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "ui/CaptionLabelAccessible.h"

namespace rivalkit::ui {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
  setFocusPolicy(Qt::NoFocus);
  InstallCaptionLabelAccessible();
}

void CaptionLabel::setText(const QString& text) {
  text_ = text;
  update();
}

void CaptionLabel::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void CaptionLabel::setWordWrap(bool wrap) {
  wordWrap_ = wrap;
  update();
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (frameShape() == QFrame::Box) {
    // The single border of a help text, drawn here on all four edges: the frame Qt
    // draws follows the contents margins and left the top and bottom lines out.
    painter.setPen(palette().color(foregroundRole()));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  const QRect box = contentsRect();
  painter.setClipRect(box);
  // The painter's own mnemonic handling draws "&x" underlined and "&&" as "&"; the
  // text never goes through a rich-text engine.
  const int flags = static_cast<int>(alignment_) | Qt::AlignTop | Qt::TextShowMnemonic |
                    (wordWrap_ ? Qt::TextWordWrap : 0);
  style()->drawItemText(&painter, box, flags, palette(), isEnabled(), text_, foregroundRole());
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

void CaptionLabel::enterEvent(QEnterEvent* event) {
  emit mouseEntered();
  QLabel::enterEvent(event);
}

void CaptionLabel::leaveEvent(QEvent* event) {
  emit mouseLeft();
  QLabel::leaveEvent(event);
}

CaptionLabel* MakeHelpText(QWidget* parent) {
  auto* help = new CaptionLabel(parent);
  help->setFrameStyle(QFrame::Box | QFrame::Plain);
  help->setLineWidth(1);
  help->setContentsMargins(1, 0, 1, 0);
  help->setBackgroundRole(QPalette::ToolTipBase);
  help->setForegroundRole(QPalette::ToolTipText);
  help->setAutoFillBackground(true);
  help->setWordWrap(true);
  return help;
}

}  // namespace rivalkit::ui
