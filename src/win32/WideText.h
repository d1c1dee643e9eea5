#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/Windows1252.h"

namespace rivalkit::win32 {

// The window works with the wide functions, so that its Windows-1252 texts show the
// same under any system code page.
inline std::wstring Wide(std::string_view bytes) {
  const std::u16string text = Windows1252ToUtf16(bytes);
  return std::wstring(text.begin(), text.end());
}

inline std::string Narrow(std::wstring_view text) {
  const std::u16string units(text.begin(), text.end());
  return Utf16ToWindows1252(units);
}

// A window's text, as Windows-1252 bytes.
inline std::string WindowTextOf(HWND hwnd) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return Narrow(text);
}

}  // namespace rivalkit::win32
