#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tuning/KeptSet.h"
#include "window/CloseWithoutSaving.h"

namespace rivalkit::window {

// A file of the kept set ("" for the folder itself) as a player finds it, in this
// system's notation: "AI\Before Rivalkit\racetune.ini" or "AI/Before Rivalkit/racetune.ini".
// For a set in the player's VirtualStore (keptAt), the full path there, since the game
// folder does not show it.
std::string ShownCopyPath(std::string_view file = {}, const std::filesystem::path& keptAt = {});

// Something other than a folder stands where the set is kept: where, and what to do.
std::string KeptSetPlaceTakenText(WindowLanguage language,
                                  const std::filesystem::path& keptAt = {});

// A set of the data folder that belongs to another game once at this path: where it is,
// whose it is, and that nothing was changed. Windows-1252.
std::string KeptSetOfAnotherGameText(WindowLanguage language, const std::filesystem::path& keptAt,
                                     std::string_view otherGame);

// A set that failed its check: the file and what is wrong with it, and that nothing was
// changed. Windows-1252.
std::string DamagedSetText(std::string_view file, CopyProblem problem, WindowLanguage language,
                           const std::filesystem::path& keptAt = {});

}  // namespace rivalkit::window
