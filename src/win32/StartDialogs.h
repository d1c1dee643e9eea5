#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "window/StartFolder.h"
#include "window/WindowLanguage.h"

namespace rivalkit::win32 {

// What Rivalkit.exe shows while the game folder is looked for, in the language: the list
// of games found (the last one used marked), the folder dialog, the boxes.
window::StartDialogs StartDialogsIn(window::WindowLanguage language,
                                    const std::optional<std::filesystem::path>& lastUsed);

// The list of the games found: one to open, another folder, or nothing.
window::GameChoice ChooseFoundGame(const std::vector<window::FoundGame>& found,
                                   window::WindowLanguage language,
                                   const std::filesystem::path& lastUsed);

// The folder dialog (IFileOpenDialog with FOS_PICKFOLDERS), titled in the language;
// nothing when cancelled.
std::optional<std::filesystem::path> ChooseGameFolderDialog(window::WindowLanguage language);

}  // namespace rivalkit::win32
