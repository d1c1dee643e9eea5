#pragma once

#include <functional>

namespace rivalkit::win32 {

// Whether the player has switched on a high-contrast theme: the window then draws only in
// the theme's own pairs of colours. At first the system is asked (SPI_GETHIGHCONTRAST); a
// test program gives another rule, since Wine has no high-contrast themes.
bool HighContrastOn();
using HighContrastRule = std::function<bool()>;
void SetHighContrastRule(HighContrastRule rule);

}  // namespace rivalkit::win32
