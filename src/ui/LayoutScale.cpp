#include "ui/LayoutScale.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <cmath>
#include <iterator>

namespace rivalkit::ui {

namespace {

constexpr int kDesignLineHeight = 16;
constexpr int kDesignCharacterHeight = 13;
constexpr int kDesignDpi = 120;
constexpr int kNarrowestStretch = 60;

int MulDiv(int number, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(number) * numerator / denominator));
}

// The sizes "MS Sans Serif" comes in: character height and line height in pixels. A
// request takes the largest size whose character height does not pass the one asked
// for, or the smallest size.
struct Strike {
  int characterHeight;
  int lineHeight;
};
constexpr Strike kClassicStrikes[] = {{11, 13}, {13, 16}, {16, 20}, {19, 24}, {24, 29}, {32, 37}};

QString FirstInstalledFamily() {
  // The installed names themselves: an alias the desktop maps to another face counts
  // for nothing.
  const QStringList installed = QFontDatabase::families();
  for (const char* family : {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo",
                             "Arial", "Nimbus Sans", "DejaVu Sans"}) {
    if (installed.contains(QString::fromLatin1(family), Qt::CaseInsensitive)) {
      return QString::fromLatin1(family);
    }
  }
  return QFont().family();
}

bool AllFit(const QFont& font, const LayoutScale& scale, const std::vector<FittingText>& texts) {
  const QFontMetrics metrics(font);
  for (const FittingText& fitting : texts) {
    // The width the text's layout takes, rounded up, as a label draws it.
    const int width =
        metrics
            .boundingRect(QRect(0, 0, 1 << 16, 1 << 8), Qt::AlignLeft | Qt::AlignTop, fitting.text)
            .width();
    if (width > scale.Scale(fitting.designWidth)) return false;
  }
  return true;
}

int LineHeightAt(QFont font, int pixelSize) {
  font.setPixelSize(pixelSize);
  return QFontMetrics(font).height();
}

}  // namespace

int ClassicLineHeight(int logicalDpi) {
  // The window asks for its character height scaled to the density.
  const int wanted = MulDiv(kDesignCharacterHeight, logicalDpi, kDesignDpi);
  const Strike& largest = *std::prev(std::end(kClassicStrikes));
  if (wanted > largest.characterHeight) {
    // Past the largest size the line grows with the character.
    return MulDiv(largest.lineHeight, wanted, largest.characterHeight);
  }
  int lineHeight = kClassicStrikes[0].lineHeight;
  for (const Strike& strike : kClassicStrikes) {
    if (strike.characterHeight <= wanted) lineHeight = strike.lineHeight;
  }
  return lineHeight;
}

LayoutScale::LayoutScale(int lineHeight) : lineHeight_(lineHeight) {}

int LayoutScale::Scale(int designPixels) const {
  return MulDiv(designPixels, lineHeight_, kDesignLineHeight);
}

QRect LayoutScale::Place(int left, int top, int width, int height) const {
  const int scaledLeft = Scale(left);
  const int scaledTop = Scale(top);
  return QRect(scaledLeft, scaledTop, Scale(left + width) - scaledLeft,
               Scale(top + height) - scaledTop);
}

QFont ChooseWindowFont(int logicalDpi, const std::vector<FittingText>& texts) {
  const int lineHeight = ClassicLineHeight(logicalDpi);
  QFont font(FirstInstalledFamily());
  font.setStyleHint(QFont::SansSerif);
  // The largest pixel size whose line is not higher than the classic face's. Fonts come
  // in whole pixels, so a face may only come near it: Liberation Sans has 12 and 14
  // where the classic face has 13.
  int pixelSize = MulDiv(kDesignCharacterHeight, logicalDpi, kDesignDpi);
  while (pixelSize > 1 && LineHeightAt(font, pixelSize) > lineHeight) --pixelSize;
  while (LineHeightAt(font, pixelSize + 1) <= lineHeight) ++pixelSize;
  font.setPixelSize(pixelSize);
  // Narrowing keeps the line height, so the texts shrink inside unchanged boxes.
  const LayoutScale scale(lineHeight);
  for (int stretch = 100; stretch > kNarrowestStretch && !AllFit(font, scale, texts);
       stretch -= 2) {
    font.setStretch(stretch - 2);
  }
  return font;
}

}  // namespace rivalkit::ui
