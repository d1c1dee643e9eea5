#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/UserNotices.h"
#include "tuning/Settings.h"

namespace rivalkit {

// What loading left behind, for saving: which sliders kept their initial position
// because their stored value did not convert, and every setting as loading left it.
// Saving leaves a key exactly as it is in the file while the value it would get comes
// from such a setting and none of the key's settings has changed since. A
// default-constructed value means that every value converted.
struct LoadedSettings {
  std::array<bool, kSliderDefinitions.size()> unconverted{};
  std::array<int32_t, kSliderDefinitions.size()> positions{};
  std::array<std::string, kAttitudeListDefinitions.size()> texts;

  bool Unconverted(Slider slider) const { return unconverted[static_cast<size_t>(slider)]; }
  int32_t Position(Slider slider) const { return positions[static_cast<size_t>(slider)]; }
};

// Reads the game's current AI values from .\AI\AIRacers.ini and .\AI\racetune.ini
// (relative to the working folder) into the settings, clamped by the slider rule.
// Missing files, sections and keys give the built-in defaults. A value that does not
// convert is shown through notices.ShowError and leaves only its own setting at its
// initial value; the remaining values are still read, so a later save does not
// overwrite the game's good values with positions that were never loaded. The result
// records those settings, for SaveSettings.
LoadedSettings LoadSettings(Settings& settings, UserNotices& notices);

// Writes the settings back into both files: each valid attitude into every entity
// of its group (an invalid one is left out and named in a message box), the traffic
// and helicopter speeds, and the racetune factors into all six difficulty sections.
// A key whose value comes from a setting that did not convert on loading (see
// LoadedSettings) is left as it stands while none of its settings differs from loaded.
// Throws ProfileWriteError when a file cannot be written; the writes after it, the
// second file included, do not happen.
void SaveSettings(const Settings& settings, UserNotices& notices,
                  const LoadedSettings& loaded = {});

}  // namespace rivalkit
