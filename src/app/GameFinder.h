#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "window/StartFolder.h"

namespace rivalkit::app {

// Where Linux players' Wine and Proton prefixes usually live, for a home folder.
struct SearchRoots {
  std::filesystem::path home;
  std::optional<std::filesystem::path> winePrefix;  // $WINEPREFIX
};

// A game folder found: the folder that holds AI/AIRacers.ini and AI/racetune.ini, and
// where it lives, in words ("Steam (Proton), library /data/SteamLibrary").
using FoundGame = window::FoundGame;

// Looks for game folders below drive_c of every prefix in the usual places: the default
// Wine prefix and $WINEPREFIX, Steam's compatdata prefixes in every Steam library (native
// and Flatpak), the prefixes of Lutris, Heroic and Bottles (native and Flatpak), and
// ~/Games. Names match in any case. It stays within bounds: at most a few folders deep
// below drive_c, no link followed out of its prefix, unreadable folders passed over, and
// nothing more looked at once the time limit is up. Each folder once, in a stable order:
// by place as listed, then by path.
std::vector<FoundGame> FindGames(const SearchRoots& roots,
                                 std::chrono::milliseconds limit = std::chrono::seconds(1));

// Looks for game folders below a folder the player chose that holds none itself (a prefix,
// its drive_c, a Steam library, a folder of games), within the same bounds as FindGames.
std::vector<FoundGame> FindGamesBelow(const std::filesystem::path& folder,
                                      std::chrono::milliseconds limit = std::chrono::seconds(1));

// The places FindGames looks in, in words, for a player told that nothing was found.
std::string SearchedPlaces();

// Whether folder holds AI/AIRacers.ini and AI/racetune.ini, names in any case.
bool IsGameFolder(const std::filesystem::path& folder);

}  // namespace rivalkit::app
