#pragma once

#include <vector>

#include "window/Controls.h"

namespace rivalkit::window {

// How siblings lie over one another, as the toolkit the window was designed for stacks
// them: the controls in their parent's tab order from the top down in that order, the
// controls outside it (labels) beneath; in the main window the flags on top, then the
// pages over the partner strip and the page control. Indexed by parent: the children
// of each control from the top of the stack down.
std::vector<std::vector<Control>> StacksFromTop();

}  // namespace rivalkit::window
