#include "window/FlagPictures.h"

#include <cmath>

namespace rivalkit::window {

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kGold = 0xFFCC00;
constexpr uint32_t kDarkBlue = 0x000055;

FlagPicture BlankPicture() {
  FlagPicture picture;
  picture.pixels.fill(kWhite);
  return picture;
}

void Set(FlagPicture& picture, int x, int y, uint32_t colour) {
  picture.pixels[static_cast<size_t>(y * FlagPicture::kWidth + x)] = colour;
}

}  // namespace

FlagPicture GermanFlag() {
  FlagPicture picture = BlankPicture();
  for (int y = 0; y < FlagPicture::kHeight - 1; ++y) {
    const uint32_t colour = y < 7 ? kBlack : y < 13 ? kRed : kGold;
    for (int x = 0; x < FlagPicture::kWidth; ++x) Set(picture, x, y, colour);
  }
  return picture;
}

FlagPicture UnitedKingdomFlag() {
  constexpr int kWidth = FlagPicture::kWidth;
  constexpr int kFlagHeight = FlagPicture::kHeight - 1;
  FlagPicture picture = BlankPicture();
  const double centreX = (kWidth - 1) / 2.0;
  const double centreY = (kFlagHeight - 1) / 2.0;
  const double diagonal = std::hypot(double{kWidth}, double{kFlagHeight});
  for (int y = 0; y < kFlagHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double dx = x - centreX;
      const double dy = y - centreY;
      uint32_t colour = kDarkBlue;
      // Distance across each diagonal; the red stripe lies on the anticlockwise side
      // of each arm of the white saltire.
      const double across1 = (dx * kFlagHeight - dy * kWidth) / diagonal;
      const double across2 = (dx * kFlagHeight + dy * kWidth) / diagonal;
      const double arm1 = dx < 0 ? -across1 : across1;
      const double arm2 = dx < 0 ? across2 : -across2;
      for (double across : {arm1, arm2}) {
        if (std::abs(across) <= 1.6) colour = (across > 0.1 && across <= 1.1) ? kRed : kWhite;
      }
      // The upright cross, red two pixels wide and edged in white.
      const bool column = x >= 12 && x <= 17;
      const bool row = y >= 7 && y <= 12;
      if (column || row) colour = kWhite;
      if ((x == 14 || x == 15) || (y == 9 || y == 10)) colour = kRed;
      Set(picture, x, y, colour);
    }
  }
  return picture;
}

FlagPicture FlagOf(Control button) {
  return button == Control::SpeedButton1 ? GermanFlag() : UnitedKingdomFlag();
}

}  // namespace rivalkit::window
