#include <gtest/gtest.h>

#include <string>

#include "tuning/SettingValues.h"
#include "tuning/Tuning.h"

namespace rivalkit {
namespace {

TEST(TuningTest, WrittenAndReadBackGivesTheSameValues) {
  SettingValues settings;
  settings.SetText(AttitudeList::Racer, "aggressive");
  settings.SetText(AttitudeList::Perp, "timid");
  settings.SetText(AttitudeList::Traffic, "neutralneutral");
  int32_t position = 0;
  for (const SliderDefinition& slider : kSliderDefinitions) {
    settings.SetPosition(slider.slider, slider.minimum + (++position % 5));
  }
  const std::string text = WriteTuning(settings, "1.20");
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "# Rivalkit 1.20 tuning for Need for Speed: Hot Pursuit 2");
  const TuningRead read = ReadTuning(text);
  ASSERT_TRUE(read.tuning);
  SettingValues again;
  PlayerChoices choices = PlayerChoices::None();
  ApplyTuning(*read.tuning, again, choices);
  for (const SliderDefinition& slider : kSliderDefinitions) {
    EXPECT_EQ(again.Position(slider.slider), settings.Position(slider.slider));
    EXPECT_TRUE(choices.AnySet({slider.slider}));
  }
  for (const AttitudeListDefinition& list : kAttitudeListDefinitions) {
    EXPECT_EQ(again.Text(list.list), settings.Text(list.list));
    EXPECT_TRUE(choices.IsSet(list.list));
  }
  EXPECT_TRUE(read.tuning->unknownNames.empty());
}

// A list that shows no attitude word is left out, so that the tuning is one to read.
TEST(TuningTest, LeavesOutAListOfNoAttitudeWord) {
  SettingValues settings;
  settings.SetText(AttitudeList::Traffic, "timid");
  const std::string text = WriteTuning(settings, "1.20");
  EXPECT_NE(text.find("# opponents_attitude is left out: it holds no attitude word\n"),
            std::string::npos);
  EXPECT_EQ(text.find("cbxRacer"), std::string::npos);
  const TuningRead read = ReadTuning(text);
  ASSERT_TRUE(read.tuning);
  EXPECT_FALSE(read.tuning->texts[static_cast<size_t>(AttitudeList::Racer)]);
  EXPECT_EQ(read.tuning->texts[static_cast<size_t>(AttitudeList::Traffic)], "timid");
}

// A tuning may name a few settings; the rest stay as they are and are no choice.
TEST(TuningTest, SetsOnlyWhatItNames) {
  const TuningRead read = ReadTuning(
      "\xEF\xBB\xBF# calmer traffic\r\n\r\n  traffic_speed =  20 \r\n; a comment\r\n"
      "traffic_attitude=timid\r\nwind_strength = 3\r\nfuture.name = x\r\nwind_strength2 = 1\n");
  ASSERT_TRUE(read.tuning);
  SettingValues settings;
  settings.SetPosition(Slider::Heli, 230);
  PlayerChoices choices = PlayerChoices::None();
  ApplyTuning(*read.tuning, settings, choices);
  EXPECT_EQ(settings.Position(Slider::Traffic), 20);
  EXPECT_EQ(settings.Text(AttitudeList::Traffic), "timid");
  EXPECT_EQ(settings.Position(Slider::Heli), 230);
  EXPECT_FALSE(choices.AnySet({Slider::Heli}));
  EXPECT_FALSE(choices.IsSet(AttitudeList::Racer));
  EXPECT_EQ(read.tuning->unknownNames,
            (std::vector<std::string>{"wind_strength", "future.name", "wind_strength2"}));
}

struct DamagedCase {
  const char* name;
  std::string text;
  TuningProblem::Kind kind;
  size_t line;
  std::string problem;
};

class DamagedTuningTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedTuningTest, IsRefusedWholeNamingTheLine) {
  const DamagedCase& c = GetParam();
  const TuningRead read = ReadTuning(c.text);
  EXPECT_FALSE(read.tuning);
  EXPECT_EQ(read.problem.kind, c.kind);
  EXPECT_EQ(read.problem.line, c.line);
  EXPECT_EQ(TuningProblemText(read.problem), c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTuningTest,
    ::testing::Values(
        DamagedCase{"TooLarge", std::string(kMaxTuningBytes + 1, '#'),
                    TuningProblem::Kind::TooLarge, 0, "the tuning is larger than 64 KB"},
        DamagedCase{"NoEquals", "# x\ntraffic_speed 20\n", TuningProblem::Kind::Malformed, 2,
                    "line 2 is no 'name = value' of plain ASCII"},
        DamagedCase{"NoValue", "traffic_speed =\n", TuningProblem::Kind::Malformed, 1,
                    "line 1 is no 'name = value' of plain ASCII"},
        DamagedCase{"NotAscii", "traffic_attitude = t\xC3\xAFmid\n", TuningProblem::Kind::Malformed,
                    1, "line 1 is no 'name = value' of plain ASCII"},
        DamagedCase{"ControlCharacter", "traffic_speed = 2\x01\n", TuningProblem::Kind::Malformed,
                    1, "line 1 is no 'name = value' of plain ASCII"},
        DamagedCase{"NameWithBlank", "traffic speed = 20\n", TuningProblem::Kind::Malformed, 1,
                    "line 1 is no 'name = value' of plain ASCII"},
        DamagedCase{"NamedTwice", "traffic_speed = 20\ntraffic_speed = 30\n",
                    TuningProblem::Kind::NamedTwice, 2, "line 2 gives traffic_speed a second time"},
        DamagedCase{"UnknownAttitude", "\n\nopponents_attitude = Aggressive\n",
                    TuningProblem::Kind::UnknownAttitude, 3,
                    "line 3: opponents_attitude takes one of aggressive, angry, neutral, "
                    "neutralneutral, timid"},
        DamagedCase{"Fraction", "race_speed_factor = 0.97\n", TuningProblem::Kind::NotANumber, 1,
                    "line 1: race_speed_factor takes a whole number from 70 to 120"},
        DamagedCase{"TwoSigns", "class_factor = +-5\n", TuningProblem::Kind::NotANumber, 1,
                    "line 1: class_factor takes a whole number from 0 to 20"},
        DamagedCase{"BelowRange", "helicopter_top_speed = 49\n", TuningProblem::Kind::OutOfRange, 1,
                    "line 1: helicopter_top_speed takes a whole number from 50 to 250"},
        DamagedCase{"AboveRange", "spread_factor = 101\n", TuningProblem::Kind::OutOfRange, 1,
                    "line 1: spread_factor takes a whole number from 0 to 100"},
        DamagedCase{"Huge", "traffic_speed = 99999999999999999999999\n",
                    TuningProblem::Kind::OutOfRange, 1,
                    "line 1: traffic_speed takes a whole number from 10 to 200"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace rivalkit
