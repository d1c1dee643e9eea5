#include "ui/LayoutScale.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <cmath>

namespace rivalkit::ui {

namespace {

constexpr int kDesignFontHeight = 16;
constexpr int kDesignCharacterHeight = 13;
constexpr int kDesignDpi = 120;
constexpr int kNarrowestStretch = 60;

QString FirstInstalledFamily() {
  const QStringList installed = QFontDatabase::families();
  for (const char* family : {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo",
                             "Arial", "Nimbus Sans", "DejaVu Sans"}) {
    if (installed.contains(QString::fromLatin1(family), Qt::CaseInsensitive)) {
      return QString::fromLatin1(family);
    }
  }
  return QFont().family();
}

bool AllFit(const QFont& font, const std::vector<FittingText>& texts) {
  const LayoutScale scale(font);
  const QFontMetrics metrics(font);
  for (const FittingText& fitting : texts) {
    if (metrics.horizontalAdvance(fitting.text) > scale.Scale(fitting.designWidth)) return false;
  }
  return true;
}

}  // namespace

LayoutScale::LayoutScale(const QFont& windowFont)
    : fontHeight_(QFontMetrics(windowFont).height()) {}

int LayoutScale::Scale(int designPixels) const {
  return static_cast<int>(
      std::lround(static_cast<double>(designPixels) * fontHeight_ / kDesignFontHeight));
}

QRect LayoutScale::Place(int left, int top, int width, int height) const {
  const int scaledLeft = Scale(left);
  const int scaledTop = Scale(top);
  return QRect(scaledLeft, scaledTop, Scale(left + width) - scaledLeft,
               Scale(top + height) - scaledTop);
}

QFont ChooseWindowFont(int logicalDpi, const std::vector<FittingText>& texts) {
  QFont font(FirstInstalledFamily());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(static_cast<int>(
      std::lround(static_cast<double>(kDesignCharacterHeight) * logicalDpi / kDesignDpi)));
  // Narrowing keeps the line height, so the scale stays as it is while the texts shrink.
  for (int stretch = 100; stretch > kNarrowestStretch && !AllFit(font, texts); stretch -= 2) {
    font.setStretch(stretch - 2);
  }
  return font;
}

}  // namespace rivalkit::ui
