#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tuning/Settings.h"
#include "tuning/UserNotices.h"

namespace rivalkit {

// Every setting as loading left it, for saving. A key whose settings the player has
// not changed since keeps the game's text, byte for byte, unless that text stands for
// the value saving would write: a value that did not convert, converted to something
// else, was clamped, or was never shown (another entity of a group, a key written from
// another key's value) is the game's, not the window's. A default-constructed value
// knows of no loading, and saving then writes every key.
struct LoadedSettings {
  bool known = false;
  std::array<int32_t, kSliderDefinitions.size()> positions{};
  std::array<std::string, kAttitudeListDefinitions.size()> texts;

  int32_t Position(Slider slider) const { return positions[static_cast<size_t>(slider)]; }
  const std::string& Text(AttitudeList list) const { return texts[static_cast<size_t>(list)]; }
};

// Reads the game's current AI values from .\AI\AIRacers.ini and .\AI\racetune.ini
// (relative to the working folder) into the settings, clamped by the slider rule.
// Missing files, sections and keys give the built-in defaults. A value that does not
// convert is shown through notices.ShowError and leaves only its own setting at its
// initial value; the remaining values are still read. The result records the settings
// as loaded, for SaveSettings.
LoadedSettings LoadSettings(Settings& settings, UserNotices& notices);

// Writes the settings back into both files: each valid attitude into every entity
// of its group (an invalid one is left out and named in a message box), the traffic
// and helicopter speeds, and the racetune factors into all six difficulty sections.
// A key whose stored text does not stand for the value it would get is left as it
// stands while none of its settings differs from loaded (see LoadedSettings).
// Throws ProfileWriteError when a file cannot be written; the writes after it, the
// second file included, do not happen.
void SaveSettings(const Settings& settings, UserNotices& notices,
                  const LoadedSettings& loaded = {});

}  // namespace rivalkit
