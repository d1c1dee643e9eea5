#include "WindowFixture.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::window::Control;
using rivalkit::window::TextColour;

namespace {

// A click hands the link to the desktop; the mail link comes from the hidden
// lblMailLink, not from the address shown.
TEST_F(WindowTest, MailClickOpensTheMailLink) {
  OpenWindow window;
  window.behaviour.lblMailClick();
  window.behaviour.lblURLClick();
  EXPECT_EQ(window.view.calls, (std::vector<std::string>{"open mailto:rivalkit@example.org",
                                                         "open http://example.org"}));
  EXPECT_EQ(window.view.texts.at(Control::lblMail), "rivalkit@example.org");
}

TEST_F(WindowTest, MailLinkFollowsItsOwnCaption) {
  OpenWindow window;
  window.view.texts[Control::lblMailLink] = "mailto:other@example.org";
  window.behaviour.lblMailClick();
  EXPECT_EQ(window.view.calls, std::vector<std::string>{"open mailto:other@example.org"});
}

// The partner address turns red under the mouse and blue again when it leaves.
TEST_F(WindowTest, PartnerLinkColourFollowsTheMouse) {
  OpenWindow window;
  EXPECT_EQ(window.view.colours.at(Control::lblURL), TextColour::Link);
  window.behaviour.lblURLMouseEnter();
  EXPECT_EQ(window.view.colours.at(Control::lblURL), TextColour::LinkHover);
  window.behaviour.lblURLMouseLeave();
  EXPECT_EQ(window.view.colours.at(Control::lblURL), TextColour::Link);
  EXPECT_TRUE(window::DefinitionOf(Control::lblURL).hidden);
  EXPECT_TRUE(window::DefinitionOf(Control::lblSpecialInfo).hidden);
}

// Clicks and the mouse go by the control's row: the flags switch the language, the two
// links open, and only the partner address follows the mouse; other controls do nothing.
TEST_F(WindowTest, ClicksAndHoverGoByTheTable) {
  OpenWindow window;
  for (Control control : {Control::lblMail, Control::lblURL, Control::Label4, Control::lblMailLink,
                          Control::txtProgInfo, Control::trbRacer}) {
    window.behaviour.Click(control);
  }
  EXPECT_EQ(window.view.calls, (std::vector<std::string>{"open mailto:rivalkit@example.org",
                                                         "open http://example.org"}));
  window.behaviour.MouseEnter(Control::lblMail);
  EXPECT_EQ(window.view.colours.at(Control::lblMail), TextColour::Link);
  window.behaviour.MouseEnter(Control::lblURL);
  EXPECT_EQ(window.view.colours.at(Control::lblURL), TextColour::LinkHover);
  window.behaviour.MouseLeave(Control::Label4);
  EXPECT_EQ(window.view.colours.at(Control::lblURL), TextColour::LinkHover);
  window.behaviour.MouseLeave(Control::lblURL);
  EXPECT_EQ(window.view.colours.at(Control::lblURL), TextColour::Link);
}

TEST_F(WindowTest, FlagClickSwitchesTheLanguage) {
  WriteBytes("rivalkit.ini", "[English]\r\nstr01=Opponents\r\n");
  OpenWindow window;
  window.behaviour.Click(Control::SpeedButton2);
  EXPECT_EQ(window.view.tabs.at(Control::tabAttitude), "Opponents");
}

}  // namespace
