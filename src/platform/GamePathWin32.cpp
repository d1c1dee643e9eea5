#include <windows.h>

#include <string>

#include "platform/GamePath.h"
#include "platform/GamePlaces.h"
#include "platform/VirtualStore.h"
#include "platform/Windows1252.h"

namespace rivalkit {

namespace fs = std::filesystem;

namespace {

// Windows takes the program's paths as they are written; the bytes are Windows-1252,
// handed to the wide functions so that no other code page changes them.
fs::path AsWritten(std::string_view windowsPath) {
  const std::u16string text = Windows1252ToUtf16(windowsPath);
  return fs::path(std::wstring(text.begin(), text.end()));
}

}  // namespace

GamePlaces GamePlacesOf(std::string_view windowsPath) {
  GamePlaces places{AsWritten(windowsPath), std::nullopt};
  const VirtualStoreRule& rule = CurrentVirtualStoreRule();
  if (!rule.active) return places;
  std::error_code ec;
  const fs::path full = fs::absolute(places.gameFolder, ec).lexically_normal();
  if (ec) return places;
  if (std::optional<std::wstring> store = VirtualStorePlace(full.native(), rule)) {
    places.store = fs::path(*store);
  }
  return places;
}

fs::path ResolveGamePath(std::string_view windowsPath) {
  return ReadPlaceOf(GamePlacesOf(windowsPath));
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
