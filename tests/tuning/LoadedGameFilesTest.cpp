// The close's save takes over the files the start read, but only while each still holds
// the bytes it was read from: another program's change in between is never written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameFolder.h"
#include "support/RecordingNotices.h"
#include "support/SaveLoopSettings.h"
#include "tuning/SettingValues.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

struct ChangeCase {
  const char* name;
  // What another program makes of racetune.ini between the start and the close; empty
  // for nothing.
  std::string (*change)(std::string racetune);
};

class LoadedGameFilesTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(LoadedGameFilesTest, TakenOverOnlyWhileTheFileHoldsWhatWasRead) {
  const ChangeCase& row = GetParam();
  testing::ScratchFolder folder;
  testing::GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  const std::string aiRacers = ReadBytes(testing::kAiRacersFile);
  const std::string racetune = ReadBytes(testing::kRacetuneFile);

  // The same start and close without taking anything over: what the save must write.
  testing::RecordingNotices notices;
  const std::string changed = row.change ? row.change(racetune) : racetune;
  {
    SettingValues settings;
    LoadSettings(WorkingFolder(), settings, notices);
    WriteBytes(testing::kRacetuneFile, changed);
    testing::ApplySaveLoopSettings(settings, true);
    SaveSettings(WorkingFolder(), settings, notices);
  }
  const std::string expectedAiRacers = ReadBytes(testing::kAiRacersFile);
  const std::string expectedRacetune = ReadBytes(testing::kRacetuneFile);
  std::filesystem::remove_all("AI/Before Rivalkit");
  WriteBytes(testing::kAiRacersFile, aiRacers);
  WriteBytes(testing::kRacetuneFile, racetune);

  SettingValues settings;
  LoadedGameFiles loaded;
  LoadSettings(WorkingFolder(), settings, notices, nullptr, &loaded);
  ASSERT_TRUE(loaded.aiRacers && loaded.racetune);
  if (row.change) WriteBytes(testing::kRacetuneFile, changed);
  testing::ApplySaveLoopSettings(settings, true);
  SaveSettings(WorkingFolder(), settings, notices, PlayerChoices::All(), {}, nullptr, &loaded);
  EXPECT_FALSE(loaded.aiRacers || loaded.racetune) << "taken over once only";
  EXPECT_EQ(ReadBytes(testing::kAiRacersFile), expectedAiRacers);
  EXPECT_EQ(ReadBytes(testing::kRacetuneFile), expectedRacetune);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LoadedGameFilesTest,
    ::testing::Values(ChangeCase{"Unchanged", nullptr},
                      ChangeCase{"ASectionAdded",
                                 [](std::string text) { return text + "[Other]\r\nkey=1\r\n"; }},
                      // The same size, and so the same length a look at the folder would see.
                      ChangeCase{"OneByteChanged",
                                 [](std::string text) {
                                   // A key the save never writes: only a read of the file sees it.
                                   const size_t at = text.find("Version=2");
                                   if (at != std::string::npos) text[at + 8] = '3';
                                   return text;
                                 }},
                      ChangeCase{"Emptied", [](std::string) { return std::string(); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace rivalkit
