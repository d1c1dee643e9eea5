#pragma once

#include <QFont>
#include <QRect>

#include "window/DesignScale.h"

namespace rivalkit::ui {

// The window font: "MS Sans Serif" where it is installed, elsewhere the first installed
// look-alike, sized and narrowed by the window's rule for the screen density.
QFont MakeWindowFont(int logicalDpi);

inline QRect ToQRect(const window::ScreenRect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

}  // namespace rivalkit::ui
