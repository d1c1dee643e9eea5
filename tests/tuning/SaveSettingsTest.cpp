#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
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
using testing::ReadBytes;
using testing::RecordingNotices;
using testing::WriteBytes;

const std::filesystem::path kGoldenDir = RIVALKIT_TEST_DATA_DIR "/tuning/golden";

// Compares bytes with a golden file. With RIVALKIT_UPDATE_GOLDEN set the golden file is
// written instead; review the difference before committing it.
void ExpectGolden(const std::string& actual, const std::filesystem::path& golden) {
  if (std::getenv("RIVALKIT_UPDATE_GOLDEN")) {
    WriteBytes(kGoldenDir / golden, actual);
    return;
  }
  EXPECT_EQ(actual, ReadBytes(kGoldenDir / golden)) << "golden file " << golden;
}

void SetAttitudes(Settings& settings, std::string_view racer, std::string_view perp,
                  std::string_view traffic) {
  settings.SetText(AttitudeList::Racer, racer);
  settings.SetText(AttitudeList::Perp, perp);
  settings.SetText(AttitudeList::Traffic, traffic);
}

int CountKeyLines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '='));
}

TEST(SaveSettingsTest, RewritesOnlyTheManagedKeysOfTheDemoFolder) {
  testing::ScratchFolder folder;
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  SettingValues settings;
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);
  // What the player sets in the window; Rivalkit.exe's test sets the same.
  PlayerChoices choices = PlayerChoices::None();
  for (const auto& [slider, position] :
       {std::pair{Slider::Racer, 105}, {Slider::Heli, 180}, {Slider::SpreadFactor, 85}}) {
    settings.SetPosition(slider, position);
    choices.Set(slider);
  }
  settings.SetText(AttitudeList::Traffic, "timid");
  choices.Set(AttitudeList::Traffic);

  SaveSettings(WorkingFolder(), settings, notices, choices);

  EXPECT_TRUE(notices.shown.empty());
  ExpectGolden(ReadBytes(testing::kAiRacersFile), "demo/AIRacers.ini");
  ExpectGolden(ReadBytes(testing::kRacetuneFile), "demo/racetune.ini");
}

// Opening and closing the window on the demo folder changes no byte and replaces no
// file: the same files, with their times, and no kept copy. The release check compares
// Rivalkit.exe from the zip with these files.
TEST(SaveSettingsTest, OpeningAndClosingTheDemoFolder) {
  testing::ScratchFolder folder;
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  // An hour ago, as the file system keeps it.
  std::filesystem::last_write_time(
      testing::kAiRacersFile,
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const auto old = std::filesystem::last_write_time(testing::kAiRacersFile);
  std::filesystem::last_write_time(testing::kRacetuneFile, old);
  SettingValues settings;
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);

  SaveSettings(WorkingFolder(), settings, notices, PlayerChoices::None());

  EXPECT_TRUE(notices.shown.empty());
  ExpectGolden(ReadBytes(testing::kAiRacersFile), "demo-unchanged/AIRacers.ini");
  ExpectGolden(ReadBytes(testing::kRacetuneFile), "demo-unchanged/racetune.ini");
  EXPECT_EQ(std::filesystem::last_write_time(testing::kAiRacersFile), old);
  EXPECT_EQ(std::filesystem::last_write_time(testing::kRacetuneFile), old);
  EXPECT_FALSE(std::filesystem::exists("AI/Before Rivalkit"));
}

TEST(SaveSettingsTest, FillsEmptyFiles) {
  GameFolder folder("", "");
  SettingValues settings;
  SetAttitudes(settings, "neutral", "angry", "neutralneutral");
  RecordingNotices notices;

  SaveSettings(WorkingFolder(), settings, notices);

  EXPECT_TRUE(notices.shown.empty());
  EXPECT_EQ(CountKeyLines(folder.AiRacers()), 35);
  EXPECT_EQ(CountKeyLines(folder.Racetune()), 36);
  ExpectGolden(folder.AiRacers(), "empty/AIRacers.ini");
  ExpectGolden(folder.Racetune(), "empty/racetune.ini");
}

TEST(SaveSettingsTest, CreatesMissingFilesInTheAiFolder) {
  testing::ScratchFolder folder;
  std::filesystem::create_directory("AI");
  SettingValues settings;
  SetAttitudes(settings, "neutral", "angry", "neutralneutral");
  RecordingNotices notices;

  SaveSettings(WorkingFolder(), settings, notices);

  EXPECT_EQ(ReadBytes(testing::kAiRacersFile), ReadBytes(kGoldenDir / "empty/AIRacers.ini"));
  EXPECT_EQ(ReadBytes(testing::kRacetuneFile), ReadBytes(kGoldenDir / "empty/racetune.ini"));
}

