// The game's own files are kept once, before the first save that changes one, and
// put back on request.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ProfileFile.h"
#include "support/GameFolder.h"
#include "support/RecordingNotices.h"
#include "support/SettingsModel.h"
#include "tuning/GameOriginals.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using testing::GameFolder;
using testing::ReadBytes;
using testing::RecordingNotices;
using testing::WriteBytes;

const char kAiRacers[] = "[entity2]\r\nattitude = neutral\r\n[entity35]\r\nmaxspeed=230.0f\r\n";
const char kRacetune[] = "[Advanced]\r\nRacer.OverallSpeedFactor=0.97\r\n";
const fs::path kKeptAiRacers = "AI/Before Rivalkit/AIRacers.ini";
const fs::path kKeptRacetune = "AI/Before Rivalkit/racetune.ini";

// A save of the window where the player set the helicopter's speed, by default to the
// speed it showed.
void SaveHelicopter(std::optional<int32_t> speed = std::nullopt) {
  SettingsModel settings;
  RecordingNotices notices;
  LoadSettings(settings, notices);
  settings.SetPosition(Slider::Heli, speed.value_or(settings.Position(Slider::Heli)));
  PlayerChoices choices = PlayerChoices::None();
  choices.Set(Slider::Heli);
  SaveSettings(settings, notices, choices);
}

TEST(GameOriginalsTest, KeptOnceBeforeTheFirstChangeAndNeverOverwritten) {
  testing::ScratchFolder folder;
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  const std::string aiRacers = ReadBytes(testing::kAiRacersFile);
  const std::string racetune = ReadBytes(testing::kRacetuneFile);
  SaveHelicopter();  // every key there already means its value: nothing changes
  EXPECT_FALSE(fs::exists("AI/Before Rivalkit"));
  EXPECT_FALSE(GameOriginalsKept());

  SaveHelicopter(180);
  EXPECT_TRUE(GameOriginalsKept());
  EXPECT_EQ(ReadBytes(kKeptAiRacers), aiRacers);
  EXPECT_EQ(ReadBytes(kKeptRacetune), racetune);
  EXPECT_NE(ReadBytes(testing::kAiRacersFile), aiRacers);

  SaveHelicopter(120);
  EXPECT_EQ(ReadBytes(kKeptAiRacers), aiRacers);
  EXPECT_EQ(ReadBytes(kKeptRacetune), racetune);
}

// A copy that cannot be made stops the save before any game file is replaced, with the
// copy's path in the error.
TEST(GameOriginalsTest, ACopyThatCannotBeMadeRefusesTheSave) {
  GameFolder folder(kAiRacers, kRacetune);
  WriteBytes("AI/Before Rivalkit", "a file where the folder belongs");
  try {
    SaveHelicopter(180);
    ADD_FAILURE() << "saved without a kept copy";
  } catch (const ProfileWriteError& error) {
    EXPECT_STREQ(error.what(), "Unable to write to .\\AI\\Before Rivalkit\\AIRacers.ini");
  }
  EXPECT_EQ(folder.AiRacers(), kAiRacers);
  EXPECT_EQ(folder.Racetune(), kRacetune);
}

TEST(GameOriginalsTest, RestorePutsBackWhatWasKept) {
  GameFolder folder(kAiRacers, kRacetune);
  RestoreGameOriginals();  // nothing kept: nothing happens
  EXPECT_EQ(folder.AiRacers(), kAiRacers);

  SaveHelicopter(180);
  const std::string changed = folder.AiRacers();
  RestoreGameOriginals();
  EXPECT_EQ(folder.AiRacers(), kAiRacers);
  EXPECT_EQ(folder.Racetune(), kRacetune);
  EXPECT_EQ(ReadBytes(kKeptAiRacers), kAiRacers);
  // The copy stays for another way back.
  SaveHelicopter(180);
  EXPECT_EQ(folder.AiRacers(), changed);
  RestoreGameOriginals();
  EXPECT_EQ(folder.AiRacers(), kAiRacers);
}

TEST(GameOriginalsTest, RestoreRefusedNamesTheGameFile) {
  GameFolder folder(kAiRacers, kRacetune);
  SaveHelicopter(180);
  const std::string changed = folder.AiRacers();
  fs::permissions(testing::kAiRacersFile,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  try {
    RestoreGameOriginals();
    ADD_FAILURE() << "restored a read-only file";
  } catch (const ProfileWriteError& error) {
    EXPECT_STREQ(error.what(), "Unable to write to .\\AI\\AIRacers.ini");
    EXPECT_EQ(error.Refusal(), WriteRefusal::ReadOnlyFile);
  }
  EXPECT_EQ(folder.AiRacers(), changed);
}

}  // namespace
}  // namespace rivalkit
