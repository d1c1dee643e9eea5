#pragma once

#include <windows.h>

#include "window/MainWin.h"

namespace rivalkit::win32 {

// The window's context menu, with the commands and texts the behaviour gives, shown at
// a point on the screen; the command chosen goes back to the behaviour once the menu
// has closed.
void ShowContextMenu(window::TfrmMain& behaviour, HWND owner, POINT at);

}  // namespace rivalkit::win32
