#pragma once

namespace rivalkit::ui {

// What the program sets of the application around the window, in two steps: the
// tests take the same.

// Before the application is made: the window scales itself from the screen's density,
// as the classic toolkit does, by the window font's line height there, with its place
// on the screen unscaled. Qt's own scaling would first multiply a 96-dpi layout and the
// place by a whole factor, so it is turned off unless the player chose Qt's scaling
// (QT_ENABLE_HIGHDPI_SCALING or QT_SCALE_FACTOR set).
void BeforeTheApplication();

// Once it is made: the message boxes look like the window.
void AfterTheApplication();

}  // namespace rivalkit::ui
