#pragma once

#include <QImage>
#include <QPixmap>

#include "window/Controls.h"

namespace rivalkit::ui {

// The 30 x 21 flag picture of a language button; the bottom row is white.
QImage FlagImage(window::Control button);

// The picture with every pixel of its bottom-left colour see-through, so the button
// face shows there.
QPixmap WithTransparentBottomLeft(const QImage& picture);

}  // namespace rivalkit::ui
