#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tuning/GameFiles.h"
#include "tuning/Settings.h"

namespace rivalkit {

// The one table of what the game files store of the settings: each key, where it
// stands, its written form, what loading takes when it is missing, and the settings it
// comes from. Loading and saving both walk it. One setting may be written to many keys,
// so this table stands beside the settings table (Settings.h): a new setting is a row
// there, its rows here and its controls in the window (window/Controls.cpp).

enum class GameFile { AiRacers, Racetune };

// How a value is written: an attitude word; a decimal integer; the helicopter's speed
// as "230.0f"; a factor text of hundredths ("0.97"), read with a three-character text
// padded ("0.1" is 10) or not.
enum class StoredForm { AttitudeWord, Integer, HelicopterSpeed, PaddedFactor, Factor };

// Where a number comes from: a slider's position, less another slider's or a fixed
// count. Loading a key whose number is less another slider sets that other slider, as
// the difference to the first, which loading has set before.
struct StoredNumber {
  Slider from;
  std::optional<Slider> lessSlider = std::nullopt;
  int32_t lessFixed = 0;
};

struct StoredKey {
  GameFile file;
  // The sections: the entity sections of a group, or named ones. Loading reads the
  // first; saving writes each, in this order.
  std::span<const int> entities;
  std::span<const std::string_view> sections;
  std::string_view key;
  StoredForm form;
  // An attitude word comes from a list, a number from the sliders.
  std::optional<AttitudeList> list;
  std::optional<StoredNumber> number;
  // What loading takes for a missing key; for a key loading does not read, nothing.
  std::string_view missing;
  // The key's place in loading, which the error boxes follow; 0 for a key loading does
  // not read. Saving goes in the table's order.
  int loadStep;
};

inline constexpr std::string_view kAdvanced[] = {"Advanced"};
inline constexpr std::string_view kIntermediate[] = {"Intermediate"};
inline constexpr std::string_view kBeginner[] = {"Beginner"};
inline constexpr std::string_view kAdvancedCopMode[] = {"Advanced_CopMode"};
inline constexpr std::string_view kIntermediateCopMode[] = {"Intermediate_CopMode"};
inline constexpr std::string_view kBeginnerCopMode[] = {"Beginner_CopMode"};
inline constexpr std::array<int, 1> kHelicopterIds = {kHelicopterId};

// The cop mode's lower levels follow its professional factor at fixed distances.
inline constexpr int32_t kCopIntermediateDifference = 7;
inline constexpr int32_t kCopBeginnerDifference = 17;

// One row each: an attitude list's key in a group of entities, a number in entity
// sections, a number in named sections of racetune.ini.
constexpr StoredKey Attitude(std::span<const int> entities, AttitudeList list,
                             std::string_view missing, int loadStep) {
  return {GameFile::AiRacers,
          entities,
          {},
          kAttitudeKey,
          StoredForm::AttitudeWord,
          list,
          {},
          missing,
          loadStep};
}
constexpr StoredKey EntityNumber(std::span<const int> entities, std::string_view key,
                                 StoredForm form, StoredNumber number, std::string_view missing,
                                 int loadStep) {
  return {GameFile::AiRacers, entities, {}, key, form, {}, number, missing, loadStep};
}
constexpr StoredKey Tune(std::span<const std::string_view> sections, std::string_view key,
                         StoredForm form, StoredNumber number, std::string_view missing = {},
                         int loadStep = 0) {
  return {GameFile::Racetune, {}, sections, key, form, {}, number, missing, loadStep};
}

inline constexpr StoredKey kStoredKeys[] = {
    // AIRacers.ini
    Attitude(kRacerIds, AttitudeList::Racer, "0", 1),
    Attitude(kTrafficIds, AttitudeList::Traffic, "neutralneutral", 2),
    Attitude(kPerpIds, AttitudeList::Perp, "0", 3),
    EntityNumber(kTrafficIds, kSpeedKey, StoredForm::Integer, {Slider::Traffic}, "10", 4),
    EntityNumber(kHelicopterIds, kMaxSpeedKey, StoredForm::HelicopterSpeed, {Slider::Heli},
                 "230.0f", 5),
    // racetune.ini: one value in every difficulty section
    Tune(kDifficultySections, kSpreadAheadKey, StoredForm::PaddedFactor, {Slider::SpreadFactor},
         "1.00", 6),
    Tune(kDifficultySections, kSpreadBehindKey, StoredForm::PaddedFactor, {Slider::SpreadFactor}),
    Tune(kDifficultySections, kCloseLapFactorKey, StoredForm::PaddedFactor, {Slider::LapFactor},
         "0.00", 7),
    Tune(kDifficultySections, kClassFactorKey, StoredForm::PaddedFactor, {Slider::ClassFactor},
         "0.05", 8),
    Tune(kDifficultySections, kSkillSpeedRangeKey, StoredForm::PaddedFactor, {Slider::SkillDiff},
         "0.1", 9),
    // racetune.ini: each level's speed factor, the lower levels below the professional one
    Tune(kAdvanced, kOverallSpeedFactorKey, StoredForm::Factor, {Slider::Racer}, "0.97", 10),
    Tune(kIntermediate, kOverallSpeedFactorKey, StoredForm::Factor,
         {Slider::Racer, Slider::DiffIntermediate}, "0.97", 12),
    Tune(kBeginner, kOverallSpeedFactorKey, StoredForm::Factor,
         {Slider::Racer, Slider::DiffBeginner}, "0.97", 11),
    Tune(kAdvancedCopMode, kOverallSpeedFactorKey, StoredForm::Factor, {Slider::Cop}, "0.93", 13),
    Tune(kIntermediateCopMode, kOverallSpeedFactorKey, StoredForm::Factor,
         {Slider::Cop, std::nullopt, kCopIntermediateDifference}),
    Tune(kBeginnerCopMode, kOverallSpeedFactorKey, StoredForm::Factor,
         {Slider::Cop, std::nullopt, kCopBeginnerDifference}),
};

// The path of a game file.
std::string_view PathOf(GameFile file);

// The sections of a row, in the order saving writes them.
std::vector<std::string> SectionsOf(const StoredKey& row);

// The rows of a file that loading reads, in its order.
std::vector<StoredKey> RowsLoadedFrom(GameFile file);

// The number a row stores for the settings (a slider's position, less another's or a
// fixed count), and its text in the row's form.
int32_t StoredValue(const StoredNumber& number, const Settings& settings);
std::string StoredText(StoredForm form, int32_t value);

}  // namespace rivalkit
