// Every choice the player makes takes effect, nothing else changes, and the context menu
// leads back: to the values the window opened with, to the game's standard values, and
// to the game's files as they were before Rivalkit first changed them.
#include <filesystem>

#include "WindowFixture.h"
#include "platform/Windows1252.h"
#include "support/GameFolder.h"
#include "tuning/FactorText.h"
#include "tuning/GameFiles.h"
#include "window/texts/KeptSetTexts.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::window::Control;
using rivalkit::window::MenuCommand;

namespace {

namespace fs = std::filesystem;

// The demo folder, where every key the window manages is present.
class DemoWindowTest : public ::testing::Test {
 protected:
  DemoWindowTest() {
    GameFolder::CopyExample(RIVALKIT_SOURCE_DIR "/examples/demo-game");
    aiRacers_ = ReadBytes(kAiRacersFile);
    racetune_ = ReadBytes(kRacetuneFile);
  }
  bool GameFilesAsBefore() const {
    return ReadBytes(kAiRacersFile) == aiRacers_ && ReadBytes(kRacetuneFile) == racetune_;
  }

  ScratchFolder folder_;
  std::string aiRacers_;
  std::string racetune_;
};

TEST_F(DemoWindowTest, OpeningAndClosingChangesNothing) {
  OpenWindow window;
  window.Show();
  EXPECT_TRUE(window.behaviour.FormClose());
  EXPECT_TRUE(GameFilesAsBefore());
  EXPECT_FALSE(fs::exists("AI/Before Rivalkit"));
}

// The list shows the first opponent's attitude; picking that word again sets every
// opponent's, and a slider moved back to where it was is written where the file differs.
TEST_F(DemoWindowTest, ASettingTouchedIsWrittenEvenWhenItShowsTheSame) {
  {
    ProfileFile file{WorkingFolder(), std::string(kAiRacersPath)};
    file.WriteString("entity17", "attitude", "aggressive");
    file.WriteString("entity13", "speed", "80 ; km/h");
    file.UpdateFile();
  }
  OpenWindow window;
  window.Show();
  const std::string shown = window.view.lists.at(Control::cbxRacer);
  ASSERT_NE(shown, "aggressive");
  const int32_t traffic = window.behaviour.Position(Slider::Traffic);
  window.view.UserSets(window.behaviour, AttitudeList::Racer, shown);
  window.view.UserSets(window.behaviour, Slider::Traffic, traffic + 1);
  window.view.UserSets(window.behaviour, Slider::Traffic, traffic);
  EXPECT_TRUE(window.behaviour.FormClose());
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity17", "attitude"), shown);
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity13", "speed"), std::to_string(traffic));
}

TEST_F(DemoWindowTest, ValuesAtOpeningUndoEveryChoice) {
  OpenWindow window;
  window.Show();
  const int32_t racer = window.behaviour.Position(Slider::Racer);
  window.view.UserSets(window.behaviour, Slider::Racer, racer + 5);
  window.view.UserSets(window.behaviour, AttitudeList::Traffic, "timid");
  window.behaviour.ContextMenuChoice(MenuCommand::ValuesAtOpening);
  EXPECT_EQ(window.behaviour.Position(Slider::Racer), racer);
  EXPECT_NE(window.view.lists.at(Control::cbxTraffic), "timid");
  EXPECT_TRUE(window.behaviour.FormClose());
  EXPECT_TRUE(GameFilesAsBefore());
}

TEST_F(DemoWindowTest, StandardValuesAreSetAsThePlayerWould) {
  OpenWindow window;
  window.Show();
  window.behaviour.ContextMenuChoice(MenuCommand::StandardValues);
  EXPECT_EQ(window.Caption(Slider::Racer), "Geschwindigkeitsfaktor f\xFCr normale Rennen :  97");
  EXPECT_EQ(window.view.lists.at(Control::cbxPerp), "neutral");
  EXPECT_TRUE(window.behaviour.FormClose());
  const std::pair<const char*, const char*> racetune[] = {
      {"Advanced", "Racer.OverallSpeedFactor"},
      {"Beginner", "Racer.OverallSpeedFactor"},
      {"Intermediate", "Racer.OverallSpeedFactor"},
      {"Advanced_CopMode", "Racer.OverallSpeedFactor"},
      {"Beginner_CopMode", "Racer.SkillSpeedRange"},
      {"Advanced", "Racer.ClassFactor"},
      {"Intermediate", "Racer.Glue.spread_behind"},
      {"Beginner", "Racer.Glue.close_lap_factor"}};
  const char* expected[] = {"0.97", "0.80", "0.90", "0.93", "0.10", "0.05", "1.00", "0.00"};
  for (size_t i = 0; i < std::size(racetune); ++i) {
    const std::string stored =
        ReadKey(".\\AI\\racetune.ini", racetune[i].first, racetune[i].second);
    // A text that already means the value stays as the game wrote it.
    EXPECT_EQ(FactorTextMeaning(stored), FactorTextMeaning(expected[i]))
        << racetune[i].first << " " << racetune[i].second << ": " << stored;
  }
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity35", "maxspeed"), "230.0f");
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity13", "speed"), "35");
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity33", "attitude"), "neutral");
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity40", "attitude"), "neutral");
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity13", "attitude"), "neutralneutral");
}

// The last entry names the game folder the window edits, in full, in the window's
// language, and shows it in the file manager.
TEST_F(DemoWindowTest, NamesAndOpensTheGameFolder) {
  WriteBytes("rivalkit.ini", ReadBytes(fs::path(RIVALKIT_SOURCE_DIR) / "resources/rivalkit.ini"));
  OpenWindow window;
  window.Show();
  const std::filesystem::path here = std::filesystem::current_path();
  for (const auto& [flag, text] :
       {std::pair{Control::SpeedButton1, std::string("Spielordner \xF6"
                                                     "ffnen:")},
        std::pair{Control::SpeedButton2, std::string("Open the game folder:")}}) {
    if (flag == Control::SpeedButton2) window.behaviour.SpeedButton1Click(flag);
    const auto entries = window.behaviour.ContextMenu();
    ASSERT_EQ(entries.size(), std::size(window::kMenuCommands));
    EXPECT_EQ(entries.back().text, text);
    EXPECT_EQ(entries.back().folder, here);
    EXPECT_TRUE(entries.back().enabled);
    // After a line, which the command for another game folder leads.
    const auto& before = entries[entries.size() - 2];
    EXPECT_EQ(before.command, MenuCommand::OpenAnotherGameFolder);
    EXPECT_TRUE(before.startsAGroup);
    EXPECT_FALSE(entries.back().startsAGroup);
  }
  window.view.calls.clear();
  window.behaviour.ContextMenuChoice(MenuCommand::OpenGameFolder);
  EXPECT_EQ(window.view.calls, std::vector<std::string>{"open folder " + here.string()});
}

TEST_F(DemoWindowTest, GameFilesAsBeforeRivalkitAfterAConfirmation) {
  {
    OpenWindow window;
    window.Show();
    const auto entries = window.behaviour.ContextMenu();
    ASSERT_EQ(entries.size(), std::size(window::kMenuCommands));
    EXPECT_EQ(entries[0].text,
              "Werte beim \xD6"
              "ffnen des Fensters");
    EXPECT_TRUE(entries[0].enabled);
    EXPECT_TRUE(entries[1].enabled);
    // Nothing kept yet: nothing to go back to.
    EXPECT_FALSE(entries[2].enabled);
    window.view.UserSets(window.behaviour, Slider::Heli, 111);
    EXPECT_TRUE(window.behaviour.FormClose());
  }
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity35", "maxspeed"), "111.0f");
  const std::string changed = ReadBytes(kAiRacersFile);

  OpenWindow window;
  window.Show();
  ASSERT_TRUE(window.behaviour.ContextMenu()[2].enabled);
  window.view.answerYes = false;
  window.behaviour.ContextMenuChoice(MenuCommand::KeptSet);
  EXPECT_EQ(ReadBytes(kAiRacersFile), changed);
  EXPECT_EQ(window.behaviour.Position(Slider::Heli), 111);

  window.view.answerYes = true;
  window.behaviour.ContextMenuChoice(MenuCommand::KeptSet);
  EXPECT_TRUE(GameFilesAsBefore());
  EXPECT_NE(window.behaviour.Position(Slider::Heli), 111);
  const std::string question =
      "ask Zur\xFC"
      "ck zu den Spieldateien: AIRacers.ini und racetune.ini werden auf den Stand "
      "vor der ersten \xC4nderung durch Rivalkit zur\xFC"
      "ckgesetzt. Fortfahren?";
  EXPECT_EQ(window.view.calls, (std::vector<std::string>{question, question}));
  EXPECT_TRUE(window.behaviour.FormClose());
  EXPECT_TRUE(GameFilesAsBefore());
}

// Another game folder: this one is saved as a close saves it, then the window opens on the
// folder chosen; giving up, or a save the player stays for, keeps the window here.
TEST_F(DemoWindowTest, AnotherGameFolderOpensOnceThisOneIsSaved) {
  OpenWindow window;
  window.Show();
  window.view.UserSets(window.behaviour, Slider::Heli, 111);
  window.view.calls.clear();
  window.behaviour.ContextMenuChoice(MenuCommand::OpenAnotherGameFolder);
  EXPECT_EQ(window.view.calls, std::vector<std::string>{"choose another game folder"});
  EXPECT_TRUE(GameFilesAsBefore());

  window.view.anotherGameFolder = "/games/other";
  window.view.calls.clear();
  window.behaviour.ContextMenuChoice(MenuCommand::OpenAnotherGameFolder);
  EXPECT_EQ(window.view.calls, (std::vector<std::string>{"choose another game folder",
                                                         "open window on /games/other"}));
  EXPECT_EQ(ReadKey(".\\AI\\AIRacers.ini", "entity35", "maxspeed"), "111.0f");
}

// After the English flag the list, the dialog and the new window are English too.
TEST_F(DemoWindowTest, AnotherGameFolderKeepsTheWindowsLanguage) {
  WriteBytes("rivalkit.ini", ReadBytes(fs::path(RIVALKIT_SOURCE_DIR) / "resources/rivalkit.ini"));
  OpenWindow window;
  window.Show();
  window.behaviour.SpeedButton1Click(Control::SpeedButton2);
  window.view.anotherGameFolder = "/games/other";
  window.view.calls.clear();
  window.behaviour.ContextMenuChoice(MenuCommand::OpenAnotherGameFolder);
  EXPECT_EQ(window.view.calls,
            (std::vector<std::string>{"choose another game folder in English",
                                      "open window on /games/other in English"}));
}

TEST_F(DemoWindowTest, TheMenuSpeaksTheWindowsLanguage) {
  WriteBytes("rivalkit.ini", ReadBytes(fs::path(RIVALKIT_SOURCE_DIR) / "resources/rivalkit.ini"));
  OpenWindow window;
  window.Show();
  window.behaviour.SpeedButton1Click(Control::SpeedButton2);
  const auto entries = window.behaviour.ContextMenu();
  EXPECT_EQ(entries[0].text, "Values as when the window opened");
  EXPECT_EQ(entries[1].text, "The game's standard values");
  EXPECT_EQ(entries[2].text, "Game files as before Rivalkit's first change\x85");
}

}  // namespace

