#pragma once

#include <cstdint>

#include "window/Controls.h"
#include "window/WindowView.h"

namespace rivalkit::window {

// How the window's kinds of controls look and move, the same under every toolkit.

// The window's place on the screen, not scaled with the density.
inline constexpr int kWindowLeft = 222;
inline constexpr int kWindowTop = 126;

// Sliders: a tick at every step below the bar; the arrow keys move by 1, the page keys
// by 2. The thumb is 20 pixels long at every density: the scaling takes edges and
// fonts, not the thumb.
inline constexpr int kSliderTickEvery = 1;
inline constexpr int kSliderLineStep = 1;
inline constexpr int kSliderPageStep = 2;
inline constexpr int kSliderThumbLength = 20;

// A list's drop-down shows up to 8 items, so all five attitude words are in view.
inline constexpr int kListDropDownItems = 8;

// A list keeps the height its font gives it: a line of the font, the edit field's margin
// of 1 pixel above and below it, and the list's frame of 3 pixels, which stays 3 at every
// density. 24 pixels at a line of 16; the line is the one the window's font really has,
// so that its descenders stay whole.
inline constexpr int kListFrame = 3;
inline constexpr int kListEditMargin = 1;
constexpr int ListHeight(int fontLineHeight) {
  return fontLineHeight + 2 * (kListEditMargin + kListFrame);
}

// The font a control draws its text in: the heading has its own height, scaled; the
// links are the window font underlined; every other control has the window font.
enum class ControlFont : uint8_t { Window, Link, Heading };
constexpr ControlFont FontOf(const ControlDefinition& row) {
  if (row.fontHeight != 0) return ControlFont::Heading;
  return row.link ? ControlFont::Link : ControlFont::Window;
}

struct Rgb {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

// A link is blue, and red while the mouse is over it.
constexpr Rgb ColourOf(TextColour colour) {
  return colour == TextColour::LinkHover ? Rgb{255, 0, 0} : Rgb{0, 0, 255};
}

}  // namespace rivalkit::window
