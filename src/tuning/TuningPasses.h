#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "tuning/PlayerChoices.h"
#include "tuning/SettingValues.h"
#include "tuning/Settings.h"
#include "tuning/UserNotices.h"

namespace rivalkit {

// Every setting as loading left it: the values the window opened with.
using LoadedSettings = SettingValues;

// Reads the game's current AI values from .\AI\AIRacers.ini and .\AI\racetune.ini
// of gameFolder into the settings, clamped by the slider rule.
// Missing files, sections and keys give the built-in defaults. A value that does not
// convert is shown through notices.ShowError and leaves only its own setting at its
// initial value; the remaining values are still read. The result records the settings
// as loaded.
LoadedSettings LoadSettings(const std::filesystem::path& gameFolder, Settings& settings,
                            UserNotices& notices);

// Writes the settings back into both files: each valid attitude into every entity
// of its group (an invalid one is left out, and named in a message box when the player
// set that list), the traffic
// and helicopter speeds, and the racetune factors into all six difficulty sections.
// Only what the player chose is written: a key present in the file keeps its text,
// byte for byte, when the player set none of its settings, or when the text already
// stands for the value (as the game reads it). A missing key is written. A file none
// of whose bytes change is not replaced. Before the first file is replaced, the game's
// own files are kept (KeepGameOriginals). Throws ProfileWriteError when a file or the
// kept copy cannot be written; the writes after it, the second file included, do not
// happen.
void SaveSettings(const std::filesystem::path& gameFolder, const Settings& settings,
                  UserNotices& notices, const PlayerChoices& choices = PlayerChoices::All());

}  // namespace rivalkit