namespace {

RestoreResult Result(RestoreOutcome outcome) {
  RestoreResult result;
  result.outcome = outcome;
  return result;
}

// Both programs end going back from a command line with one status for each outcome.
TEST(RestoreExitStatus, IsTheSameForBothPrograms) {
  using rivalkit::window::RestoreExitStatus;
  const std::pair<RestoreOutcome, int> rows[] = {
      {RestoreOutcome::Restored, 0},          {RestoreOutcome::Failed, 1},
      {RestoreOutcome::NotAGameFolder, 2},    {RestoreOutcome::NothingKept, 2},
      {RestoreOutcome::KeptSetPlaceTaken, 2}, {RestoreOutcome::Damaged, 2},
  };
  for (const auto& [outcome, status] : rows) {
    EXPECT_EQ(RestoreExitStatus(outcome), status) << static_cast<int>(outcome);
  }
}

// "Rivalkit.exe --restore" tells its result in a box, German and English.
TEST(RestoreResultBox, TellsEachOutcome) {
  using rivalkit::window::RestoreResultBox;
  const auto restored = RestoreResultBox(Result(RestoreOutcome::Restored));
  EXPECT_EQ(restored.caption, "Rivalkit");
  EXPECT_NE(restored.text.find("The game files are back as they were before Rivalkit first"),
            std::string::npos);
  const auto nothing = RestoreResultBox(Result(RestoreOutcome::NothingKept));
  EXPECT_EQ(nothing.caption, "Fehler / Error");
  EXPECT_NE(nothing.text.find("No copy of the game files is kept (" +
                              rivalkit::window::ShownCopyPath() + ")"),
            std::string::npos);
  EXPECT_EQ(RestoreResultBox(Result(RestoreOutcome::NotAGameFolder)).text,
            std::string(rivalkit::window::kNotInGameFolder));
  RestoreResult failed = Result(RestoreOutcome::Failed);
  failed.failure.kind = rivalkit::Failure::Kind::WriteRefused;
  failed.failure.text = "Unable to write to .\\AI\\AIRacers.ini";
  EXPECT_EQ(RestoreResultBox(failed).text, "Unable to write to .\\AI\\AIRacers.ini.");
  // With the cause the system gave, in both languages.
  failed.failure.refusal = WriteRefusal::HeldByAnotherProgram;
  failed.failure.place = "AI/AIRacers.ini";
  const std::string at = rivalkit::PathText(failed.failure.place);
  EXPECT_EQ(RestoreResultBox(failed).text,
            "Unable to write to .\\AI\\AIRacers.ini.\n\nEin anderes Programm h\xE4lt " + at +
                " ge\xF6"
                "ffnet, vielleicht das Spiel: Schlie\xDF"
                "en Sie es.\n\nAnother program holds " +
                at + " open, perhaps the game: close it.");
  RestoreResult other = Result(RestoreOutcome::OtherGame);
  other.keptAt = "/home/p/.local/state/rivalkit/Before Rivalkit.0123456789abcdef";
  other.otherGame = "/games/hp2/AI";
  EXPECT_EQ(rivalkit::window::RestoreProblemText(other, rivalkit::window::WindowLanguage::English),
            "The game files kept in " + rivalkit::PathText(other.keptAt) +
                " belong to the game in " + rivalkit::PathText("/games/hp2/AI") +
                ", not to this one; Rivalkit puts nothing back from them, and nothing was "
                "changed. Open that game to go back there.");
  EXPECT_EQ(rivalkit::window::RestoreExitStatus(RestoreOutcome::OtherGame), 2);
  RestoreResult damaged = Result(RestoreOutcome::Damaged);
  damaged.file = "racetune.ini";
  damaged.problem = CopyProblem::Empty;
  const std::string path = rivalkit::window::ShownCopyPath("racetune.ini");
  EXPECT_EQ(RestoreResultBox(damaged).text,
            "Die aufbewahrten Spieldateien sind nicht vollst\xE4ndig: " + path +
                " ist leer. Rivalkit setzt die Spieldateien nur aus einem vollst\xE4ndigen, "
                "gepr\xFC"
                "ften Satz zur\xFC"
                "ck; es wurde nichts ge\xE4ndert.\n\nThe kept game files are not whole: " +
                path +
                " is empty. Rivalkit puts the game files back only from a whole, checked set; "
                "nothing was changed.");
}

}  // namespace

