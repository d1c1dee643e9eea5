#pragma once

#include <filesystem>

namespace rivalkit::window {

// Where the program works: the game's folder is its working folder. A shortcut or a
// launcher may start it elsewhere although it sits in the game's folder: then, when the
// working folder lacks the game's files and the program's own folder holds them, that
// folder becomes the working folder. For a restore a kept set counts as well as the
// game's files. True when the working folder was changed.
bool EnterProgramFolderIfGame(const std::filesystem::path& programFolder, bool forRestore);

}  // namespace rivalkit::window
