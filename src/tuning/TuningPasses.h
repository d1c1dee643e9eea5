#pragma once

#include "tuning/Settings.h"
#include "platform/UserNotices.h"

namespace rivalkit {

// Reads the game's current AI values from .\AI\AIRacers.ini and .\AI\racetune.ini
// (relative to the working folder) into the settings, clamped by the slider rule.
// Missing files, sections and keys give the built-in defaults. A value that does not
// convert is shown through notices.ShowError and leaves only its own setting at its
// initial value; the remaining values are still read, so a later save does not
// overwrite the game's good values with positions that were never loaded.
void LoadSettings(Settings& settings, UserNotices& notices);

// Writes the settings back into both files: each valid attitude into every entity
// of its group (an invalid one is left out and named in a message box), the traffic
// and helicopter speeds, and the racetune factors into all six difficulty sections.
// Throws ProfileWriteError when a file cannot be written; the writes after it, the
// second file included, do not happen.
void SaveSettings(const Settings& settings, UserNotices& notices);

}  // namespace rivalkit