namespace {

class KeptSetWindowTest : public DemoWindowTest {
 protected:
  // A save that changes AIRacers.ini, which keeps the set first.
  void SaveAChange() {
    OpenWindow window;
    window.Show();
    window.view.UserSets(window.behaviour, Slider::Heli, 111);
    ASSERT_TRUE(window.behaviour.FormClose());
  }
};

// A set that fails its check is told about, in the window's language, before anything
// is asked, and no game file changes.
TEST_F(KeptSetWindowTest, ADamagedSetIsNamedAndNothingIsAsked) {
  SaveAChange();
  const std::string changed = ReadBytes(kAiRacersFile);
  WriteBytes("AI/Before Rivalkit/racetune.ini", "");
  WriteBytes("rivalkit.ini", ReadBytes(fs::path(RIVALKIT_SOURCE_DIR) / "resources/rivalkit.ini"));
  OpenWindow window;
  window.Show();
  window.behaviour.SpeedButton1Click(Control::SpeedButton2);
  ASSERT_TRUE(window.behaviour.ContextMenu()[2].enabled);
  window.view.answerYes = true;
  window.behaviour.ContextMenuChoice(MenuCommand::KeptSet);
  EXPECT_EQ(
      window.view.calls,
      (std::vector<std::string>{ErrorBox(
          "The kept game files are not whole: " + rivalkit::window::ShownCopyPath("racetune.ini") +
          " is empty. Rivalkit puts the game files back only from a whole, checked set; "
          "nothing was changed.")}));
  EXPECT_EQ(ReadBytes(kAiRacersFile), changed);
}

// A game file gone while the window is open: going back brings it back, and the window
// shows the kept values.
TEST_F(KeptSetWindowTest, AGameFileGoneComesBack) {
  SaveAChange();
  OpenWindow window;
  window.Show();
  fs::remove(kAiRacersFile);
  window.view.answerYes = true;
  window.behaviour.ContextMenuChoice(MenuCommand::KeptSet);
  EXPECT_TRUE(GameFilesAsBefore());
  EXPECT_NE(window.behaviour.Position(Slider::Heli), 111);
}

}  // namespace
