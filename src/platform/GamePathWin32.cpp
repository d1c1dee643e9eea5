#include <windows.h>

#include <string>

#include "platform/GamePath.h"
#include "platform/Windows1252.h"

namespace rivalkit {

namespace fs = std::filesystem;

// Windows takes the program's paths as they are written; the bytes are Windows-1252,
// handed to the wide functions so that no other code page changes them.
fs::path ResolveGamePath(std::string_view windowsPath) {
  const std::u16string text = Windows1252ToUtf16(windowsPath);
  return fs::path(std::wstring(text.begin(), text.end()));
}

// What FindFirstFile finds: any directory entry, whatever its attributes.
bool GameFileExists(std::string_view windowsPath) {
  const fs::path path = ResolveGamePath(windowsPath);
  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  ::FindClose(search);
  return true;
}

}  // namespace rivalkit
