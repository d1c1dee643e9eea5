#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Failure.h"
#include "tuning/PlayerChoices.h"
#include "tuning/Settings.h"
#include "tuning/Tuning.h"
#include "tuning/TuningPasses.h"
#include "tuning/UserNotices.h"

namespace rivalkit {

// How the player set a setting: by hand in the window (a slider moved), or otherwise (a
// list's text, a tuning pasted or opened). A key computed from a setting that did not load
// is written only when the player set one of its settings by hand.
enum class SetBy : uint8_t { Hand, Other };

// What a save did.
struct SaveResult {
  bool written = false;  // whether a game file changed
  // What ended the save: a game file or a kept copy that could not be written, or something
  // else before anything was replaced.
  std::optional<Failure> failure;
  // Keys the choices would have written that keep their text, since they are computed from
  // a setting that did not load ("[Beginner] Racer.OverallSpeedFactor").
  std::vector<std::string> notWritten;
};

// One edit of a game folder's AI files, from opening to saving: the values the files held,
// what of them did not load, the files as read (which the save takes over while they are
// unchanged), and what the player has set since. The values themselves stay where they are
// shown: the settings given, a window's controls or plain values.
class Session {
 public:
  // Nothing is read before Load.
  Session(std::filesystem::path gameFolder, Settings& settings)
      : gameFolder_(std::move(gameFolder)), settings_(settings) {}

  // Reads the game files into the settings, as the window opens: what the player set is
  // forgotten. Loading's boxes go to notices. Throws what ends loading (a file too large,
  // unreadable or a refused link), the session then holding nothing loaded.
  void Load(UserNotices& notices);

  // The player set a setting.
  void Set(Slider slider, SetBy by);
  void Set(AttitudeList list) { chosen_.Set(list); }
  // The values the files held at opening, set again: a save then writes what a plain open
  // and close does.
  void SetValuesAtOpening();
  // The game's standard values, as if the player had set each by hand.
  void SetStandardValues();
  // A tuning's values, each set as the player sets a list.
  void Apply(const Tuning& tuning);

  // Whether the player has set anything.
  bool AnySet() const { return chosen_.Any(); }
  // What did not load and nobody has set since: left out of a tuning, and no key is
  // computed from it but by the player's own hand.
  UnloadedValues StillUnloaded() const;

  // Writes what the player set (the game's files kept first, see SaveSettings); the boxes of
  // saving go to notices. Never throws.
  SaveResult Save(UserNotices& notices);

 private:
  std::filesystem::path gameFolder_;
  Settings& settings_;
  LoadedSettings loaded_;
  UnloadedValues unloaded_;
  LoadedGameFiles files_;
  PlayerChoices chosen_ = PlayerChoices::None();
  PlayerChoices byHand_ = PlayerChoices::None();
};

}  // namespace rivalkit
