#include "window/DesignScale.h"

#include <cmath>
#include <iterator>

namespace rivalkit::window {

namespace {

// The sizes "MS Sans Serif" comes in: character height and line height in pixels. A
// request takes the largest size whose character height does not pass the one asked
// for, or the smallest size.
struct Strike {
  int characterHeight;
  int lineHeight;
};
constexpr Strike kClassicStrikes[] = {{11, 13}, {13, 16}, {16, 20}, {19, 24}, {24, 29}, {32, 37}};

}  // namespace

int MulDiv(int number, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(number) * numerator / denominator));
}

int ClassicCharacterHeight(int logicalDpi) {
  return MulDiv(kDesignCharacterHeight, logicalDpi, kDesignDpi);
}

int ClassicLineHeight(int logicalDpi) {
  const int wanted = ClassicCharacterHeight(logicalDpi);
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

ScreenRect DesignScale::Scale(const Place& place) const {
  const int left = Scale(place.left);
  const int top = Scale(place.top);
  return {left, top, Scale(place.left + place.width) - left, Scale(place.top + place.height) - top};
}

}  // namespace rivalkit::window
