#pragma once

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

}  // namespace rivalkit::win32