struct FactorCase {
  const char* name;
  std::map<Slider, int32_t> positions;
  std::map<std::string, std::string> speedFactors;  // section -> Racer.OverallSpeedFactor
  std::map<std::string, std::string> sharedKeys;    // key -> value in all six sections
};

void PrintTo(const FactorCase& c, std::ostream* os) {
  *os << c.name;
}

class SaveFactorsTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(SaveFactorsTest, WritesEachDifficultySection) {
  const FactorCase& c = GetParam();
  GameFolder folder("", "");
  SettingValues settings;
  for (const auto& [slider, position] : c.positions) settings.SetPosition(slider, position);
  RecordingNotices notices;

  SaveSettings(WorkingFolder(), settings, notices);

  ProfileFile racetune{WorkingFolder(), std::string(kRacetunePath)};
  for (const auto& [section, factor] : c.speedFactors) {
    EXPECT_EQ(racetune.ReadString(section, kOverallSpeedFactorKey, "?"), factor) << section;
  }
  for (const auto& [key, value] : c.sharedKeys) {
    for (std::string_view section : kDifficultySections) {
      EXPECT_EQ(racetune.ReadString(section, key, "?"), value) << section << " " << key;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, SaveFactorsTest,
                         ::testing::Values(FactorCase{"DefaultLevels",
                                                      {{Slider::Racer, 97},
                                                       {Slider::DiffBeginner, 17},
                                                       {Slider::DiffIntermediate, 7},
                                                       {Slider::Cop, 93}},
                                                      {{"Advanced", "0.97"},
                                                       {"Intermediate", "0.90"},
                                                       {"Beginner", "0.80"},
                                                       {"Advanced_CopMode", "0.93"},
                                                       {"Intermediate_CopMode", "0.86"},
                                                       {"Beginner_CopMode", "0.76"}},
                                                      {}},
                                           FactorCase{"Extremes",
                                                      {{Slider::Racer, 120},
                                                       {Slider::DiffBeginner, 0},
                                                       {Slider::DiffIntermediate, 0},
                                                       {Slider::Cop, 70}},
                                                      {{"Advanced", "1.20"},
                                                       {"Intermediate", "1.20"},
                                                       {"Beginner", "1.20"},
                                                       {"Advanced_CopMode", "0.70"},
                                                       {"Intermediate_CopMode", "0.63"},
                                                       {"Beginner_CopMode", "0.53"}},
                                                      {}},
                                           FactorCase{"SharedFactors",
                                                      {{Slider::SpreadFactor, 100},
                                                       {Slider::LapFactor, 0},
                                                       {Slider::ClassFactor, 5},
                                                       {Slider::SkillDiff, 10}},
                                                      {},
                                                      {{"Racer.Glue.spread_ahead", "1.00"},
                                                       {"Racer.Glue.spread_behind", "1.00"},
                                                       {"Racer.Glue.close_lap_factor", "0.00"},
                                                       {"Racer.ClassFactor", "0.05"},
                                                       {"Racer.SkillSpeedRange", "0.10"}}}),
                         [](const ::testing::TestParamInfo<FactorCase>& testCase) {
                           return testCase.param.name;
                         });

TEST(SaveSettingsTest, WritesTheSpeedsOfTrafficAndHelicopter) {
  GameFolder folder("", "");
  SettingValues settings;
  settings.SetPosition(Slider::Traffic, 35);
  settings.SetPosition(Slider::Heli, 230);
  RecordingNotices notices;

  SaveSettings(WorkingFolder(), settings, notices);

  ProfileFile aiRacers{WorkingFolder(), std::string(kAiRacersPath)};
  EXPECT_EQ(aiRacers.ReadString("entity13", "speed", "?"), "35");
  EXPECT_EQ(aiRacers.ReadString("entity35", "maxspeed", "?"), "230.0f");
}

struct AttitudeSaveCase {
  const char* name;
  std::string racer, perp, traffic;
  std::vector<std::string> shown;
  std::string entity2, entity40, entity13;  // attitudes afterwards
};

void PrintTo(const AttitudeSaveCase& c, std::ostream* os) {
  *os << c.name;
}

class SaveAttitudeTest : public ::testing::TestWithParam<AttitudeSaveCase> {};

TEST_P(SaveAttitudeTest, WritesValidAttitudesAndNamesTheOthers) {
  const AttitudeSaveCase& c = GetParam();
  testing::ScratchFolder folder;
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  SettingValues settings;
  SetAttitudes(settings, c.racer, c.perp, c.traffic);
  RecordingNotices notices;

  SaveSettings(WorkingFolder(), settings, notices);

  EXPECT_EQ(notices.shown, c.shown);
  ProfileFile aiRacers{WorkingFolder(), std::string(kAiRacersPath)};
  EXPECT_EQ(aiRacers.ReadString("entity2", "attitude", "?"), c.entity2);
  EXPECT_EQ(aiRacers.ReadString("entity40", "attitude", "?"), c.entity40);
  EXPECT_EQ(aiRacers.ReadString("entity13", "attitude", "?"), c.entity13);
  // The speeds are written whatever the attitudes.
  EXPECT_EQ(aiRacers.ReadString("entity35", "maxspeed", "?"), "50.0f");
}

// The lists in saving's order: racers, traffic, cop-mode opponents.
const std::string kOpponentsBox = "list not saved: opponents_attitude";
const std::string kTrafficBox = "list not saved: traffic_attitude";
const std::string kPerpBox = "list not saved: cop_mode_opponents_attitude";

INSTANTIATE_TEST_SUITE_P(
    Texts, SaveAttitudeTest,
    ::testing::Values(
        AttitudeSaveCase{
            "AllValid", "timid", "angry", "aggressive", {}, "timid", "angry", "aggressive"},
        AttitudeSaveCase{"InitialTextsAreRefusedInOrder",
                         "cbxRacer",
                         "cbxPerp",
                         "cbxTraffic",
                         {kOpponentsBox, kTrafficBox, kPerpBox},
                         "neutral",
                         "aggressive",
                         "neutralneutral"},
        AttitudeSaveCase{"TrailingBlank",
                         "neutral",
                         "aggressive",
                         "timid ",
                         {kTrafficBox},
                         "neutral",
                         "aggressive",
                         "neutralneutral"},
        AttitudeSaveCase{"CapitalCompletion",
                         "Timid",
                         "timid",
                         "angry",
                         {kOpponentsBox},
                         "neutral",
                         "timid",
                         "angry"}),
    [](const ::testing::TestParamInfo<AttitudeSaveCase>& testCase) { return testCase.param.name; });

// Takes away every write bit, which makes a file read-only even for root; on Windows
// this sets the read-only attribute.
void MakeReadOnly(const std::filesystem::path& path) {
  using std::filesystem::perms;
  std::error_code error;
  std::filesystem::permissions(path, perms::owner_read | perms::group_read | perms::others_read,
                               error);
  ASSERT_FALSE(error) << error.message();
}

TEST(SaveSettingsTest, AReadOnlyRacetuneStopsAfterTheFirstFile) {
  testing::ScratchFolder folder;
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  const std::string racetuneBefore = ReadBytes(testing::kRacetuneFile);
  MakeReadOnly(testing::kRacetuneFile);
  SettingValues settings;
  SetAttitudes(settings, "timid", "timid", "timid");
  RecordingNotices notices;

  try {
    SaveSettings(WorkingFolder(), settings, notices);
    ADD_FAILURE() << "no write error";
  } catch (const ProfileWriteError& error) {
    EXPECT_STREQ(error.what(), "Unable to write to .\\AI\\racetune.ini");
  }

  EXPECT_EQ(ReadBytes(testing::kRacetuneFile), racetuneBefore);
  ProfileFile aiRacers{WorkingFolder(), std::string(kAiRacersPath)};
  for (int entity : kPerpIds) {
    EXPECT_EQ(aiRacers.ReadString(EntitySection(entity), "attitude", "?"), "timid") << entity;
  }
  EXPECT_EQ(aiRacers.ReadString("entity35", "maxspeed", "?"), "50.0f");
}

TEST(SaveSettingsTest, AReadOnlyAiRacersLeavesBothFilesAsTheyWere) {
  testing::ScratchFolder folder;
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  const std::string aiRacersBefore = ReadBytes(testing::kAiRacersFile);
  const std::string racetuneBefore = ReadBytes(testing::kRacetuneFile);
  MakeReadOnly(testing::kAiRacersFile);
  SettingValues settings;
  RecordingNotices notices;

  try {
    SaveSettings(WorkingFolder(), settings, notices);
    ADD_FAILURE() << "no write error";
  } catch (const ProfileWriteError& error) {
    EXPECT_STREQ(error.what(), "Unable to write to .\\AI\\AIRacers.ini");
  }

  EXPECT_EQ(ReadBytes(testing::kAiRacersFile), aiRacersBefore);
  EXPECT_EQ(ReadBytes(testing::kRacetuneFile), racetuneBefore);
}

TEST(SaveSettingsTest, ABadValueDoesNotCostTheOtherValues) {
  // One unreadable factor must not replace the game's other factors with positions
  // that were never loaded.
  testing::ScratchFolder folder;
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  {
    ProfileFile racetune{WorkingFolder(), std::string(kRacetunePath)};
    racetune.WriteString("Beginner", kClassFactorKey, "abc");
    racetune.UpdateFile();
  }
  SettingValues settings;
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);
  SaveSettings(WorkingFolder(), settings, notices);

  EXPECT_EQ(notices.shown, std::vector<std::string>{"error: 'abc0' is not a valid integer value"});
  ProfileFile racetune{WorkingFolder(), std::string(kRacetunePath)};
  const std::pair<const char*, const char*> kept[] = {
      {"Advanced", "0.97"},         {"Intermediate", "0.90"},         {"Beginner", "0.80"},
      {"Advanced_CopMode", "0.93"}, {"Intermediate_CopMode", "0.86"}, {"Beginner_CopMode", "0.76"}};
  for (const auto& [section, factor] : kept) {
    EXPECT_EQ(racetune.ReadString(section, kOverallSpeedFactorKey, "?"), factor) << section;
  }
  // Texts that already mean their values stay as the game wrote them.
  EXPECT_EQ(racetune.ReadString("Advanced", kSkillSpeedRangeKey, "?"), "0.1");
  EXPECT_EQ(racetune.ReadString("Advanced", kSpreadAheadKey, "?"), "1.0");
}

TEST(SaveSettingsTest, SavingTwiceGivesTheSameFiles) {
  testing::ScratchFolder folder;
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  SettingValues settings;
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);
  SaveSettings(WorkingFolder(), settings, notices);
  const std::string aiRacers = ReadBytes(testing::kAiRacersFile);
  const std::string racetune = ReadBytes(testing::kRacetuneFile);

