#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tuning/PlayerChoices.h"
#include "tuning/Settings.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {

// A tuning: the thirteen settings as a small text a player can read, edit and share.
// UTF-8; a first comment line names Rivalkit and its version, then one line a setting,
// "name = value", the value as the window shows it: the attitude word, or the slider's
// position. Lines starting with "#" or ";" are comments. The names never change their
// meaning; later versions may add names.

// The names are the settings table's tuning names, in its order.

// A tuning is refused whole when it is larger than this.
inline constexpr size_t kMaxTuningBytes = 64 * 1024;

// The values a tuning names; a setting it does not name is nothing here.
struct Tuning {
  std::array<std::optional<int32_t>, kSliderDefinitions.size()> positions;
  std::array<std::optional<std::string>, kAttitudeListDefinitions.size()> texts;
  // Names Rivalkit does not know, each once, in the order they came.
  std::vector<std::string> unknownNames;

  // Whether it sets any setting Rivalkit knows.
  bool SetsAnything() const {
    for (const auto& position : positions) {
      if (position) return true;
    }
    for (const auto& text : texts) {
      if (text) return true;
    }
    return false;
  }
};

// Why a tuning was refused, with the line (counted from 1) and, for a value, the
// setting's name and what it allows.
struct TuningProblem {
  enum class Kind {
    TooLarge,         // more than kMaxTuningBytes
    Malformed,        // a line that is no "name = value" of plain ASCII
    NamedTwice,       // a setting given on two lines
    UnknownAttitude,  // a list's value that is none of the five attitude words
    NotANumber,       // a slider's value that is no whole number
    OutOfRange,       // a slider's value outside its range
  };
  Kind kind = Kind::Malformed;
  size_t line = 0;
  std::string name;
  int32_t minimum = 0;
  int32_t maximum = 0;
};

struct TuningRead {
  std::optional<Tuning> tuning;  // nothing when refused
  TuningProblem problem;
};

// Reads a tuning. Nothing in it is run, followed or shown as more than text.
TuningRead ReadTuning(std::string_view bytes);

// The tuning of the settings as they are, its first line naming the program's version.
// A list that shows no attitude word is left out, with a comment that says so, and so is
// each setting of leftOut (one that did not load), with a comment naming where its text
// stands and what it is.
std::string WriteTuning(const Settings& settings, std::string_view version,
                        const UnloadedValues& leftOut = {});

// The tuning name of a slider, "race_speed_factor".
std::string_view TuningNameOf(Slider slider);

// Sets each value the tuning names as the player would set it: assigned, and counted
// among the player's choices.
void ApplyTuning(const Tuning& tuning, Settings& settings, PlayerChoices& choices);

}  // namespace rivalkit
