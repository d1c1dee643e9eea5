#pragma once

#include <vector>

#include "window/Controls.h"

namespace rivalkit::window {

// Where the keyboard focus goes. The Tab key visits the page control, then the lists,
// sliders and memo of the page shown.

// The control that holds the focus when the window first shows: the first tab stop.
Control FirstFocus();

// The tab stops in the order Tab visits them while page is shown.
std::vector<Control> TabStopsShown(Control page);

// The stop after focused, or before it backwards, while page is shown. A focus on no
// stop of that page goes to the first stop, or backwards to the last.
Control NextTabStop(Control focused, Control page, bool backwards);

// The page Ctrl+Tab turns to from the page shown, or Ctrl+Shift+Tab backwards.
size_t NextPage(size_t shown, bool backwards);

// After the pages turned to page: a focus on a control of another page would stay on
// a control nobody sees, so it moves to the first stop of the new page, or to the page
// control when that page has none. Any other focus stays.
Control FocusAfterPageTurn(Control focused, Control page);

}  // namespace rivalkit::window
