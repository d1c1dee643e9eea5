#pragma once

#include <filesystem>

namespace rivalkit::window {

// Which folder the program works on when it is given none: the folder it was started
// in. A shortcut or a launcher may start it elsewhere although it sits in the game's
// folder: then, when the folder it was started in lacks the game's files and the
// program's own folder holds them, the program's folder. For a restore a kept set counts
// as well as the game's files. Both folders as ResolveGameFolder gave them; an empty
// program folder is never chosen.
std::filesystem::path GameFolderToOpen(const std::filesystem::path& startedIn,
                                       const std::filesystem::path& programFolder, bool forRestore);

}  // namespace rivalkit::window
