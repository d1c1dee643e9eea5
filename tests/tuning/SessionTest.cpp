// One edit of the game files: what the player set, in which way, decides what a save writes;
// going back to the values at opening forgets it; a save that fails says so in its result.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/GameFolder.h"
#include "support/RecordingNotices.h"
#include "support/ScratchFolder.h"
#include "tuning/GameFiles.h"
#include "tuning/Session.h"
#include "tuning/SettingValues.h"

namespace rivalkit {
namespace {

using testing::FolderSnapshot;
using testing::GameFolder;
using testing::kGoodAiRacers;
using testing::kGoodRacetune;
using testing::ReadKey;
using testing::RecordingNotices;

std::string TrafficSpeed() {
  return ReadKey(std::string(kAiRacersPath), "entity13", "speed");
}

struct SessionCase {
  const char* name;
  std::function<void(Session&, SettingValues&)> edit;
  bool anySet;
  bool written;
  std::string trafficSpeed;  // entity13's speed after the save
};

class SessionTest : public ::testing::TestWithParam<SessionCase> {};

// The demo game, whose files hold every key: a save that writes nothing changes no byte.
class DemoGame : public testing::ScratchFolder {
 public:
  DemoGame() { GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game"); }
};

TEST_P(SessionTest, SavesWhatThePlayerSet) {
  const DemoGame folder;
  const auto before = FolderSnapshot();
  SettingValues values;
  RecordingNotices notices;
  Session session(WorkingFolder(), values);
  session.Load(notices);
  ASSERT_EQ(values.Position(Slider::Traffic), 35);
  GetParam().edit(session, values);
  EXPECT_EQ(session.AnySet(), GetParam().anySet);
  const SaveResult saved = session.Save(notices);
  EXPECT_FALSE(saved.failure);
  EXPECT_EQ(saved.written, GetParam().written);
  EXPECT_EQ(TrafficSpeed(), GetParam().trafficSpeed);
  if (!GetParam().written) {
    EXPECT_EQ(FolderSnapshot(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SessionTest,
    ::testing::Values(
        SessionCase{"NothingSet", [](Session&, SettingValues&) {}, false, false, "35"},
        // A value the window shows, but nobody set: no key is written from it.
        SessionCase{
            "AValueChangedButNotSet",
            [](Session&, SettingValues& values) { values.SetPosition(Slider::Traffic, 60); }, false,
            false, "35"},
        SessionCase{"ASliderSetByHand",
                    [](Session& session, SettingValues& values) {
                      values.SetPosition(Slider::Traffic, 60);
                      session.Set(Slider::Traffic, SetBy::Hand);
                    },
                    true, true, "60"},
        SessionCase{"ValuesAtOpeningForgetWhatWasSet",
                    [](Session& session, SettingValues& values) {
                      values.SetPosition(Slider::Traffic, 60);
                      session.Set(Slider::Traffic, SetBy::Hand);
                      session.SetValuesAtOpening();
                      EXPECT_EQ(values.Position(Slider::Traffic), 35);
                    },
                    false, false, "35"},
        SessionCase{"StandardValues",
                    [](Session& session, SettingValues&) { session.SetStandardValues(); }, true,
                    true, std::to_string(DefinitionOf(Slider::Traffic).standard)},
        SessionCase{"ATuning",
                    [](Session& session, SettingValues&) {
                      session.Apply(*ReadTuning("traffic_speed = 80\n").tuning);
                    },
                    true, true, "80"}),
    [](const ::testing::TestParamInfo<SessionCase>& row) { return row.param.name; });

// A value that did not load stays out of a tuning until somebody sets it; set in any way, it
// is the player's.
TEST(SessionUnloadedTest, AValueThatDidNotLoadIsStillUnloadedUntilSet) {
  const DemoGame folder;
  std::string racetune = testing::ReadBytes(testing::kRacetuneFile);
  const size_t at =
      racetune.find("Racer.ClassFactor=") + std::string_view("Racer.ClassFactor=").size();
  racetune.replace(at, racetune.find('\r', at) - at, "abc");
  testing::WriteBytes(testing::kRacetuneFile, racetune);
  SettingValues values;
  RecordingNotices notices;
  Session session(WorkingFolder(), values);
  session.Load(notices);
  ASSERT_EQ(session.StillUnloaded().size(), 1U);
  EXPECT_EQ(session.StillUnloaded().front().slider, Slider::ClassFactor);
  session.Set(Slider::Heli, SetBy::Hand);
  EXPECT_EQ(session.StillUnloaded().size(), 1U);
  session.Set(Slider::ClassFactor, SetBy::Other);
  EXPECT_TRUE(session.StillUnloaded().empty());
  session.Load(notices);
  EXPECT_EQ(session.StillUnloaded().size(), 1U);
  EXPECT_FALSE(session.AnySet());
}

// A file that cannot be written ends the save with a result naming it; nothing is thrown and
// the file keeps its bytes.
TEST(SessionRefusedTest, ARefusedSaveIsAResult) {
  const GameFolder folder(kGoodAiRacers, kGoodRacetune);
  SettingValues values;
  RecordingNotices notices;
  Session session(WorkingFolder(), values);
  session.Load(notices);
  values.SetPosition(Slider::Traffic, 60);
  session.Set(Slider::Traffic, SetBy::Hand);
  std::error_code error;
  std::filesystem::permissions(testing::kAiRacersFile, std::filesystem::perms::owner_read, error);
  ASSERT_FALSE(error);
  const SaveResult saved = session.Save(notices);
  std::filesystem::permissions(testing::kAiRacersFile, std::filesystem::perms::owner_all, error);
  ASSERT_TRUE(saved.failure);
  EXPECT_EQ(saved.failure->kind, Failure::Kind::WriteRefused);
  EXPECT_EQ(saved.failure->text, "Unable to write to .\\AI\\AIRacers.ini");
  EXPECT_EQ(saved.failure->refusal, WriteRefusal::ReadOnlyFile);
  EXPECT_EQ(saved.failure->place.filename(), "AIRacers.ini");
  EXPECT_FALSE(saved.written);
  EXPECT_EQ(folder.AiRacers(), kGoodAiRacers);
}

}  // namespace
}  // namespace rivalkit
