#pragma once

#include <windows.h>

#include <functional>

namespace rivalkit::win32 {

// Rivalkit.exe started as administrator still takes a tuning dropped from Explorer, which
// runs without: Windows' user interface privilege isolation keeps WM_DROPFILES and the
// messages that carry it from a program of lower integrity unless the window lets them in.
// Wine has no such isolation; its ChangeWindowMessageFilterEx changes nothing.
inline constexpr UINT kCopyGlobalData = 0x0049;  // WM_COPYGLOBALDATA, which winuser.h lacks
inline constexpr UINT kDropMessages[] = {WM_DROPFILES, WM_COPYDATA, kCopyGlobalData};

// Lets the drop messages through to window. At first the system's filter is changed; a test
// program gives a rule that records what was let through instead.
using MessageFilterChange = std::function<bool(HWND window, UINT message)>;
void LetDropsThrough(HWND window);
void SetMessageFilterChange(MessageFilterChange change);

}  // namespace rivalkit::win32
