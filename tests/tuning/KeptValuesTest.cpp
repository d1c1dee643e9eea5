// Opening and closing the window changes no byte of the game's files: a key whose
// settings the player never set keeps its text, whatever the window made of it (it did
// not convert, converted to something else, was clamped, or belongs to a key the window
// writes from another key's value). Once the player sets a setting, in any way, every
// key computed from it is written, unless its text already means the value.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ProfileFile.h"
#include "support/GameFolder.h"
#include "support/RecordingNotices.h"
#include "tuning/GameFiles.h"
#include "tuning/SettingValues.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {
namespace {

using testing::GameFolder;
using testing::RecordingNotices;

// Every shared factor is stored with one decimal, so a key that is rewritten reads
// differently ("0.6" becomes "0.60") from one that is left alone.
const char kAiRacers[] = "[entity13]\r\nspeed=35\r\n[entity35]\r\nmaxspeed=230.0f\r\n";

std::string Racetune() {
  const std::pair<const char*, const char*> speedFactors[] = {
      {"Beginner", "0.80"},         {"Advanced", "0.97"},         {"Intermediate", "0.90"},
      {"Beginner_CopMode", "0.76"}, {"Advanced_CopMode", "0.93"}, {"Intermediate_CopMode", "0.86"}};
  std::string text;
  for (const auto& [section, factor] : speedFactors) {
    text += std::string("[") + section + "]\r\n";
    text += "Racer.Glue.spread_ahead=0.6\r\nRacer.Glue.spread_behind=0.6\r\n";
    text += "Racer.Glue.close_lap_factor=0.3\r\nRacer.ClassFactor=0.1\r\n";
    text += "Racer.SkillSpeedRange=0.2\r\n";
    text += std::string("Racer.OverallSpeedFactor=") + factor + "\r\n";
  }
  return text;
}

struct StoredKey {
  std::string path, section, key, text;
};

// The fixture's keys as stored: what stays when the player sets nothing.
std::vector<StoredKey> AsStored() {
  std::vector<StoredKey> keys = {
      {std::string(kAiRacersPath), "entity13", "speed", "35"},
      {std::string(kAiRacersPath), "entity35", "maxspeed", "230.0f"},
      {std::string(kRacetunePath), "Advanced", "Racer.OverallSpeedFactor", "0.97"},
      {std::string(kRacetunePath), "Intermediate", "Racer.OverallSpeedFactor", "0.90"},
      {std::string(kRacetunePath), "Beginner", "Racer.OverallSpeedFactor", "0.80"},
      {std::string(kRacetunePath), "Advanced_CopMode", "Racer.OverallSpeedFactor", "0.93"},
      {std::string(kRacetunePath), "Intermediate_CopMode", "Racer.OverallSpeedFactor", "0.86"},
      {std::string(kRacetunePath), "Beginner_CopMode", "Racer.OverallSpeedFactor", "0.76"}};
  const std::pair<std::string_view, const char*> shared[] = {{kSpreadAheadKey, "0.6"},
                                                             {kSpreadBehindKey, "0.6"},
                                                             {kCloseLapFactorKey, "0.3"},
                                                             {kClassFactorKey, "0.1"},
                                                             {kSkillSpeedRangeKey, "0.2"}};
  for (std::string_view section : kDifficultySections) {
    for (const auto& [key, text] : shared) {
      keys.push_back({std::string(kRacetunePath), std::string(section), std::string(key), text});
    }
  }
  return keys;
}

struct KeptCase {
  const char* name;
  std::vector<StoredKey> stored;                  // written into the fixture before loading
  std::vector<std::string> shown;                 // the error boxes of loading
  std::vector<std::pair<Slider, int32_t>> moves;  // the player's moves, in order
  std::vector<StoredKey> differences;  // from AsStored() after saving; section "*": all six
  bool inWindow = true;                // false: SaveSettings without a window, as designed
};

void PrintTo(const KeptCase& c, std::ostream* os) {
  *os << c.name;
}

class KeptValuesTest : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptValuesTest, StayInTheFileUntilThePlayerSetsThem) {
  const KeptCase& c = GetParam();
  GameFolder folder(kAiRacers, Racetune());
  for (const StoredKey& stored : c.stored) {
    ProfileFile file{WorkingFolder(), stored.path};
    file.WriteString(stored.section, stored.key, stored.text);
    file.UpdateFile();
  }
  SettingValues settings;
  for (const AttitudeListDefinition& list : kAttitudeListDefinitions) {
    settings.SetText(list.list, "neutral");
  }
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);
  EXPECT_EQ(notices.shown, c.shown);
  PlayerChoices choices = c.inWindow ? PlayerChoices::None() : PlayerChoices::All();
  for (const auto& [slider, position] : c.moves) {
    settings.SetPosition(slider, position);
    choices.Set(slider);
  }

  SaveSettings(WorkingFolder(), settings, notices, choices);

  std::vector<StoredKey> expected = AsStored();
  for (const StoredKey& difference : c.differences) {
    for (StoredKey& key : expected) {
      if (key.key == difference.key &&
          (key.section == difference.section || difference.section == "*")) {
        key.text = difference.text;
      }
    }
  }
  // Each file read once: under Wine every opening costs.
  std::map<std::string, ProfileFile> files;
  for (const StoredKey& key : expected) {
    ProfileFile& file = files.try_emplace(key.path, WorkingFolder(), key.path).first->second;
    EXPECT_EQ(file.ReadString(key.section, key.key, "<none>"), key.text)
        << key.section << "/" << key.key;
  }
}

