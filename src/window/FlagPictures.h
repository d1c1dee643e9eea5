#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "window/Controls.h"

namespace rivalkit::window {

// A 30 x 21 picture of a language button, row by row from the top, each pixel as
// 0xRRGGBB. The bottom row is white; the colour of the bottom-left pixel is see-through.
struct FlagPicture {
  static constexpr int kWidth = 30;
  static constexpr int kHeight = 21;
  std::array<uint32_t, kWidth * kHeight> pixels{};

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * kWidth + x)]; }
  uint32_t SeeThrough() const { return At(0, kHeight - 1); }
};

FlagPicture GermanFlag();
FlagPicture UnitedKingdomFlag();

// The picture on a flag button: German on SpeedButton1, English on the other.
FlagPicture FlagOf(Control button);

}  // namespace rivalkit::window
