#include "WindowFixture.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::window::Control;

namespace {

struct NameCase {
  Control control;
  std::string name;
};

// Screen readers read each list and slider by its label's caption as shown, from the
// start and after every change of the caption; the flags and the memo have their own.
TEST_F(WindowTest, ControlsCarryTheirLabelsCaptions) {
  OpenWindow window;
  for (const NameCase& row :
       {NameCase{Control::cbxRacer, "Fahrverhalten der Computergegner"},
        NameCase{Control::trbTraffic, "Geschwindigkeit des Gegenverkehrs  35 mp/h"},
        NameCase{Control::SpeedButton2, "English"}, NameCase{Control::memCredits, "Info"}}) {
    EXPECT_EQ(window.view.names.at(row.control), row.name) << row.name;
  }
  // A label reads as its caption shows, also once the caption changes.
  for (const window::ControlDefinition& row : window::ControlTable()) {
    if (!window::ShowsCaption(row.kind)) continue;
    EXPECT_EQ(window.view.names.at(row.id), window::ShownCaption(window.view.texts.at(row.id)))
        << row.name;
  }
  window.view.UserMoves(window.behaviour, Control::trbTraffic, 36);
  EXPECT_EQ(window.view.names.at(Control::trbTraffic),
            "Geschwindigkeit des Gegenverkehrs  36 mp/h");
  window.Show();
  EXPECT_EQ(window.view.names.at(Control::trbRacer),
            "Geschwindigkeitsfaktor f\xFCr normale Rennen :  97");
}

TEST_F(WindowTest, NamesLeaveTheKeyMarksOut) {
  WriteBytes("rivalkit.ini",
             "[English]\r\nstr01=Opponents\r\nstr05=&Racers && cops\r\nstr12=&Factor\r\n");
  OpenWindow window;
  window.behaviour.Click(Control::SpeedButton2);
  EXPECT_EQ(window.view.texts.at(Control::Label1), "&Racers && cops");
  EXPECT_EQ(window.view.names.at(Control::cbxRacer), "Racers & cops");
  EXPECT_EQ(window.view.names.at(Control::trbRacer), "Factor 97");
  EXPECT_EQ(window.view.names.at(Control::Label1), "Racers & cops");
}

}  // namespace
