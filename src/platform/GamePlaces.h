#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/WriteRefusal.h"

namespace rivalkit {

// Where a game file is read and written: the rules of VirtualStore.h applied to the
// places of one file.

// The two places a game file may be at: in the game folder, and, only on Windows with
// file virtualization for a folder below Program Files, the user's VirtualStore.
struct GamePlaces {
  std::filesystem::path gameFolder;
  std::optional<std::filesystem::path> store;
};
GamePlaces GamePlacesOf(const std::filesystem::path& gameFolder, std::string_view windowsPath);

// The place of the two that is read: the store's copy when there is one.
std::filesystem::path ReadPlaceOf(const GamePlaces& places);

// Where a write goes (links followed), or why it cannot be made: the store's copy when
// there is one; else the game folder, unless Windows denies the right to write there and
// the store may take a new copy, whose folders are then made.
// A file in a folder that takes no new file, where the file itself may be written, is
// written there in place.
struct WritePlace {
  std::filesystem::path path;
  std::optional<WriteRefusal> refusal;
  bool inPlace = false;
};
WritePlace WritePlaceOf(const GamePlaces& places);

}  // namespace rivalkit