const std::string kAiRacersFile(kAiRacersPath);
const std::string kRacetuneFile(kRacetunePath);

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptValuesTest,
    ::testing::Values(
        KeptCase{"NothingFailed", {}, {}, {}, {}},
        KeptCase{"MaxSpeedWithoutTailStays",
                 {{kAiRacersFile, "entity35", "maxspeed", "230"}},
                 {"error: '' is not a valid integer value"},
                 {},
                 {{kAiRacersFile, "entity35", "maxspeed", "230"}}},
        KeptCase{"MaxSpeedMovedIsWritten",
                 {{kAiRacersFile, "entity35", "maxspeed", "230"}},
                 {"error: '' is not a valid integer value"},
                 {{Slider::Heli, 180}},
                 {{kAiRacersFile, "entity35", "maxspeed", "180.0f"}}},
        KeptCase{"MaxSpeedMovedAndBackIsWritten",
                 {{kAiRacersFile, "entity35", "maxspeed", "230"}},
                 {"error: '' is not a valid integer value"},
                 {{Slider::Heli, 180}, {Slider::Heli, 50}},
                 {{kAiRacersFile, "entity35", "maxspeed", "50.0f"}}},
        KeptCase{"BadBeginnerCloseLapFactorStaysInAllSix",
                 {{kRacetuneFile, "Beginner", "Racer.Glue.close_lap_factor", "0,3"}},
                 {"error: '0,30' is not a valid integer value"},
                 {},
                 {{kRacetuneFile, "Beginner", "Racer.Glue.close_lap_factor", "0,3"}}},
        KeptCase{"BadCloseLapFactorMovedIsWrittenToAllSix",
                 {{kRacetuneFile, "Beginner", "Racer.Glue.close_lap_factor", "0,3"}},
                 {"error: '0,30' is not a valid integer value"},
                 {{Slider::LapFactor, 45}},
                 {{kRacetuneFile, "*", "Racer.Glue.close_lap_factor", "0.45"}}},
        KeptCase{"BadSpreadAheadKeepsBothSpreadKeys",
                 {{kRacetuneFile, "Beginner", "Racer.Glue.spread_ahead", "abc"}},
                 {"error: 'abc0' is not a valid integer value"},
                 {},
                 {{kRacetuneFile, "Beginner", "Racer.Glue.spread_ahead", "abc"}}},
        KeptCase{"BadAdvancedFactorKeepsTheLevelsComputedFromIt",
                 {{kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "0.97 ; normal"}},
                 {"error: '097 ; normal' is not a valid integer value"},
                 {},
                 {{kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "0.97 ; normal"}}},
        KeptCase{"BadAdvancedFactorThenBeginnerDifferenceMoved",
                 {{kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "0.97 ; normal"}},
                 {"error: '097 ; normal' is not a valid integer value"},
                 {{Slider::DiffBeginner, 10}},
                 {{kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "0.97 ; normal"},
                  {kRacetuneFile, "Beginner", "Racer.OverallSpeedFactor", "0.60"}}},
        KeptCase{"BadAdvancedFactorThenRacerMoved",
                 {{kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "0.97 ; normal"}},
                 {"error: '097 ; normal' is not a valid integer value"},
                 {{Slider::Racer, 100}},
                 {{kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "1.00"},
                  {kRacetuneFile, "Intermediate", "Racer.OverallSpeedFactor", "1.00"},
                  {kRacetuneFile, "Beginner", "Racer.OverallSpeedFactor", "1.00"}}},
        KeptCase{"BadIntermediateFactorKeepsOnlyIntermediate",
                 {{kRacetuneFile, "Intermediate", "Racer.OverallSpeedFactor", "x"}},
                 {"error: 'x' is not a valid integer value"},
                 {},
                 {{kRacetuneFile, "Intermediate", "Racer.OverallSpeedFactor", "x"}}},
        KeptCase{"BadCopFactorKeepsTheThreeCopLevels",
                 {{kRacetuneFile, "Advanced_CopMode", "Racer.OverallSpeedFactor", "-"}},
                 {"error: '-' is not a valid integer value"},
                 {},
                 {{kRacetuneFile, "Advanced_CopMode", "Racer.OverallSpeedFactor", "-"}}},
        KeptCase{"TrafficSpeedWithACommentStays",
                 {{kAiRacersFile, "entity13", "speed", "80 ; km/h"}},
                 {},
                 {},
                 {{kAiRacersFile, "entity13", "speed", "80 ; km/h"}}},
        KeptCase{"TrafficSpeedNoNumberStays",
                 {{kAiRacersFile, "entity13", "speed", "abc"}},
                 {},
                 {},
                 {{kAiRacersFile, "entity13", "speed", "abc"}}},
        KeptCase{"TrafficSpeedEmptyStays",
                 {{kAiRacersFile, "entity13", "speed", ""}},
                 {},
                 {},
                 {{kAiRacersFile, "entity13", "speed", ""}}},
        KeptCase{"TrafficSpeedNoNumberMovedIsWritten",
                 {{kAiRacersFile, "entity13", "speed", "abc"}},
                 {},
                 {{Slider::Traffic, 40}},
                 {{kAiRacersFile, "entity13", "speed", "40"}}},
        KeptCase{"TrafficSpeedClampedStays",
                 {{kAiRacersFile, "entity13", "speed", "300"}},
                 {},
                 {},
                 {{kAiRacersFile, "entity13", "speed", "300"}}},
        KeptCase{"TrafficSpeedInHexStays",
                 {{kAiRacersFile, "entity13", "speed", "0x20"}},
                 {},
                 {},
                 {{kAiRacersFile, "entity13", "speed", "0x20"}}},
        KeptCase{"TrafficMovedAndBackOverACommentIsWritten",
                 {{kAiRacersFile, "entity13", "speed", "80 ; km/h"}},
                 {},
                 {{Slider::Traffic, 11}, {Slider::Traffic, 10}},
                 {{kAiRacersFile, "entity13", "speed", "10"}}},
        // The game reads 80 there, but the window would not: the next start must show 80.
        KeptCase{"TrafficSetToWhatOnlyTheGameReadsIsWrittenPlainly",
                 {{kAiRacersFile, "entity13", "speed", "80 ; km/h"}},
                 {},
                 {{Slider::Traffic, 80}},
                 {{kAiRacersFile, "entity13", "speed", "80"}}},
        KeptCase{"ClassFactorWithoutLeadingZeroStays",
                 {{kRacetuneFile, "Beginner", "Racer.ClassFactor", ".5"}},
                 {},
                 {},
                 {{kRacetuneFile, "Beginner", "Racer.ClassFactor", ".5"}}},
        KeptCase{"SkillMovedAndBackKeepsTextsThatMeanTheValue",
                 {},
                 {},
                 {{Slider::SkillDiff, 15}, {Slider::SkillDiff, 20}},
                 {}},
        KeptCase{"RacerMovedAndBackOverOneDecimalIsWritten",
                 {{kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "0.9"}},
                 {},
                 {{Slider::Racer, 71}, {Slider::Racer, 70}},
                 {{kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "0.70"},
                  {kRacetuneFile, "Intermediate", "Racer.OverallSpeedFactor", "0.70"},
                  {kRacetuneFile, "Beginner", "Racer.OverallSpeedFactor", "0.70"}}},
        KeptCase{"MaxSpeedWithoutTheFStays",
                 {{kAiRacersFile, "entity35", "maxspeed", "230.0"}},
                 {},
                 {},
                 {{kAiRacersFile, "entity35", "maxspeed", "230.0"}}},
        KeptCase{"MaxSpeedTooShortAfterTheTailStays",
                 {{kAiRacersFile, "entity35", "maxspeed", "2300"}},
                 {},
                 {},
                 {{kAiRacersFile, "entity35", "maxspeed", "2300"}}},
        KeptCase{"AdvancedFactorWithOneDecimalStaysWithTheLevelsBelow",
                 {{kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "0.9"}},
                 {},
                 {},
                 {{kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "0.9"}}},
        KeptCase{"AdvancedFactorClampedStays",
                 {{kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "0.975"}},
                 {},
                 {},
                 {{kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "0.975"}}},
        KeptCase{"AdvancedFactorClampedThenMovedIsWritten",
                 {{kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "0.975"}},
                 {},
                 {{Slider::Racer, 110}},
                 {{kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "1.10"},
                  {kRacetuneFile, "Intermediate", "Racer.OverallSpeedFactor", "0.90"},
                  {kRacetuneFile, "Beginner", "Racer.OverallSpeedFactor", "0.90"}}},
        KeptCase{"BeginnerFarBelowAdvancedStays",
                 {{kRacetuneFile, "Beginner", "Racer.OverallSpeedFactor", "0.50"}},
                 {},
                 {},
                 {{kRacetuneFile, "Beginner", "Racer.OverallSpeedFactor", "0.50"}}},
        KeptCase{"SharedFactorOfOtherSectionsThatDiffersStays",
                 {{kRacetuneFile, "Beginner", "Racer.Glue.spread_ahead", "1.0"}},
                 {},
                 {},
                 {{kRacetuneFile, "Beginner", "Racer.Glue.spread_ahead", "1.0"}}},
        KeptCase{"SpreadBehindThatDiffersFromSpreadAheadStays",
                 {{kRacetuneFile, "Intermediate", "Racer.Glue.spread_behind", "0.4"}},
                 {},
                 {},
                 {{kRacetuneFile, "Intermediate", "Racer.Glue.spread_behind", "0.4"}}},
        KeptCase{"SpreadBehindThatDiffersIsWrittenWhenTheSpreadMoves",
                 {{kRacetuneFile, "Intermediate", "Racer.Glue.spread_behind", "0.4"}},
                 {},
                 {{Slider::SpreadFactor, 45}},
                 {{kRacetuneFile, "*", "Racer.Glue.spread_ahead", "0.45"},
                  {kRacetuneFile, "*", "Racer.Glue.spread_behind", "0.45"}}},
        KeptCase{"SpreadMovedAndBackWritesTheSpreadBehindThatDiffers",
                 {{kRacetuneFile, "Intermediate", "Racer.Glue.spread_behind", "0.4"}},
                 {},
                 {{Slider::SpreadFactor, 61}, {Slider::SpreadFactor, 60}},
                 {{kRacetuneFile, "Intermediate", "Racer.Glue.spread_behind", "0.60"}}},
        KeptCase{"BadCopFactorMovedWritesTheThreeCopLevels",
                 {{kRacetuneFile, "Advanced_CopMode", "Racer.OverallSpeedFactor", "-"}},
                 {"error: '-' is not a valid integer value"},
                 {{Slider::Cop, 100}},
                 {{kRacetuneFile, "Advanced_CopMode", "Racer.OverallSpeedFactor", "1.00"},
                  {kRacetuneFile, "Intermediate_CopMode", "Racer.OverallSpeedFactor", "0.93"},
                  {kRacetuneFile, "Beginner_CopMode", "Racer.OverallSpeedFactor", "0.83"}}},
        KeptCase{"WithoutAWindowEverythingIsWritten",
                 {{kAiRacersFile, "entity35", "maxspeed", "230"},
                  {kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "0.97 ; normal"}},
                 {"error: '' is not a valid integer value",
                  "error: '097 ; normal' is not a valid integer value"},
                 {},
                 {{kAiRacersFile, "entity35", "maxspeed", "50.0f"},
                  {kRacetuneFile, "Advanced", "Racer.OverallSpeedFactor", "0.70"},
                  {kRacetuneFile, "Intermediate", "Racer.OverallSpeedFactor", "0.70"},
                  {kRacetuneFile, "Beginner", "Racer.OverallSpeedFactor", "0.70"}},
                 false}),
    [](const ::testing::TestParamInfo<KeptCase>& testCase) { return testCase.param.name; });

