#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace rivalkit {

// The full path of path as Windows makes it (GetFullPathNameW): a relative one from the
// working folder, "." and ".." resolved, and a "\\?\" or "\\?\UNC\" path as it is.
// mingw-w64's std::filesystem::absolute makes "\\?\C:\Games" into a path below the current
// drive ("Z:\?\C:\Games" under Wine), which names nothing. Nothing when Windows refuses it.
inline std::optional<std::wstring> WindowsFullPath(const std::wstring& path) {
  if (path.empty()) return std::nullopt;
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return std::nullopt;
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);
  }
}

}  // namespace rivalkit
