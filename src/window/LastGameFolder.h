#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rivalkit::window {

// The last game folder used, remembered for the next start in a plain settings file of the
// user's, the folder in UTF-8:
//   [Start]
//   LastGameFolder=/home/jo/.wine/drive_c/Program Files (x86)/EA GAMES/...
// On Linux the file is $XDG_CONFIG_HOME/rivalkit/rivalkit.conf; Rivalkit.exe keeps it in
// %APPDATA%\Rivalkit\rivalkit.conf.

// $XDG_CONFIG_HOME/rivalkit/rivalkit.conf, by default ~/.config/rivalkit/rivalkit.conf.
std::filesystem::path SettingsFile(const char* xdgConfigHome, const std::filesystem::path& home);

// The folder remembered there; nothing when the file is missing or damaged or names no
// absolute folder.
std::optional<std::filesystem::path> LastGameFolder(const std::filesystem::path& settingsFile);

// Remembers folder (made absolute), keeping whatever else the file holds; the file is
// replaced whole. False when it cannot be written.
bool RememberGameFolder(const std::filesystem::path& settingsFile,
                        const std::filesystem::path& folder);

}  // namespace rivalkit::window
