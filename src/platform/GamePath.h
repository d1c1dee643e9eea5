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

// True when a directory entry of that name exists: a file, a folder or a link
// (also a dangling one).
bool GameFileExists(std::string_view windowsPath);

}  // namespace rivalkit
