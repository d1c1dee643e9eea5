#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

namespace rivalkit::ui {

// The window is laid out in design pixels at 120 dots per inch, where the line height
// of the window font (what the font reports as the height of "0") is 16 pixels. With
// the real font, every edge is scaled by the ratio of its line height to 16.
class LayoutScale {
 public:
  explicit LayoutScale(const QFont& windowFont);

  int FontHeight() const { return fontHeight_; }
  // Rounds like the platform's MulDiv, half away from zero.
  int Scale(int designPixels) const;
  // Scales the four edges, so that neighbouring boxes stay neighbours.
  QRect Place(int left, int top, int width, int height) const;

 private:
  int fontHeight_;
};

// A single-line text and the design width of the box it has to fit.
struct FittingText {
  QString text;
  int designWidth;
};

// The window font: a sans-serif of 13 design pixels, scaled to the screen's density.
// The classic face is used where it exists; elsewhere the first installed look-alike,
// narrowed just enough that every one of texts fits its scaled box.
QFont ChooseWindowFont(int logicalDpi, const std::vector<FittingText>& texts);

}  // namespace rivalkit::ui
