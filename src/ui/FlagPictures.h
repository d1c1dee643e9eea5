#pragma once

#include <QImage>
#include <QPixmap>

namespace rivalkit::ui {

// The two 30 x 21 flag pictures of the language buttons; the bottom row is white.
QImage GermanFlag();
QImage UnitedKingdomFlag();

// The picture with every pixel of its bottom-left colour see-through, so the button
// face shows there.
QPixmap WithTransparentBottomLeft(const QImage& picture);

}  // namespace rivalkit::ui
