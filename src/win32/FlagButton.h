#pragma once

#include <windows.h>

#include "window/FlagPictures.h"

namespace rivalkit::win32 {

// A flat button showing a flag: a raised edge under the mouse, a sunken edge with the
// picture one pixel right and down while pressed, the picture's see-through colour
// showing the button face. It never takes the focus. A click reaches the parent as
// WM_COMMAND with BN_CLICKED and the button's id.
HWND CreateFlagButton(HWND parent, int id, const RECT& place, const window::FlagPicture& picture);

}  // namespace rivalkit::win32
