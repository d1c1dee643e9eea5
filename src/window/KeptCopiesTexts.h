#pragma once

#include <string>
#include <string_view>

#include "tuning/GameOriginals.h"
#include "window/CloseWithoutSaving.h"

namespace rivalkit::window {

// A file of the kept set ("" for the folder itself) as a player finds it, in this
// system's notation: "AI\Before Rivalkit\racetune.ini" or "AI/Before Rivalkit/racetune.ini".
std::string ShownCopyPath(std::string_view file = {});

// Something other than a folder stands where the set is kept: where, and what to do.
std::string CopyFolderTakenText(WindowLanguage language);

// A set that failed its check: the file and what is wrong with it, and that nothing was
// changed. Windows-1252.
std::string DamagedSetText(std::string_view file, CopyProblem problem, WindowLanguage language);

}  // namespace rivalkit::window