  SettingValues reloaded;
  LoadSettings(WorkingFolder(), reloaded, notices);
  SaveSettings(WorkingFolder(), reloaded, notices);

  EXPECT_EQ(ReadBytes(testing::kAiRacersFile), aiRacers);
  EXPECT_EQ(ReadBytes(testing::kRacetuneFile), racetune);
  EXPECT_TRUE(notices.shown.empty());
}

}  // namespace
}  // namespace rivalkit

namespace rivalkit {
namespace {

// A racetune.ini whose first header follows a UTF-8 mark: Windows' functions pass that
// section over, Wine's read it first. A value the player sets reaches both; one the
// player did not set is not written over what the game reads under Wine.
TEST(SaveSettingsTest, ASectionOnlyWineReadsGetsThePlayersValueToo) {
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen);
    GameFolder folder("", "\xEF\xBB\xBF[Beginner]\r\nRacer.ClassFactor=0.10\r\n");
    SettingValues settings;
    RecordingNotices notices;
    LoadSettings(WorkingFolder(), settings, notices);
    PlayerChoices choices = PlayerChoices::None();
    if (chosen) {
      settings.SetPosition(Slider::ClassFactor, 15);
      choices.Set(Slider::ClassFactor);
    }
    SaveSettings(WorkingFolder(), settings, notices, choices);
    const std::string racetune = folder.Racetune();
    EXPECT_EQ(racetune.rfind("\xEF\xBB\xBF[Beginner]\r\nRacer.ClassFactor=", 0), 0u) << racetune;
    ProfileFile file{WorkingFolder(), std::string(kRacetunePath)};
    if (chosen) {
      EXPECT_NE(racetune.find("\xEF\xBB\xBF[Beginner]\r\nRacer.ClassFactor=0.15\r\n"),
                std::string::npos)
          << racetune;
      EXPECT_EQ(file.ReadString("Beginner", kClassFactorKey, "?"), "0.15");
    } else {
      EXPECT_NE(racetune.find("\xEF\xBB\xBF[Beginner]\r\nRacer.ClassFactor=0.10\r\n"),
                std::string::npos)
          << racetune;
      EXPECT_EQ(file.ReadString("Beginner", kClassFactorKey, "?"), "?");
    }
  }
}

}  // namespace
}  // namespace rivalkit
