#include "ui/FlagPictures.h"

#include <QBitmap>

#include "window/FlagPictures.h"

namespace rivalkit::ui {

namespace {

QImage ToImage(const window::FlagPicture& flag) {
  QImage picture(window::FlagPicture::kWidth, window::FlagPicture::kHeight, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, 0xFF000000 | flag.At(x, y));
  }
  return picture;
}

}  // namespace

QImage FlagImage(window::Control button) {
  return ToImage(window::FlagOf(button));
}

QPixmap WithTransparentBottomLeft(const QImage& picture) {
  QPixmap pixmap = QPixmap::fromImage(picture);
  const QRgb seeThrough = picture.pixel(0, picture.height() - 1);
  pixmap.setMask(QBitmap::fromImage(picture.createMaskFromColor(seeThrough, Qt::MaskInColor)));
  return pixmap;
}

}  // namespace rivalkit::ui
