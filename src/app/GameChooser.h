#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/GameFinder.h"
#include "window/StartFolder.h"

namespace rivalkit::app {

// The list of the game folders found, each shown by where it lives and its path, to
// open one or to choose another folder.
window::GameChoice ChooseFoundGame(const std::vector<FoundGame>& found);

// The folder dialog, which shows hidden folders (prefixes live in them) and starts at
// startAt (or the nearest folder above it that is there).
std::optional<std::filesystem::path> ChooseGameFolderDialog(const std::filesystem::path& startAt);

}  // namespace rivalkit::app
