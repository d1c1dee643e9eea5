#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/GameFinder.h"
#include "window/StartFolder.h"

namespace rivalkit::app {

// The list of the game folders found, each shown by where it lives and its path, to
// open one or to choose another folder, in the language; the game open now, when given,
// is marked.
window::GameChoice ChooseFoundGame(const std::vector<FoundGame>& found,
                                   window::WindowLanguage language,
                                   const std::filesystem::path& openNow = {});

// Where a game was found, in the language: the finder names its places in English.
std::string FoundWhereIn(const std::string& where, window::WindowLanguage language);

// The folder dialog, which shows hidden folders (prefixes live in them) and starts at
// startAt (or the nearest folder above it that is there), titled in the language.
std::optional<std::filesystem::path> ChooseGameFolderDialog(const std::filesystem::path& startAt,
                                                            window::WindowLanguage language);

}  // namespace rivalkit::app
