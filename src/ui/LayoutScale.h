#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

namespace rivalkit::ui {

// The height of "0" (the line height) that the window font "MS Sans Serif" has at a
// screen density: 13 pixels at 96 dots per inch, 16 at 120, 20 at 144. The face is a
// bitmap font of a few sizes, so it grows in steps rather than with the density.
int ClassicLineHeight(int logicalDpi);

// The window is laid out in design pixels at 120 dots per inch, where the line height
// of the window font is 16 pixels. At another density every edge is scaled by the
// ratio of the line height there to 16.
class LayoutScale {
 public:
  explicit LayoutScale(int lineHeight);

  int FontHeight() const { return lineHeight_; }
  // Rounds like the platform's MulDiv, half away from zero.
  int Scale(int designPixels) const;
  // Scales the four edges, so that neighbouring boxes stay neighbours.
  QRect Place(int left, int top, int width, int height) const;

 private:
  int lineHeight_;
};

// A single-line text and the design width of the box it has to fit.
struct FittingText {
  QString text;
  int designWidth;
};

// The window font: "MS Sans Serif" where it exists, elsewhere the first installed
// look-alike at the pixel size whose line height comes nearest to the classic face's
// without passing it, narrowed just enough that every one of texts fits its scaled box.
QFont ChooseWindowFont(int logicalDpi, const std::vector<FittingText>& texts);

}  // namespace rivalkit::ui
