#pragma once

#include <filesystem>

#include "window/WindowsGames.h"

namespace rivalkit::win32 {

// What this Windows tells of where the game may be: the Uninstall entries of HKLM and
// HKCU in both registry views (a 32-bit installer writes to the 32-bit one), and the fixed
// drives (GetDriveTypeW: DRIVE_FIXED; a network, removable or optical drive is not looked at).
window::WindowsGameSources GameSourcesOfThisSystem();

// Where Rivalkit.exe keeps the last game folder: %APPDATA%\Rivalkit\rivalkit.conf, the
// player's roaming settings (SHGetKnownFolderPath, FOLDERID_RoamingAppData); empty when
// Windows names no such folder.
std::filesystem::path SettingsFileOfThePlayer();

}  // namespace rivalkit::win32
