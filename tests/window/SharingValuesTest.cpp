// The values shared as a tuning from the context menu: copied and saved as they are shown,
// pasted, opened or dropped as the player would set them, written only at close, and a
// tuning that is refused named in a box, changing nothing.
#include <filesystem>
#include <optional>

#include "WindowFixture.h"
#include "support/GameFolder.h"
#include "tuning/GameFiles.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::window::MenuCommand;

namespace {

class SharingValuesTest : public ::testing::Test {
 protected:
  SharingValuesTest() {
    GameFolder::CopyExample(RIVALKIT_SOURCE_DIR "/examples/demo-game");
    aiRacers_ = ReadBytes(kAiRacersFile);
    racetune_ = ReadBytes(kRacetuneFile);
    window_.emplace();
    window_->Show();
    window_->view.calls.clear();
  }
  bool GameFilesAsBefore() const {
    return ReadBytes(kAiRacersFile) == aiRacers_ && ReadBytes(kRacetuneFile) == racetune_;
  }

  ScratchFolder folder_;
  std::string aiRacers_;
  std::string racetune_;
  // Made once the folder is there, as the program starts in a game folder.
  std::optional<OpenWindow> window_;
};

TEST_F(SharingValuesTest, CopyPutsTheValuesShownOnTheClipboard) {
  window_->view.UserSets(window_->behaviour, Slider::Heli, 111);
  window_->behaviour.ContextMenuChoice(MenuCommand::CopyValues);
  ASSERT_TRUE(window_->view.clipboard);
  const std::string& text = *window_->view.clipboard;
  EXPECT_EQ(text.rfind("# Rivalkit 1.20 tuning", 0), 0u);
  EXPECT_NE(text.find("\nhelicopter_top_speed = 111\n"), std::string::npos);
  EXPECT_NE(text.find("\nopponents_attitude = neutral\n"), std::string::npos);
  EXPECT_NE(text.find("\ntraffic_speed = 35\n"), std::string::npos);
}

// A clipboard another program holds all along: the copy is told as not made.
TEST_F(SharingValuesTest, ACopyTheClipboardRefusesIsTold) {
  window_->view.clipboardHeld = true;
  window_->behaviour.ContextMenuChoice(MenuCommand::CopyValues);
  ASSERT_EQ(window_->view.calls.size(), 2u);
  EXPECT_EQ(window_->view.calls[1],
            "message Werte: Ein anderes Programm h\xE4lt die Zwischenablage; die Werte sind "
            "nicht kopiert. Versuchen Sie es gleich noch einmal.");
  EXPECT_FALSE(window_->view.clipboard);
}

TEST_F(SharingValuesTest, PastedValuesAreChoicesWrittenAtClose) {
  window_->view.clipboard = "traffic_speed = 120\ntraffic_attitude = timid\nwind = 3\n";
  window_->behaviour.ContextMenuChoice(MenuCommand::PasteValues);
  EXPECT_EQ(window_->behaviour.Position(Slider::Traffic), 120);
  EXPECT_EQ(window_->behaviour.Text(AttitudeList::Traffic), "timid");
  // Names it does not know are named in one notice.
  EXPECT_EQ(window_->view.calls,
            (std::vector<std::string>{"paste",
                                      "message Werte: \xDC"
                                      "bergangen, was Rivalkit nicht kennt: wind"}));
  EXPECT_TRUE(GameFilesAsBefore());
  EXPECT_TRUE(window_->behaviour.FormClose());
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity13", "speed"), "120");
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity13", "attitude"), "timid");
  // What the tuning did not name keeps the game's text.
  EXPECT_EQ(ReadBytes(kRacetuneFile), racetune_);
}

TEST_F(SharingValuesTest, ARefusedTuningChangesNothing) {
  const int32_t heli = window_->behaviour.Position(Slider::Heli);
  window_->view.clipboard = "# shared\ntraffic_speed = 40\nhelicopter_top_speed = 900\n";
  window_->behaviour.ContextMenuChoice(MenuCommand::PasteValues);
  EXPECT_EQ(window_->view.calls.back(),
            "message Werte: Zeile 3: helicopter_top_speed nimmt eine ganze Zahl von 50 bis 250; "
            "es wurde nichts ge\xE4ndert.");
  EXPECT_EQ(window_->behaviour.Position(Slider::Traffic), 35);
  EXPECT_EQ(window_->behaviour.Position(Slider::Heli), heli);
  EXPECT_TRUE(window_->behaviour.FormClose());
  EXPECT_TRUE(GameFilesAsBefore());
}

TEST_F(SharingValuesTest, SavedAndOpenedAsAFile) {
  window_->view.UserSets(window_->behaviour, Slider::Racer, 110);
  window_->view.chosenFile = std::filesystem::current_path() / "mine.tuning";
  window_->behaviour.ContextMenuChoice(MenuCommand::SaveValuesAs);
  EXPECT_NE(ReadBytes("mine.tuning").find("\nrace_speed_factor = 110\n"), std::string::npos);
  window_->view.UserSets(window_->behaviour, Slider::Racer, 80);
  window_->behaviour.ContextMenuChoice(MenuCommand::OpenValues);
  EXPECT_EQ(window_->behaviour.Position(Slider::Racer), 110);
  EXPECT_EQ(window_->view.calls, (std::vector<std::string>{"save as Werte speichern unter",
                                                           "open file Werte \xF6"
                                                           "ffnen"}));
  // Cancelled dialogs do nothing.
  window_->view.chosenFile.reset();
  window_->behaviour.ContextMenuChoice(MenuCommand::OpenValues);
  window_->behaviour.ContextMenuChoice(MenuCommand::SaveValuesAs);
  EXPECT_EQ(window_->view.calls.size(), 4u);
}

// Saving values never writes over a game file or into the kept set: only the game file
// writer writes those.
TEST_F(SharingValuesTest, NeverSavedOverTheGamesFiles) {
  std::filesystem::create_directory("AI/Before Rivalkit");
  for (const char* file : {"AI/AIRacers.ini", "AI/racetune.ini", "AI/Before Rivalkit/x.tuning"}) {
    window_->view.chosenFile = std::filesystem::current_path() / file;
    window_->behaviour.ContextMenuChoice(MenuCommand::SaveValuesAs);
    EXPECT_EQ(window_->view.calls.back().rfind("message Werte: Die Werte lie\xDF"
                                               "en sich nicht in ",
                                               0),
              0u)
        << file;
  }
  EXPECT_TRUE(GameFilesAsBefore());
  EXPECT_FALSE(std::filesystem::exists("AI/Before Rivalkit/x.tuning"));
}

TEST_F(SharingValuesTest, ADroppedFileOpensOrIsNamed) {
  WriteBytes("fast.tuning", "helicopter_top_speed = 250\n");
  window_->behaviour.OpenTuningFile("fast.tuning");
  EXPECT_EQ(window_->behaviour.Position(Slider::Heli), 250);
  window_->behaviour.OpenTuningFile("AI");
  EXPECT_EQ(window_->view.calls.back(),
            "message Werte: AI ist keine Datei, aus der sich Werte lesen lassen.");
  WriteBytes("big.tuning", std::string(70000, '#'));
  window_->behaviour.OpenTuningFile("big.tuning");
  EXPECT_EQ(window_->view.calls.back(),
            "message Werte: Die Werte sind gr\xF6\xDF"
            "er als 64 KB; es wurde nichts ge\xE4ndert.");
  EXPECT_TRUE(window_->behaviour.FormClose());
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity35", "maxspeed"), "250.0f");
}

}  // namespace
