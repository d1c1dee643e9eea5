#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "window/StartFolder.h"

namespace rivalkit::window {

// Where Rivalkit.exe looks for the game on Windows, as the system tells it: the installed
// programs' list (the Uninstall entries of HKLM and HKCU, in both registry views) and the
// fixed drives. Gathered by the front-end; looked through here, so that a test can give any.
struct InstalledProgram {
  std::string displayName;                // as the entry names it, UTF-8
  std::filesystem::path installLocation;  // may be empty
  std::filesystem::path displayIcon;      // as the entry gives it: maybe quoted, maybe ",0"
};
struct WindowsGameSources {
  std::vector<InstalledProgram> installed;
  std::vector<std::filesystem::path> fixedDrives;  // "C:\", "D:\"
};

// The folders the usual installations put the game in, below a drive's root; each is
// looked at one level below, never walked: under Wine "Z:" is the whole Linux tree.
inline constexpr const char* kUsualGameParents[] = {"Program Files (x86)/EA GAMES",
                                                    "Program Files/EA GAMES", "Games", "EA GAMES"};

// The game folders found: first those the installed programs' list leads to (an entry whose
// DisplayName names the game: its InstallLocation, else the folder of its DisplayIcon),
// then those one level below the usual folders of each fixed drive. Each folder once, in
// that order; only folders that hold both game files.
std::vector<FoundGame> FindWindowsGames(const WindowsGameSources& sources);

// The game folders below a folder the player chose that holds none itself: up to two levels
// below it (a drive's "Games", an "EA GAMES"), each folder looked at bounded.
std::vector<FoundGame> FindWindowsGamesBelow(const std::filesystem::path& folder);

// The folder a DisplayIcon value names: its quotes and its ",<index>" taken off.
std::filesystem::path IconFolder(const std::filesystem::path& displayIcon);

}  // namespace rivalkit::window
