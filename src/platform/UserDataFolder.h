#pragma once

#include <filesystem>

namespace rivalkit {

// The player's own folder for what Rivalkit must keep outside the game: on Linux
// $XDG_STATE_HOME/rivalkit (by default ~/.local/state/rivalkit), on Windows
// %LOCALAPPDATA%\Rivalkit, asked of the system once. Not made here; empty when the
// system names none.
std::filesystem::path UserDataFolder();

}  // namespace rivalkit
