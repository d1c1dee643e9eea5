#pragma once

#include "window/Controls.h"

namespace rivalkit::window {

// The design's density: 120 dots per inch, where "0" of the window font "MS Sans Serif"
// is 16 pixels high (its line height) and the font's character height is 13 pixels.
inline constexpr int kDesignDpi = 120;
inline constexpr int kDesignLineHeight = 16;
inline constexpr int kDesignCharacterHeight = 13;

// Rounds like the platform's MulDiv, half away from zero.
int MulDiv(int number, int numerator, int denominator);

// The character height the window asks for at a screen density: the design's, scaled.
int ClassicCharacterHeight(int logicalDpi);

// The line height that "MS Sans Serif" has at a screen density: 13 pixels at 96 dots per
// inch, 16 at 120, 20 at 144. The face is a bitmap font of a few sizes, so it grows in
// steps rather than with the density.
int ClassicLineHeight(int logicalDpi);

// A rectangle on the screen, in pixels of its parent.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// At another density than the design's, every edge is scaled by the ratio of the line
// height there to 16; so are the heading's font and the window's client area.
class DesignScale {
 public:
  explicit DesignScale(int lineHeight) : lineHeight_(lineHeight) {}

  int LineHeight() const { return lineHeight_; }
  int Scale(int designPixels) const { return MulDiv(designPixels, lineHeight_, kDesignLineHeight); }
  // Scales the four edges, so that neighbouring boxes stay neighbours.
  ScreenRect Scale(const Place& place) const;

 private:
  int lineHeight_;
};

}  // namespace rivalkit::window
