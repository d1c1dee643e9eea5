#pragma once

#include <QPoint>
#include <QWidget>

#include "window/MainWin.h"

namespace rivalkit::ui {

// The window's context menu, with the commands and texts the behaviour gives, shown at
// a place on the screen; the command chosen goes back to the behaviour.
void ShowContextMenu(window::TfrmMain& behaviour, QWidget* owner, const QPoint& at);

}  // namespace rivalkit::ui
