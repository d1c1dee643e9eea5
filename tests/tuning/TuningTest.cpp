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

}  // namespace
}  // namespace rivalkit
