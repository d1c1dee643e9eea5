#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Failure.h"
#include "tuning/Tuning.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {

// A tuning applied to the game files of gameFolder without a window: loaded,
// the tuning's values set as a player would set them, saved (the game's files kept
// first). What happened, and what the passes would have shown in boxes.
struct TuningApplied {
  // NothingKnown: the tuning names no setting Rivalkit knows; nothing was read or written.
  enum class Outcome { Applied, BadTuning, NothingKnown, NotAGameFolder, SaveRefused, Escaped };
  Outcome outcome = Outcome::Applied;
  TuningProblem problem;  // for BadTuning
  // For SaveRefused, the write refused; for Escaped, what ended a pass (a file too large).
  Failure failure;
  std::vector<std::string> unknownNames;    // passed over
  std::vector<std::string> notices;         // boxes of loading and saving, as texts
  std::vector<AttitudeList> listsNotSaved;  // lists saving kept, for their boxes
  // Keys of racetune.ini or AIRacers.ini the tuning would have written that keep their text,
  // since they are computed from a setting that did not load and that the tuning does not
  // set ("[Beginner] Racer.OverallSpeedFactor"); and what did not load.
  std::vector<std::string> notWritten;
  UnloadedValues unloaded;  // what did not load and the tuning does not set
  bool written = false;     // for Applied: whether a game file changed
  // Where the save kept the game's own files, when it made that set in the data folder.
  std::filesystem::path setKeptAt;
};
TuningApplied ApplyTuningToGameFiles(const std::filesystem::path& gameFolder,
                                     std::string_view tuning);

}  // namespace rivalkit