// Only the key lines computed from the unconverted setting stay; the bytes show it.
TEST(KeptValuesTest, LeavesTheKeyLineByteForByte) {
  GameFolder folder(kAiRacers,
                    "[Advanced]\r\nRacer.OverallSpeedFactor = 0.97 ; normal\r\n"
                    "[Beginner]\r\nRacer.OverallSpeedFactor=0.80\r\n"
                    "[Intermediate]\r\nRacer.OverallSpeedFactor=0.90\r\n");
  SettingValues settings;
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);

  SaveSettings(WorkingFolder(), settings, notices, PlayerChoices::None());

  const std::string racetune = folder.Racetune();
  EXPECT_NE(racetune.find("[Advanced]\r\nRacer.OverallSpeedFactor = 0.97 ; normal\r\n"
                          "Racer.Glue.spread_ahead=1.00\r\n"),
            std::string::npos)
      << racetune;
  EXPECT_NE(racetune.find("[Beginner]\r\nRacer.OverallSpeedFactor=0.80\r\n"), std::string::npos)
      << racetune;
  EXPECT_NE(racetune.find("[Intermediate]\r\nRacer.OverallSpeedFactor=0.90\r\n"), std::string::npos)
      << racetune;
}

// The list shows the first entity of a group; the others may hold other attitudes, which
// stay until the player picks one for the whole group, also the word the list showed.
TEST(KeptValuesTest, AttitudesOfAGroupStayUntilTheListChanges) {
  struct Case {
    const char* name;
    const char* racerChoice;  // nullptr: the list as loaded
    const char* entity3;      // after saving
    const char* entity4;
    const char* entity10;
  };
  const Case cases[] = {
      {"Unchanged", nullptr, "angry", "timid", "aggressive"},
      {"RacersChosen", "neutral", "neutral", "neutral", "aggressive"},
      {"ShownWordPickedAgain", "timid", "timid", "timid", "aggressive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder folder(
        "[entity2]\r\nattitude=timid\r\n[entity3]\r\nattitude=angry\r\n"
        "[entity4]\r\n[entity9]\r\nattitude=timid\r\n"
        "[entity10]\r\nattitude=aggressive\r\n",
        "");
    SettingValues settings;
    RecordingNotices notices;
    LoadSettings(WorkingFolder(), settings, notices);
    ASSERT_EQ(settings.Text(AttitudeList::Racer), "timid");
    PlayerChoices choices = PlayerChoices::None();
    if (c.racerChoice) {
      settings.SetText(AttitudeList::Racer, c.racerChoice);
      choices.Set(AttitudeList::Racer);
    }

    SaveSettings(WorkingFolder(), settings, notices, choices);

    ProfileFile file{WorkingFolder(), kAiRacersFile};
    EXPECT_EQ(file.ReadString("entity3", "attitude", "<none>"), c.entity3);
    // A missing key is added: it had no value to lose.
    EXPECT_EQ(file.ReadString("entity4", "attitude", "<none>"), c.entity4);
    EXPECT_EQ(file.ReadString("entity10", "attitude", "<none>"), c.entity10);
    EXPECT_EQ(file.ReadString("entity9", "attitude", "<none>"), "timid");
  }
}

}  // namespace
}  // namespace rivalkit
