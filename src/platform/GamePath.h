#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/WriteRefusal.h"

namespace rivalkit {

// Maps a Windows path relative to the working folder (".\AI\racetune.ini") to a path
// of this system. Windows ignores the case of file names, and a game copied from a
// Windows disc or living in a Wine prefix may spell them "ai/RACETUNE.INI": where the
// exact name is missing, each part is matched ignoring case. A part that matches
// nothing keeps the program's spelling, so a new file gets the name as written. On
// Windows the path is used as written, its Windows-1252 bytes taken as such.
//
// On Windows with file virtualization (see VirtualStore.h) this is the place the game
// reads: the user's copy in the VirtualStore when there is one.
std::filesystem::path ResolveGamePath(std::string_view windowsPath);

// The two places a game file may be at: in the game folder, and, only on Windows with
// file virtualization for a folder below Program Files, the user's VirtualStore.
struct GamePlaces {
  std::filesystem::path gameFolder;
  std::optional<std::filesystem::path> store;
};
GamePlaces GamePlacesOf(std::string_view windowsPath);

// The place of the two that is read: the store's copy when there is one.
std::filesystem::path PlaceToReadOf(const GamePlaces& places);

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
WritePlace PlaceToWriteOf(const GamePlaces& places);

// True when a directory entry of that name exists: a file, a folder or a link
// (also a dangling one).
bool GameFileExists(std::string_view windowsPath);

}  // namespace rivalkit
