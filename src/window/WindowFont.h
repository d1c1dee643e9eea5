#pragma once

#include <string_view>

namespace rivalkit::window {

// The face the window is designed in; a system without it gives a stand-in.
inline constexpr std::string_view kWindowFontFace = "MS Sans Serif";

// What the rule below asks a toolkit to measure of the face it draws the window with.
// Texts are Windows-1252 bytes.
class FontMeasure {
 public:
  virtual ~FontMeasure() = default;
  // The height of a line of the face at a character height in pixels.
  virtual int LineHeight(int characterHeight) = 0;
  // How many steps narrower the face can be drawn at that height; 0 when it cannot.
  virtual int NarrowestStep(int characterHeight) = 0;
  // The width of one line of text at that height, drawn the given steps narrower.
  virtual int TextWidth(std::string_view text, int characterHeight, int narrowing) = 0;
};

// The window font: a character height in pixels, and how many steps it is narrowed.
struct WindowFont {
  int characterHeight = 0;
  int narrowing = 0;
  bool operator==(const WindowFont&) const = default;
};

// "MS Sans Serif" or its stand-in at a screen density: the largest character height
// whose line is not higher than the classic face's line there, then narrowed step by
// step until every single-line text of the window fits its scaled box, or as narrow as
// the face goes. Narrowing keeps the line height, so the texts shrink inside unchanged
// boxes. Fonts come in whole pixels, so a stand-in may only come near the classic line:
// Liberation Sans has 12 and 14 where the classic face has 13.
WindowFont FitWindowFont(FontMeasure& measure, int logicalDpi);

}  // namespace rivalkit::window
