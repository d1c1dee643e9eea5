#pragma once

#include <filesystem>

namespace rivalkit {

// The player's own folder for what Rivalkit must keep outside the game: on Linux
// $XDG_STATE_HOME/rivalkit (by default ~/.local/state/rivalkit), on Windows
// %LOCALAPPDATA%\Rivalkit, asked of the system once. Not made here; empty when the
// system names none.
std::filesystem::path UserDataFolder();

// The data folder every start of this player looks in, whatever XDG_STATE_HOME a sandbox,
// a session or sudo set: ~/.local/state/rivalkit on Linux; on Windows the one above.
// Empty when the system names none.
std::filesystem::path DefaultUserDataFolder();

#ifdef _WIN32
// Where the data folder is: at first where the system says. Every test program under Wine
// shares one prefix, and with it one %LOCALAPPDATA%; a test program gives itself a folder
// of its own, so that no test meets another's records and sets.
void SetUserDataFolderForTests(std::filesystem::path folder);
#endif

}  // namespace rivalkit
