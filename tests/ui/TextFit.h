#pragma once

#include <QFontMetrics>
#include <QString>
#include <algorithm>

#include "ui/CaptionLabel.h"
#include "ui/Cp1252.h"
#include "window/texts/WindowTexts.h"

namespace rivalkit::testing {

using ui::CaptionLabel;

// The lines a text takes in the box, and the pixels they cover: the last line needs the
// font's height, each line before it the line spacing.
struct Need {
  int width;
  int height;
};

inline Need Needed(const CaptionLabel& label) {
  const QFontMetrics metrics(label.font());
  const bool wraps = label.frameShape() == QFrame::Box;
  const QRect needed = metrics.boundingRect(
      label.contentsRect(), Qt::AlignLeft | Qt::AlignTop | (wraps ? Qt::TextWordWrap : 0),
      ui::FromCp1252(window::ShownCaption(ui::ToCp1252(label.text()))));
  const int lines = std::max(1, qRound(double(needed.height()) / metrics.lineSpacing()));
  return {needed.width(), (lines - 1) * metrics.lineSpacing() + metrics.height()};
}

inline bool FitsBox(const CaptionLabel& label) {
  const Need need = Needed(label);
  return need.width <= label.contentsRect().width() && need.height <= label.contentsRect().height();
}

inline QString Describe(const CaptionLabel& label) {
  const Need need = Needed(label);
  return QStringLiteral("%1: %2 needs %3x%4 in %5x%6")
      .arg(label.objectName(), label.text())
      .arg(need.width)
      .arg(need.height)
      .arg(label.contentsRect().width())
      .arg(label.contentsRect().height());
}

}  // namespace rivalkit::testing
