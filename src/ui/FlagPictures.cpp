#include "ui/FlagPictures.h"

#include <QBitmap>
#include <cmath>

namespace rivalkit::ui {

namespace {

constexpr int kWidth = 30;
constexpr int kHeight = 21;
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);

QImage BlankPicture() {
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  picture.fill(kWhite);
  return picture;
}

}  // namespace

QImage GermanFlag() {
  QImage picture = BlankPicture();
  for (int y = 0; y < kHeight - 1; ++y) {
    const QRgb colour = y < 7 ? qRgb(0, 0, 0) : y < 13 ? kRed : qRgb(255, 204, 0);
    for (int x = 0; x < kWidth; ++x) picture.setPixel(x, y, colour);
  }
  return picture;
}

QImage UnitedKingdomFlag() {
  constexpr int kFlagHeight = kHeight - 1;
  QImage picture = BlankPicture();
  const double centreX = (kWidth - 1) / 2.0;
  const double centreY = (kFlagHeight - 1) / 2.0;
  const double diagonal = std::hypot(double{kWidth}, double{kFlagHeight});
  for (int y = 0; y < kFlagHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double dx = x - centreX;
      const double dy = y - centreY;
      QRgb colour = qRgb(0, 0, 85);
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
      picture.setPixel(x, y, colour);
    }
  }
  return picture;
}

QPixmap WithTransparentBottomLeft(const QImage& picture) {
  QPixmap pixmap = QPixmap::fromImage(picture);
  const QRgb seeThrough = picture.pixel(0, picture.height() - 1);
  pixmap.setMask(QBitmap::fromImage(picture.createMaskFromColor(seeThrough, Qt::MaskInColor)));
  return pixmap;
}

}  // namespace rivalkit::ui
