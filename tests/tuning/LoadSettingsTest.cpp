/*
 * Puts small game files into a folder, loads them into fresh SettingValues and compares the slider
 * positions, the attitude texts and the notices shown. Two tables drive most of the checks:
 * LoadCase rows are compared with kDefaults after the row's own differences are laid over it, and
 * AttitudeCase rows give the text expected in each of the three lists. Plain tests cover what a
 * row cannot express, such as missing files, change events and the demo game. Each test sets up
 * its folder before it loads, because the load reads from WorkingFolder().
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/GameFolder.h"
#include "support/RecordingNotices.h"
#include "tuning/SettingValues.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {
namespace {

using testing::GameFolder;
using testing::RecordingNotices;

// What empty game files load: the built-in default of every key.
const std::map<Slider, int32_t> kDefaults = {
    {Slider::Traffic, 10},  {Slider::Heli, 230},       {Slider::SpreadFactor, 100},
    {Slider::LapFactor, 0}, {Slider::ClassFactor, 5},  {Slider::SkillDiff, 10},
    {Slider::Racer, 97},    {Slider::DiffBeginner, 0}, {Slider::DiffIntermediate, 0},
    {Slider::Cop, 93}};

// One row gives the text of both files and the full outcome of loading them. A slider the row
// leaves out is still checked, at its kDefaults position.
struct LoadCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  std::string aiRacers;
  // How many digits a factor has matters: 0.1 counts as 10 for SkillSpeedRange, but .5 counts as 5
  // for ClassFactor, and 0.9 for the racer factor ends at 70, not 90.
  std::string racetune;
  std::map<Slider, int32_t> positions;  // only those that differ from kDefaults
  // The notices in the order they must appear; an empty list means that none may be shown. A
  // notice quotes the text as it was converted, so abc, padded with a zero, is reported as 'abc0'.
  std::vector<std::string> shown;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// LoadCase. Without it a failure would print the row as raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
  *os << c.name;
}

class LoadSettingsTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadSettingsTest, ReadsTheGameValues) {
  const LoadCase& c = GetParam();
  GameFolder folder(c.aiRacers, c.racetune);
  SettingValues settings;
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);

  std::map<Slider, int32_t> expected = kDefaults;
  // Overwrites the default of each slider the row names; the others keep theirs, so an unwanted
  // change to an unrelated slider fails the row too.
  for (const auto& [slider, position] : c.positions) expected[slider] = position;
  for (const auto& [slider, position] : expected) {
    // Does not stop at the first mismatch, so one run reports each slider that is off, by its enum
    // number.
    EXPECT_EQ(settings.Position(slider), position) << "slider " << static_cast<int>(slider);
  }
  EXPECT_EQ(notices.shown, c.shown);
}

// A difference is the racer position less the level's factor in hundredths: 97 - 80 = 17 in
// StoredValues, 120 - 95 = 25 held to 20, and 90 - 99 = -9 held to 0. Without its point,
// -21474836.48 is -2147483648, and subtracting that from 97 would overflow 32 bits. The helicopter
// speed loses its last three characters: 180.0f gives 180, 230.0 gives 23, raised to 50, and 230
// leaves the empty text the error quotes. ClampedOnBothEnds does not list Traffic, because speed=5
// is raised to 10, its default.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadSettingsTest,
    ::testing::Values(
        LoadCase{"EmptyFiles", "", "", {}, {}},
        LoadCase{"StoredValues",
                 "[entity13]\r\nspeed=35\r\n[entity35]\r\nmaxspeed=180.0f\r\n",
                 "[Beginner]\r\nRacer.Glue.spread_ahead=0.5\r\n"
                 "Racer.Glue.close_lap_factor=0.25\r\nRacer.ClassFactor=0.07\r\n"
                 "Racer.SkillSpeedRange=0.15\r\nRacer.OverallSpeedFactor=0.80\r\n"
                 "[Intermediate]\r\nRacer.OverallSpeedFactor=0.90\r\n"
                 "[Advanced]\r\nRacer.OverallSpeedFactor=0.97\r\n"
                 "[Advanced_CopMode]\r\nRacer.OverallSpeedFactor=1.05\r\n",
                 {{Slider::Traffic, 35},
                  {Slider::Heli, 180},
                  {Slider::SpreadFactor, 50},
                  {Slider::LapFactor, 25},
                  {Slider::ClassFactor, 7},
                  {Slider::SkillDiff, 15},
                  {Slider::Racer, 97},
                  {Slider::DiffBeginner, 17},
                  {Slider::DiffIntermediate, 7},
                  {Slider::Cop, 105}},
                 {}},
        LoadCase{"DifferencesTakeTheClampedRacerFactor",
                 "",
                 "[Advanced]\r\nRacer.OverallSpeedFactor=1.30\r\n"
                 "[Beginner]\r\nRacer.OverallSpeedFactor=0.95\r\n",
                 {{Slider::Racer, 120}, {Slider::DiffBeginner, 20}, {Slider::DiffIntermediate, 20}},
                 {}},
        LoadCase{"ALevelAboveTheProfessionalOneGivesZero",
                 "",
                 "[Advanced]\r\nRacer.OverallSpeedFactor=0.90\r\n"
                 "[Beginner]\r\nRacer.OverallSpeedFactor=0.99\r\n",
                 {{Slider::Racer, 90}},
                 {}},
        LoadCase{"FactorFarBelowZeroDoesNotOverflow",
                 "",
                 "[Beginner]\r\nRacer.OverallSpeedFactor=-21474836.48\r\n"
                 "[Intermediate]\r\nRacer.OverallSpeedFactor=-$80000000\r\n",
                 {{Slider::DiffBeginner, 20}, {Slider::DiffIntermediate, 20}},
                 {"error: '-$80000000' is not a valid integer value"}},
        LoadCase{"ClampedOnBothEnds",
                 "[entity35]\r\nmaxspeed=300.0f\r\n[entity13]\r\nspeed=5\r\n",
                 "[Beginner]\r\nRacer.ClassFactor=-0.05\r\nRacer.Glue.spread_ahead=100\r\n",
                 {{Slider::Heli, 250}, {Slider::ClassFactor, 0}, {Slider::SpreadFactor, 100}},
                 {}},
        LoadCase{"ShortFactorsArePaddedOnlyWherePadded",
                 "",
                 "[Beginner]\r\nRacer.SkillSpeedRange=0.1\r\nRacer.ClassFactor=.5\r\n"
                 "Racer.Glue.spread_ahead=1.0\r\n[Advanced]\r\nRacer.OverallSpeedFactor=0.9\r\n",
                 {{Slider::SkillDiff, 10},
                  {Slider::ClassFactor, 5},
                  {Slider::SpreadFactor, 100},
                  {Slider::Racer, 70}},
                 {}},
        LoadCase{
            "SpeedInHexadecimal", "[entity13]\r\nspeed=0x20\r\n", "", {{Slider::Traffic, 32}}, {}},
        LoadCase{"SpeedThatIsNoNumberGivesTheDefaultSilently",
                 "[entity13]\r\nspeed=fast\r\n",
                 "",
                 {},
                 {}},
        LoadCase{"HelicopterSpeedWithoutItsTail",
                 "[entity35]\r\nmaxspeed=230\r\n",
                 "",
                 {{Slider::Heli, 50}},
                 {"error: '' is not a valid integer value"}},
        LoadCase{"HelicopterSpeedWithAShortTail",
                 "[entity35]\r\nmaxspeed=230.0\r\n",
                 "",
                 {{Slider::Heli, 50}},
                 {}},
        // One bad value keeps only its own setting at the initial position; the rest still
        // loads, so saving does not overwrite the game's good values.
        LoadCase{"EachBadValueIsReportedAndSkipped",
                 "",
                 "[Beginner]\r\nRacer.ClassFactor=abc\r\nRacer.SkillSpeedRange=0.12\r\n"
                 "[Advanced]\r\nRacer.OverallSpeedFactor=0,97\r\n"
                 "[Advanced_CopMode]\r\nRacer.OverallSpeedFactor=1.01\r\n",
                 {{Slider::ClassFactor, 20},
                  {Slider::SkillDiff, 12},
                  {Slider::Racer, 70},
                  {Slider::Cop, 101}},
                 {"error: 'abc0' is not a valid integer value",
                  "error: '0,97' is not a valid integer value"}}),
    [](const ::testing::TestParamInfo<LoadCase>& testCase) { return testCase.param.name; });

// Can share its suite name with the table above, since the rows there run under the prefix Files/.
TEST(LoadSettingsTest, MissingFilesGiveTheDefaults) {
  testing::ScratchFolder folder;
  SettingValues settings;
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);
  for (const auto& [slider, position] : kDefaults) {
    EXPECT_EQ(settings.Position(slider), position) << "slider " << static_cast<int>(slider);
  }
  EXPECT_TRUE(notices.shown.empty());
  EXPECT_FALSE(std::filesystem::exists("AI"));  // reading creates nothing
}

struct AttitudeCase {
  const char* name;
  std::string aiRacers;
  // The exact text each list must hold after the load, including the texts that are no attitude
  // words, such as cbxRacer.
  std::string racer, perp, traffic;
};

void PrintTo(const AttitudeCase& c, std::ostream* os) {
  *os << c.name;
}

class LoadAttitudeTest : public ::testing::TestWithParam<AttitudeCase> {};

TEST_P(LoadAttitudeTest, TakesOnlyAttitudeWords) {
  const AttitudeCase& c = GetParam();
  // The second file stays empty because the attitudes are read from the first one alone.
  GameFolder folder(c.aiRacers, "");
  SettingValues settings;
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);
  EXPECT_EQ(settings.Text(AttitudeList::Racer), c.racer);
  EXPECT_EQ(settings.Text(AttitudeList::Perp), c.perp);
  EXPECT_EQ(settings.Text(AttitudeList::Traffic), c.traffic);
}

// The lists read entity2, entity9 and entity13; an attitude in entity3 or entity10 has no effect.
// Words must match in case, so Angry gives cbxRacer, the same as no key at all. Traffic tells the
// two apart: a missing key gives neutralneutral, a word in the wrong case gives cbxTraffic.
INSTANTIATE_TEST_SUITE_P(
    Attitudes, LoadAttitudeTest,
    ::testing::Values(
        AttitudeCase{"Absent", "", "cbxRacer", "cbxPerp", "neutralneutral"},
        AttitudeCase{"StoredWords",
                     "[entity2]\r\nattitude=timid\r\n[entity9]\r\nattitude=aggressive\r\n"
                     "[entity13]\r\nattitude=angry\r\n",
                     "timid", "aggressive", "angry"},
        AttitudeCase{"ComparedWithCase",
                     "[entity2]\r\nattitude=Angry\r\n[entity9]\r\nattitude=NEUTRAL\r\n"
                     "[entity13]\r\nattitude=Timid\r\n",
                     "cbxRacer", "cbxPerp", "cbxTraffic"},
        AttitudeCase{"ReadFromTheFirstEntityOfEachGroup",
                     "[entity3]\r\nattitude=timid\r\n[entity10]\r\nattitude=timid\r\n"
                     "[entity2]\r\nattitude=neutral\r\n",
                     "neutral", "cbxPerp", "neutralneutral"},
        AttitudeCase{"QuotedAndSpacedValuesAreTrimmed",
                     "[entity2]\r\nattitude = \"angry\" \r\n[entity9]\r\nattitude='timid'\r\n",
                     "angry", "timid", "neutralneutral"}),
    [](const ::testing::TestParamInfo<AttitudeCase>& testCase) { return testCase.param.name; });

// Setting a slider to the position it already has must fire nothing. The expected list also fixes
// the order of loading, in which Racer comes before the two differences that are worked out from
// it.
TEST(LoadSettingsTest, ChangedSlidersFireTheirChangeEvent) {
  GameFolder folder("[entity35]\r\nmaxspeed=50.0f\r\n", "");
  SettingValues settings;
  std::vector<Slider> changed;
  // Has to be set before the load, as the events fire while LoadSettings runs.
  settings.onChange = [&](Slider slider) { changed.push_back(slider); };
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);
  // Traffic keeps 10 and the helicopter keeps 50: no event for them.
  EXPECT_EQ(changed,
            (std::vector<Slider>{Slider::SpreadFactor, Slider::LapFactor, Slider::ClassFactor,
                                 Slider::SkillDiff, Slider::Racer, Slider::DiffBeginner,
                                 Slider::DiffIntermediate, Slider::Cop}));
}

TEST(LoadSettingsTest, ReadsTheDemoGameFolder) {
  testing::ScratchFolder folder;
  // Joined to the path at compile time, so RIVALKIT_EXAMPLES_DIR must be a string literal.
  GameFolder::CopyExample(RIVALKIT_EXAMPLES_DIR "/demo-game");
  SettingValues settings;
  RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);
  EXPECT_TRUE(notices.shown.empty());
  EXPECT_EQ(settings.Text(AttitudeList::Racer), "neutral");
  EXPECT_EQ(settings.Text(AttitudeList::Perp), "aggressive");
  EXPECT_EQ(settings.Text(AttitudeList::Traffic), "neutralneutral");
  // Lists all ten sliders instead of building on kDefaults. Traffic at 35 and the differences at
  // 17 and 7 are the ones that depart from the defaults, and so show that the demo files were
  // really read.
  const std::pair<Slider, int32_t> expected[] = {
      {Slider::Traffic, 35},      {Slider::Heli, 230},           {Slider::Racer, 97},
      {Slider::DiffBeginner, 17}, {Slider::DiffIntermediate, 7}, {Slider::Cop, 93},
      {Slider::SkillDiff, 10},    {Slider::ClassFactor, 5},      {Slider::LapFactor, 0},
      {Slider::SpreadFactor, 100}};
  for (const auto& [slider, position] : expected) {
    EXPECT_EQ(settings.Position(slider), position) << "slider " << static_cast<int>(slider);
  }
}

}  // namespace
}  // namespace rivalkit
