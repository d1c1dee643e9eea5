#pragma once

#include <windows.h>

#include <string_view>

namespace rivalkit::win32 {

// Fills a drop-down list with the attitude words and its text, gives its drop-down room
// for the items the window shows, and completes what is typed into its edit field.
void SetUpCompletingList(HWND list, std::string_view text, int width);

}  // namespace rivalkit::win32
