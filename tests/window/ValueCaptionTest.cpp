#include "WindowFixture.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::window::Control;

namespace {

struct CaptionCase {
  const char* name;
  Slider slider;
  int32_t position;
  const char* caption;
};

void PrintTo(const CaptionCase& row, std::ostream* out) {
  *out << row.name;
}

class CaptionAfterMove : public WindowTest, public ::testing::WithParamInterface<CaptionCase> {};

// Prefix, one blank, the value and the unit.
TEST_P(CaptionAfterMove, ShowsPrefixValueAndUnit) {
  const CaptionCase& move = GetParam();
  OpenWindow window;
  window.Show();
  window.behaviour.SetPosition(move.slider, move.position);
  EXPECT_EQ(window.Caption(move.slider), move.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Sliders, CaptionAfterMove,
    ::testing::Values(CaptionCase{"TrafficTwoBlanksAndUnit", Slider::Traffic, 35,
                                  "Geschwindigkeit des Gegenverkehrs  35 mp/h"},
                      CaptionCase{"HelicopterAtItsTop", Slider::Heli, 250,
                                  "Maximalgeschwindigkeit des Polizeihubschraubers  250 mp/h"},
                      CaptionCase{"RaceFactor", Slider::Racer, 97,
                                  "Geschwindigkeitsfaktor f\xFCr normale Rennen :  97"},
                      CaptionCase{"CopFactor", Slider::Cop, 88,
                                  "Geschwindigkeitsfaktor \"Sei ein Cop\"-Modus :  88"},
                      CaptionCase{"BeginnerDifference", Slider::DiffBeginner, 17,
                                  "Faktordifferenz zum Anf\xE4ngermodus :  17"},
                      CaptionCase{"IntermediateDifference", Slider::DiffIntermediate, 7,
                                  "Faktordifferenz zum Fortgeschrittenenmodus :  7"},
                      CaptionCase{"SkillSpreadInPercent", Slider::SkillDiff, 10,
                                  "Geschwindigkeitsunterschied zwischen KI-Fahrern :  10 %"},
                      CaptionCase{"ClassFactor", Slider::ClassFactor, 6,
                                  "Geschwindigkeitsfaktor Fahrzeugklassen :  6"},
                      CaptionCase{"LapFactorAtZero", Slider::LapFactor, 0, "Close Lap Factor :  0"},
                      CaptionCase{"SpreadFactorClamped", Slider::SpreadFactor, 140,
                                  "Rundenzeitdifferenzfaktor :  100"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A change rebuilds every caption of its group and none of the other group.
TEST_F(WindowTest, GroupsRebuildTogether) {
  OpenWindow window;
  for (size_t i = 0; i < kSliderDefinitions.size(); ++i) {
    window.view.texts[window::ValueLabelOf(static_cast<Slider>(i))] = "marker";
  }
  window.behaviour.SetPosition(Slider::Heli, 250);
  EXPECT_EQ(window.Caption(Slider::Traffic), "Geschwindigkeit des Gegenverkehrs  35 mp/h");
  EXPECT_EQ(window.Caption(Slider::Racer), "marker");
  window.behaviour.SetPosition(Slider::LapFactor, 3);
  EXPECT_EQ(window.Caption(Slider::SpreadFactor), "Rundenzeitdifferenzfaktor :  100");
  EXPECT_EQ(window.Caption(Slider::Cop), "Geschwindigkeitsfaktor \"Sei ein Cop\"-Modus :  93");
  EXPECT_EQ(window.Caption(Slider::Heli),
            "Maximalgeschwindigkeit des Polizeihubschraubers  250 mp/h");
}

struct AssignmentCase {
  const char* name;
  Slider slider;
  int32_t assigned;
  bool rebuilt;
};

void PrintTo(const AssignmentCase& row, std::ostream* out) {
  *out << row.name;
}

class SliderRule : public WindowTest, public ::testing::WithParamInterface<AssignmentCase> {};

// An assignment fires the change only when the clamped value differs.
TEST_P(SliderRule, AssignmentFiresOnlyOnAChange) {
  const AssignmentCase& assignment = GetParam();
  OpenWindow window;
  window.view.texts[window::ValueLabelOf(assignment.slider)] = "marker";
  window.behaviour.SetPosition(assignment.slider, assignment.assigned);
  EXPECT_EQ(window.Caption(assignment.slider) != "marker", assignment.rebuilt);
}

INSTANTIATE_TEST_SUITE_P(
    Assignments, SliderRule,
    ::testing::Values(AssignmentCase{"SameValue", Slider::Racer, 97, false},
                      AssignmentCase{"ClampsToTheValueItHas", Slider::SpreadFactor, 500, false},
                      AssignmentCase{"NewValue", Slider::Racer, 98, true},
                      AssignmentCase{"ClampsToANewValue", Slider::Cop, 10, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A move by the user fires the change on every notification, even at the end stop.
TEST_F(WindowTest, UserMoveAtTheEndStopStillRebuilds) {
  OpenWindow window;
  window.Show();
  window.behaviour.SetPosition(Slider::Heli, 250);
  window.view.texts[Control::lblTraffic] = "marker";
  window.view.UserMoves(window.behaviour, Control::trbHeli, 251);
  EXPECT_EQ(window.behaviour.Position(Slider::Heli), 250);
  EXPECT_EQ(window.Caption(Slider::Traffic), "Geschwindigkeit des Gegenverkehrs  35 mp/h");
}

// With empty files the helicopter moves to 230, so both speed captions exist before
// the window is shown, although the traffic keeps 10.
TEST(EmptyGameFiles, SpeedCaptionsBuiltDuringLoading) {
  ScratchFolder folder;
  WriteGameFiles("", "");
  OpenWindow window;
  EXPECT_EQ(window.Caption(Slider::Traffic), "Geschwindigkeit des Gegenverkehrs  10 mp/h");
  EXPECT_EQ(window.Caption(Slider::Heli),
            "Maximalgeschwindigkeit des Polizeihubschraubers  230 mp/h");
  EXPECT_EQ(window.view.lists.at(Control::cbxRacer), "cbxRacer");
  EXPECT_EQ(window.view.lists.at(Control::cbxPerp), "cbxPerp");
  EXPECT_EQ(window.view.lists.at(Control::cbxTraffic), "neutralneutral");
}

}  // namespace
