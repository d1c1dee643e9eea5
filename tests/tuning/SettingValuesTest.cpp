#include <gtest/gtest.h>

#include <vector>

#include "tuning/SettingValues.h"

namespace rivalkit {
namespace {

TEST(SettingValuesTest, StartsFromTheInitialPositionsAndTexts) {
  SettingValues settings;
  const std::pair<Slider, int32_t> initial[] = {
      {Slider::Traffic, 10},     {Slider::Heli, 50},         {Slider::Racer, 70},
      {Slider::Cop, 120},        {Slider::DiffBeginner, 20}, {Slider::DiffIntermediate, 20},
      {Slider::SkillDiff, 20},   {Slider::ClassFactor, 20},  {Slider::LapFactor, 70},
      {Slider::SpreadFactor, 70}};
  for (const auto& [slider, position] : initial) {
    EXPECT_EQ(settings.Position(slider), position) << "slider " << static_cast<int>(slider);
  }
  EXPECT_EQ(settings.Text(AttitudeList::Racer), "cbxRacer");
  EXPECT_EQ(settings.Text(AttitudeList::Perp), "cbxPerp");
  EXPECT_EQ(settings.Text(AttitudeList::Traffic), "cbxTraffic");
}

struct AssignCase {
  const char* name;
  Slider slider;
  int32_t assigned;
  int32_t expected;
  bool fires;
};

void PrintTo(const AssignCase& c, std::ostream* os) {
  *os << c.name;
}

class SliderRuleTest : public ::testing::TestWithParam<AssignCase> {};

TEST_P(SliderRuleTest, ClampsAndFiresOnlyOnChange) {
  const AssignCase& c = GetParam();
  SettingValues settings;
  std::vector<Slider> fired;
  settings.onChange = [&](Slider slider) { fired.push_back(slider); };
  settings.SetPosition(c.slider, c.assigned);
  EXPECT_EQ(settings.Position(c.slider), c.expected);
  EXPECT_EQ(fired, c.fires ? std::vector<Slider>{c.slider} : std::vector<Slider>{});
}

INSTANTIATE_TEST_SUITE_P(
    Assignments, SliderRuleTest,
    ::testing::Values(AssignCase{"InRange", Slider::Heli, 230, 230, true},
                      AssignCase{"AboveMaximum", Slider::Heli, 300, 250, true},
                      AssignCase{"BelowMinimumToCurrent", Slider::Heli, 23, 50, false},
                      AssignCase{"SameValue", Slider::Traffic, 10, 10, false},
                      AssignCase{"AboveMaximumToCurrent", Slider::Cop, 975, 120, false},
                      AssignCase{"Lowest32Bit", Slider::ClassFactor, INT32_MIN, 0, true},
                      AssignCase{"Highest32Bit", Slider::Traffic, INT32_MAX, 200, true},
                      AssignCase{"Negative", Slider::LapFactor, -5, 0, true}),
    [](const ::testing::TestParamInfo<AssignCase>& testCase) { return testCase.param.name; });

TEST(SettingValuesTest, ListsTakeAnyText) {
  SettingValues settings;
  settings.SetText(AttitudeList::Traffic, "timid ");
  EXPECT_EQ(settings.Text(AttitudeList::Traffic), "timid ");
}

}  // namespace
}  // namespace rivalkit
