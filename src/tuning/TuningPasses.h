#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ProfileFile.h"
#include "tuning/PlayerChoices.h"
#include "tuning/SettingValues.h"
#include "tuning/Settings.h"
#include "tuning/StoredKeys.h"
#include "tuning/UserNotices.h"

namespace rivalkit {

// Every setting as loading left it: the values the window opened with.
using LoadedSettings = SettingValues;

// A setting loading could not take from the files: its stored text did not convert, or
// it is computed from one that did not (a difference from the race factor). It keeps its
// initial value, which is no value of the game's: the window shows it as designed, but a
// tuning leaves it out, and no key is computed from it unless somebody sets it.
struct UnloadedValue {
  Slider slider;
  std::string file;     // the file as the program names it, ".\AI\racetune.ini"
  std::string section;  // where the text that did not convert stands
  std::string key;
  std::string stored;  // that text
};
using UnloadedValues = std::vector<UnloadedValue>;

// Whether slider is among unloaded.
bool IsUnloaded(const UnloadedValues& unloaded, Slider slider);

// The settings saving must not compute a key from, and the choices that override that: a
// key whose setting the player set by hand in the window is written as designed, from
// whatever the window holds.
struct Untrusted {
  std::vector<Slider> sliders;
  PlayerChoices byHand = PlayerChoices::None();
};

// The two game files as loading read them, kept for the save at the close, which takes
// them over where the files still hold those bytes (see ProfileFile::Adopt).
struct LoadedGameFiles {
  std::optional<ProfileFile::Loaded> aiRacers;
  std::optional<ProfileFile::Loaded> racetune;
  std::optional<ProfileFile::Loaded>& Of(GameFile file) {
    return file == GameFile::AiRacers ? aiRacers : racetune;
  }
};

// Reads the game's current AI values from .\AI\AIRacers.ini and .\AI\racetune.ini
// of gameFolder into the settings, clamped by the slider rule.
// Missing files, sections and keys give the built-in defaults. A value that does not
// convert is shown through notices.ShowError and leaves only its own setting at its
// initial value; the remaining values are still read. The result records the settings
// as loaded.
// unloaded, when given, receives the settings that did not load; keep, the files as read.
LoadedSettings LoadSettings(const std::filesystem::path& gameFolder, Settings& settings,
                            UserNotices& notices, UnloadedValues* unloaded = nullptr,
                            LoadedGameFiles* keep = nullptr);

// Writes the settings back into both files: each valid attitude into every entity
// of its group (an invalid one is left out, and named in a message box when the player
// set that list), the traffic
// and helicopter speeds, and the racetune factors into all six difficulty sections.
// Only what the player chose is written: a key present in the file keeps its text,
// byte for byte, when the player set none of its settings, or when the text already
// stands for the value (as the game reads it). A missing key is written. A file none
// of whose bytes change is not replaced. Before the first file is replaced, the game's
// own files are kept (MakeKeptSet). Throws ProfileWriteError when a file or the
// kept copy cannot be written; the writes after it, the second file included, do not
// happen.
// A key computed from an untrusted setting keeps its text, unless the player set one of
// its settings by hand; notWritten, when given, receives each key so kept that the player's
// choices would have written, as "[Intermediate] Racer.OverallSpeedFactor".
// loaded, when given, is what loading kept of the files; the save takes it over (and
// leaves it empty) where a file still holds what was read. True when a file was written.
bool SaveSettings(const std::filesystem::path& gameFolder, const Settings& settings,
                  UserNotices& notices, const PlayerChoices& choices = PlayerChoices::All(),
                  const Untrusted& untrusted = {}, std::vector<std::string>* notWritten = nullptr,
                  LoadedGameFiles* loaded = nullptr);

}  // namespace rivalkit
