#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/WriteRefusal.h"

namespace rivalkit {

// The game folder, resolved once at start from the folder given (a relative one is taken
// from the working folder at that moment): absolute, normalized and free of links; on
// Windows the final path the system gives for the open folder. Everything after start
// works from this value, never from the working folder. Nothing, with the system's
// reason in error, when no folder can be opened there.
std::optional<std::filesystem::path> ResolveGameFolder(const std::filesystem::path& given,
                                                       std::string& error);

// Maps a Windows path relative to the game folder (".\AI\racetune.ini") to a path of this
// system below gameFolder, a folder resolved by ResolveGameFolder. Windows ignores the
// case of file names, and a game copied from a Windows disc or living in a Wine prefix
// may spell them "ai/RACETUNE.INI": where the exact name is missing, each part is matched
// ignoring case. A part that matches nothing keeps the program's spelling, so a new file
// gets the name as written. On Windows the path is used as written, its Windows-1252
// bytes taken as such.
//
// On Windows with file virtualization (see VirtualStore.h) this is the place the game
// reads: the user's copy in the VirtualStore when there is one.
std::filesystem::path ResolveGamePath(const std::filesystem::path& gameFolder,
                                      std::string_view windowsPath);

// True when a directory entry of that name exists: a file, a folder or a link
// (also a dangling one).
bool GameFileExists(const std::filesystem::path& gameFolder, std::string_view windowsPath);

}  // namespace rivalkit
