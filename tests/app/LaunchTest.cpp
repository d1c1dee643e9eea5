#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameFinder.h"
#include "app/LastGameFolder.h"
#include "app/Launch.h"
#include "support/GameFolders.h"
#include "support/ScratchFolder.h"
#include "tuning/GameFiles.h"
#include "tuning/Tuning.h"

using namespace rivalkit;
using namespace rivalkit::testing;
using rivalkit::app::CommandLine;
using Action = rivalkit::app::CommandLine::Action;

namespace {

struct ParseCase {
  const char* name;
  std::vector<std::string_view> arguments;
  Action action;
  std::string gameFolder;
  bool fromDesktop;
  std::string tuningFile = {};
};

void PrintTo(const ParseCase& row, std::ostream* out) {
  *out << row.name;
}

class ParseCommandLine : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLine, Reads) {
  const ParseCase& row = GetParam();
  const CommandLine line = app::ParseCommandLine(row.arguments);
  EXPECT_EQ(line.action, row.action);
  EXPECT_EQ(line.gameFolder, row.gameFolder);
  EXPECT_EQ(line.fromDesktop, row.fromDesktop);
  EXPECT_EQ(line.tuningFile, row.tuningFile);
  EXPECT_EQ(line.error.empty(), row.action != Action::Error) << line.error;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ParseCommandLine,
    ::testing::Values(
        ParseCase{"Nothing", {}, Action::Run, "", false},
        ParseCase{"Folder", {"/games/NFS HP2"}, Action::Run, "/games/NFS HP2", false},
        ParseCase{"FromDesktop", {"--from-desktop"}, Action::Run, "", true},
        ParseCase{"FromDesktopWithFolder", {"--from-desktop", "hp2"}, Action::Run, "hp2", true},
        ParseCase{"Help", {"--help"}, Action::Help, "", false},
        ParseCase{"ShortHelp", {"-h"}, Action::Help, "", false},
        ParseCase{"Version", {"--version"}, Action::Version, "", false},
        ParseCase{"HelpWinsOverVersion", {"--version", "--help"}, Action::Help, "", false},
        ParseCase{"VersionWinsOverAnError", {"--bogus", "--version"}, Action::Version, "", false},
        ParseCase{"UnknownOption", {"--bogus"}, Action::Error, "", false},
        ParseCase{"TwoFolders", {"a", "b"}, Action::Error, "a", false},
        ParseCase{"DashIsAFolder", {"-"}, Action::Run, "-", false},
        ParseCase{"FolderAfterDoubleDash", {"--", "--help"}, Action::Run, "--help", false},
        ParseCase{"Restore", {"--restore"}, Action::Restore, "", false},
        ParseCase{"RestoreAFolder", {"--restore", "hp2"}, Action::Restore, "hp2", false},
        ParseCase{"HelpWinsOverRestore", {"--restore", "--help"}, Action::Help, "", false},
        ParseCase{"Export", {"--export"}, Action::Export, "", false},
        ParseCase{"ExportAFolder", {"--export", "hp2"}, Action::Export, "hp2", false},
        ParseCase{"Apply", {"--apply", "calm.tuning"}, Action::Apply, "", false, "calm.tuning"},
        ParseCase{"ApplyToAFolder",
                  {"--apply", "calm.tuning", "hp2"},
                  Action::Apply,
                  "hp2",
                  false,
                  "calm.tuning"},
        ParseCase{"ApplyWithoutATuning", {"--apply"}, Action::Error, "", false},
        ParseCase{"ApplyToTwoFolders", {"--apply", "t", "a", "b"}, Action::Error, "a", false, "t"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LaunchTexts, VersionNamesTheVersions) {
  EXPECT_EQ(app::VersionText(), "Rivalkit 1.20\nfile version 1.1.2.22, product version 1.0.2.0\n");
}

TEST(LaunchTexts, HelpNamesEveryOption) {
  const std::string help = app::HelpText();
  for (std::string_view option : {"GAME_FOLDER", "--help", "--version", "--from-desktop"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

struct AskCase {
  const char* name;
  std::vector<std::string_view> arguments;
  bool gameFiles;
  bool asks;
  bool partOfTheGame = false;  // only AI/AIRacers.ini here
};

void PrintTo(const AskCase& row, std::ostream* out) {
  *out << row.name;
}

class AsksForGameFolder : public ::testing::TestWithParam<AskCase> {};

// A start without a folder outside a game folder looks for one, from the menu or not.
TEST_P(AsksForGameFolder, Decides) {
  const AskCase& row = GetParam();
  ScratchFolder folder;
  if (row.gameFiles) {
    WriteBytes("AI/AIRacers.ini", kGoodAiRacers);
    WriteBytes("AI/racetune.ini", kGoodRacetune);
  }
  if (row.partOfTheGame) WriteBytes("AI/AIRacers.ini", kGoodAiRacers);
  EXPECT_EQ(app::AsksForGameFolder(app::ParseCommandLine(row.arguments), folder.Path()), row.asks);
  EXPECT_EQ(app::HoldsPartOfTheGame(folder.Path()), row.partOfTheGame);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, AsksForGameFolder,
    ::testing::Values(AskCase{"DesktopOutsideAGameFolder", {"--from-desktop"}, false, true},
                      AskCase{"DesktopInsideAGameFolder", {"--from-desktop"}, true, false},
                      AskCase{"DesktopWithAFolder", {"--from-desktop", "x"}, false, false},
                      AskCase{"TerminalOutsideAGameFolder", {}, false, true},
                      AskCase{"TerminalInsideAGameFolder", {}, true, false},
                      AskCase{"DesktopAskingForHelp", {"--from-desktop", "--help"}, false, false},
                      AskCase{"TerminalInPartOfAGameFolder", {}, false, false, true},
                      AskCase{
                          "DesktopInPartOfAGameFolder", {"--from-desktop"}, false, false, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --restore: the game files back from the kept copy; without a copy or outside a game
// folder it says so, with status 2, and changes nothing.
TEST(RestoreFromTerminal, PutsBackWhatIsKept) {
  ScratchFolder folder;
  const app::RestoreReport outside = app::RestoreFromTerminal(folder.Path(), "elsewhere");
  EXPECT_EQ(outside.status, 2);
  EXPECT_EQ(outside.text,
            "'elsewhere' is no game folder: it lacks AI/AIRacers.ini or AI/racetune.ini.");

  WriteBytes("AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes("AI/racetune.ini", kGoodRacetune);
  const app::RestoreReport nothing = app::RestoreFromTerminal(folder.Path(), "");
  EXPECT_EQ(nothing.status, 2);
  EXPECT_NE(nothing.text.find("No copy of the game files is kept in the current folder"),
            std::string::npos)
      << nothing.text;
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kGoodAiRacers);

  // One copy without its partner is no set to trust.
  WriteBytes("AI/Before Rivalkit/AIRacers.ini", "[entity2]\r\nattitude=timid\r\n");
  const app::RestoreReport half = app::RestoreFromTerminal(folder.Path(), "hp2");
  EXPECT_EQ(half.status, 2);
  EXPECT_EQ(half.text,
            "The kept game files are not whole: AI/Before Rivalkit/racetune.ini is missing. "
            "Rivalkit puts the game files back only from a whole, checked set; nothing was "
            "changed.");
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kGoodAiRacers);

  WriteBytes("AI/Before Rivalkit/racetune.ini", kGoodRacetune);
  const app::RestoreReport restored = app::RestoreFromTerminal(folder.Path(), "hp2");
  EXPECT_EQ(restored.status, 0);
  EXPECT_EQ(restored.text,
            "The game files in 'hp2' are back as they were before Rivalkit first changed them.");
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), "[entity2]\r\nattitude=timid\r\n");
  EXPECT_EQ(ReadBytes("AI/racetune.ini"), kGoodRacetune);
}

// Values that did not load (a "maxspeed" without ".0f", a factor "abc") keep the window's
// initial values, which are no values of the game's: --export leaves them out, and the
// differences computed from them, naming each with exit 1; --apply computes no key from
// them that the tuning does not set, names what it kept, with exit 1.
TEST(TerminalModes, LeaveOutWhatDidNotLoad) {
  ScratchFolder folder;
  WriteBytes("AI/AIRacers.ini", "[entity2]\r\nattitude=neutral\r\n[entity35]\r\nmaxspeed=230\r\n");
  const std::string racetune =
      "[Beginner]\r\nRacer.OverallSpeedFactor=0.80\r\n"
      "[Intermediate]\r\nRacer.OverallSpeedFactor=0.90\r\n"
      "[Advanced]\r\nRacer.OverallSpeedFactor=abc\r\n"
      "[Advanced_CopMode]\r\nRacer.OverallSpeedFactor=0.93\r\n";
  WriteBytes("AI/racetune.ini", racetune);

  const app::TerminalReport exported = app::ExportFromTerminal(folder.Path(), "");
  EXPECT_EQ(exported.status, 1);
  for (const char* name : {"helicopter_top_speed", "race_speed_factor", "beginner_difference",
                           "intermediate_difference"}) {
    EXPECT_EQ(exported.out.find(std::string("\n") + name + " = "), std::string::npos) << name;
    EXPECT_NE(exported.err.find(std::string("left out of the tuning: ") + name), std::string::npos)
        << exported.err;
  }
  EXPECT_NE(exported.out.find("# race_speed_factor is left out: .\\AI\\racetune.ini [Advanced] "
                              "Racer.OverallSpeedFactor holds \"abc\", which is no value\n"),
            std::string::npos)
      << exported.out;
  EXPECT_NE(exported.out.find("\ncop_mode_speed_factor = 93\n"), std::string::npos);
  // What is left out reads back as a tuning that sets nothing of it.
  EXPECT_TRUE(ReadTuning(exported.out).tuning);

  const app::TerminalReport applied =
      app::ApplyFromTerminal("beginner_difference = 10\n", folder.Path(), "");
  EXPECT_EQ(applied.status, 1) << applied.err;
  EXPECT_NE(applied.err.find("not written: [Beginner] Racer.OverallSpeedFactor"), std::string::npos)
      << applied.err;
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Beginner", "Racer.OverallSpeedFactor"), "0.80");

  // A tuning that sets the value that did not load and a difference: both keys written; the
  // other level's difference, computed from the invented factor, still keeps its key.
  const app::TerminalReport mended = app::ApplyFromTerminal(
      "race_speed_factor = 100\nbeginner_difference = 10\n", folder.Path(), "");
  EXPECT_EQ(mended.status, 1) << mended.err;
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Beginner", "Racer.OverallSpeedFactor"), "0.90");
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Advanced", "Racer.OverallSpeedFactor"), "1.00");
  EXPECT_EQ(ReadKey(".\\AI\\racetune.ini", "Intermediate", "Racer.OverallSpeedFactor"), "0.90");
  EXPECT_NE(mended.err.find("not written: [Intermediate] Racer.OverallSpeedFactor"),
            std::string::npos)
      << mended.err;
}

// A game file too large to read ends --export and --apply with status 2 and its name and
// size in words; nothing is read into memory or written.
TEST(TerminalModes, NameAGameFileTooLargeToRead) {
  ScratchFolder folder;
  WriteBytes("AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes("AI/racetune.ini", kGoodRacetune);
  std::filesystem::resize_file("AI/racetune.ini", uintmax_t{300} << 20);
  const std::string named =
      ".\\AI\\racetune.ini is 300 MB, larger than a game file can be (256 MB at most). Rivalkit "
      "neither reads nor changes it; put the game's own file back in its place.";
  const app::TerminalReport exported = app::ExportFromTerminal(folder.Path(), "");
  EXPECT_EQ(exported.status, 2);
  EXPECT_EQ(exported.err, named + "\n");
  const app::TerminalReport applied =
      app::ApplyFromTerminal("helicopter_top_speed = 99\n", folder.Path(), "");
  EXPECT_EQ(applied.status, 2) << applied.err;
  EXPECT_EQ(applied.err, named + "; nothing was changed\n");
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kGoodAiRacers);
  EXPECT_FALSE(std::filesystem::exists("AI/Before Rivalkit"));
}

// The folder is resolved to a full path free of links, taken from the working folder at
// that moment, which it never changes; a folder that is not there is named.
TEST(OpenGameFolder, ResolvesTheFolderOnce) {
  ScratchFolder folder;
  WriteBytes("hp2/AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes("hp2/AI/racetune.ini", kGoodRacetune);
  std::filesystem::create_directory_symlink("hp2", "linked");
  WriteBytes("file", "");
  std::string error;
  EXPECT_FALSE(app::OpenGameFolder("missing", error));
  EXPECT_NE(error.find("'missing'"), std::string::npos) << error;
  EXPECT_FALSE(app::OpenGameFolder("file", error));
  EXPECT_NE(error.find("'file'"), std::string::npos) << error;
  EXPECT_EQ(app::OpenGameFolder("hp2/./", error), folder.Path() / "hp2");
  EXPECT_EQ(app::OpenGameFolder("linked", error), folder.Path() / "hp2");
  EXPECT_EQ(std::filesystem::current_path(), folder.Path());
}

// From the desktop, a folder without the game files is named to the player, who may
// choose again; a game folder or giving up ends the asking.
TEST(ChooseGameFolder, AsksAgainUntilAGameFolderOrTheEnd) {
  struct Case {
    const char* name;
    std::vector<const char*> choices;  // folders in turn; nullptr: cancelled
    std::vector<bool> answers;         // to "choose again?", in turn
    std::vector<const char*> named;    // the file the box says is missing, in turn
    bool inGameFolder;                 // hp2 chosen at the end
  };
  const Case cases[] = {
      {"GameFolderAtOnce", {"hp2"}, {}, {}, true},
      {"CancelledAtOnce", {nullptr}, {}, {}, false},
      {"EmptyThenGame", {"empty", "hp2"}, {true}, {"AIRacers.ini und AI/racetune.ini"}, true},
      {"OnlyRacetuneThenGiveUp", {"half"}, {false}, {"fehlt AI/AIRacers.ini."}, false},
      {"MissingThenCancelled", {"missing", nullptr}, {true}, {"fehlen AI/AIRacers.ini"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    WriteBytes("hp2/AI/AIRacers.ini", kGoodAiRacers);
    WriteBytes("hp2/AI/racetune.ini", kGoodRacetune);
    WriteBytes("half/AI/racetune.ini", kGoodRacetune);
    std::filesystem::create_directory("empty");
    size_t chosen = 0;
    std::vector<std::string> shown;
    const std::optional<std::filesystem::path> opened = app::ChooseGameFolder(
        app::StartDialogs{[](const std::vector<app::FoundGame>&) { return app::GameChoice{}; },
                          [&]() -> std::optional<std::filesystem::path> {
                            EXPECT_LT(chosen, c.choices.size());
                            if (chosen >= c.choices.size()) return std::nullopt;
                            const char* choice = c.choices[chosen++];
                            if (!choice) return std::nullopt;
                            return folder.Path() / choice;
                          },
                          [&](const std::string& text) {
                            shown.push_back(text);
                            return shown.size() <= c.answers.size() && c.answers[shown.size() - 1];
                          }});
    EXPECT_EQ(chosen, c.choices.size());
    ASSERT_EQ(shown.size(), c.named.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_NE(shown[i].find(c.named[i]), std::string::npos) << shown[i];
      // The box names the folder it speaks of.
      EXPECT_EQ(shown[i].find((folder.Path() / c.choices[i]).string()), 0u) << shown[i];
      EXPECT_NE(shown[i].find("Einen anderen Ordner w\xE4hlen?"), std::string::npos) << shown[i];
    }
    EXPECT_EQ(opened, c.inGameFolder ? std::optional(folder.Path() / "hp2") : std::nullopt);
  }
}

// The start from the menu: the folder remembered while it holds the game, else the one
// found, else the player's choice among several or in the folder dialog.
struct StartCase {
  const char* name;
  const char* remembered;            // nullptr: none
  std::vector<const char*> found;    // the games found
  app::GameChoice::Kind choice;      // in the list of several
  const char* chosen;                // in the list, or in the folder dialog; nullptr: cancelled
  std::vector<std::string> dialogs;  // what was shown, in order
  const char* openedIn;              // nullptr: gave up
};

void PrintTo(const StartCase& row, std::ostream* out) {
  *out << row.name;
}

class StartInAGameFolder : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartInAGameFolder, Decides) {
  const StartCase& row = GetParam();
  ScratchFolder folder;
  for (const char* game : {"wine", "steam", "bottles"}) {
    WriteBytes(folder.Path() / game / "AI/AIRacers.ini", kGoodAiRacers);
    WriteBytes(folder.Path() / game / "AI/racetune.ini", kGoodRacetune);
  }
  std::filesystem::create_directory("nothing");
  WriteBytes(folder.Path() / "above/prefix/drive_c/Games/NFS HP2/AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes(folder.Path() / "above/prefix/drive_c/Games/NFS HP2/AI/racetune.ini", kGoodRacetune);
  for (const char* game : {"two/a", "two/b"}) {
    WriteBytes(folder.Path() / game / "AI/AIRacers.ini", kGoodAiRacers);
    WriteBytes(folder.Path() / game / "AI/racetune.ini", kGoodRacetune);
  }
  std::vector<std::string> dialogs;
  std::vector<app::FoundGame> found;
  for (const char* game : row.found) found.push_back({folder.Path() / game, game});
  auto at = [&](const char* name) {
    return name ? std::optional(folder.Path() / name) : std::nullopt;
  };
  const app::StartDialogs ask{
      [&](const std::vector<app::FoundGame>& games) {
        dialogs.push_back("list of " + std::to_string(games.size()));
        return app::GameChoice{row.choice, row.chosen ? folder.Path() / row.chosen : ""};
      },
      [&]() -> std::optional<std::filesystem::path> {
        dialogs.push_back("folder dialog");
        // The second time the player gives up.
        if (std::count(dialogs.begin(), dialogs.end(), "folder dialog") > 1) return std::nullopt;
        return at(row.chosen);
      },
      [&](const std::string&) {
        dialogs.push_back("choose again");
        return true;
      },
      [&](const std::string& text) {
        EXPECT_EQ(text, app::NoGameFoundText());
        dialogs.push_back("none found");
      },
      [&](const std::filesystem::path& chosen) {
        dialogs.push_back("search below");
        return app::FindGamesBelow(chosen);
      }};
  const std::optional<std::filesystem::path> opened = app::ChooseStartFolder(
      at(row.remembered),
      [&] {
        dialogs.push_back("search");
        return found;
      },
      ask);
  EXPECT_EQ(dialogs, row.dialogs);
  EXPECT_EQ(opened, at(row.openedIn));
  EXPECT_EQ(std::filesystem::current_path(), folder.Path());
}

using Kind = app::GameChoice::Kind;

INSTANTIATE_TEST_SUITE_P(
    Starts, StartInAGameFolder,
    ::testing::Values(
        StartCase{"Remembered", "steam", {"wine"}, Kind::Cancel, nullptr, {}, "steam"},
        StartCase{"RememberedGoneOneFound",
                  "nothing",
                  {"wine"},
                  Kind::Cancel,
                  nullptr,
                  {"search"},
                  "wine"},
        StartCase{"SeveralOneChosen",
                  nullptr,
                  {"wine", "steam", "bottles"},
                  Kind::Game,
                  "bottles",
                  {"search", "list of 3"},
                  "bottles"},
        StartCase{"SeveralThenAnotherFolder",
                  nullptr,
                  {"wine", "steam"},
                  Kind::AnotherFolder,
                  "steam",
                  {"search", "list of 2", "folder dialog"},
                  "steam"},
        StartCase{"SeveralCancelled",
                  nullptr,
                  {"wine", "steam"},
                  Kind::Cancel,
                  nullptr,
                  {"search", "list of 2"},
                  nullptr},
        StartCase{"NoneFoundTheDialog",
                  nullptr,
                  {},
                  Kind::Cancel,
                  "wine",
                  {"search", "none found", "folder dialog"},
                  "wine"},
        StartCase{"NoneFoundAWrongFolderThenGiveUp",
                  nullptr,
                  {},
                  Kind::Cancel,
                  "nothing",
                  {"search", "none found", "folder dialog", "search below", "choose again",
                   "folder dialog"},
                  nullptr},
        // A folder above the game: the one game below it is taken.
        StartCase{"NoneFoundAFolderAboveOneGame",
                  nullptr,
                  {},
                  Kind::Cancel,
                  "above",
                  {"search", "none found", "folder dialog", "search below"},
                  "above/prefix/drive_c/Games/NFS HP2"},
        // A folder above several: they are offered in the list (where this player picks
        // something that is no game, and then gives up in the folder dialog).
        StartCase{
            "NoneFoundAFolderAboveSeveral",
            nullptr,
            {},
            Kind::Game,
            "two",
            {"search", "none found", "folder dialog", "search below", "list of 2", "folder dialog"},
            nullptr}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The last game folder is remembered in a plain settings file; a missing or damaged one
// is none.
TEST(LastGameFolder, RememberedInThePlayersSettings) {
  ScratchFolder folder;
  EXPECT_EQ(app::SettingsFile("/xdg", "/home/jo"), "/xdg/rivalkit/rivalkit.conf");
  EXPECT_EQ(app::SettingsFile(nullptr, "/home/jo"), "/home/jo/.config/rivalkit/rivalkit.conf");
  EXPECT_EQ(app::SettingsFile("relative", "/home/jo"), "/home/jo/.config/rivalkit/rivalkit.conf");
  const std::filesystem::path settings = folder.Path() / "config/rivalkit/rivalkit.conf";
  EXPECT_EQ(app::LastGameFolder(settings), std::nullopt);
  WriteBytes(settings, "\x00\xFF garbage [Start\nLastGameFolder=relative/path\n");
  EXPECT_EQ(app::LastGameFolder(settings), std::nullopt);
  WriteBytes(settings, "# mine\n[Other]\nkey=1\n");
  ASSERT_TRUE(app::RememberGameFolder(settings, "games/NFS HP2/"));
  EXPECT_EQ(app::LastGameFolder(settings), (folder.Path() / "games/NFS HP2/").lexically_normal());
  EXPECT_NE(ReadBytes(settings).find("# mine\n[Other]\nkey=1\n"), std::string::npos);
}

struct InstalledCase {
  const char* programFolder;
  const char* languageFile;
};

TEST(InstalledLanguageFile, LiesUnderShareBesideBin) {
  for (const InstalledCase& row :
       {InstalledCase{"/usr/bin", "/usr/share/rivalkit/rivalkit.ini"},
        InstalledCase{"/home/player/.local/bin/",
                      "/home/player/.local/share/rivalkit/rivalkit.ini"},
        InstalledCase{"/opt/rivalkit/./bin", "/opt/rivalkit/share/rivalkit/rivalkit.ini"}}) {
    EXPECT_EQ(app::InstalledLanguageFile(row.programFolder),
              std::filesystem::path(row.languageFile))
        << row.programFolder;
  }
}

}  // namespace

namespace {

// "--restore" without a folder goes where the window would open without asking: here
// when this folder holds the game or a set, else the last folder, else the one game
// found; several found are named instead.
struct RestoreFolderCase {
  const char* name;
  const char* here;        // what the working folder holds: "game", "set" or nothing
  const char* remembered;  // nullptr: none
  std::vector<const char*> found;
  bool entered;
  const char* endsIn;  // the working folder afterwards, relative to the scratch folder
};

void PrintTo(const RestoreFolderCase& row, std::ostream* out) {
  *out << row.name;
}

class FolderToRestore : public ::testing::TestWithParam<RestoreFolderCase> {};

TEST_P(FolderToRestore, GoesWhereTheWindowWould) {
  const RestoreFolderCase& row = GetParam();
  ScratchFolder folder;
  for (const char* game : {"wine", "steam"}) {
    WriteBytes(folder.Path() / game / "AI/AIRacers.ini", kGoodAiRacers);
    WriteBytes(folder.Path() / game / "AI/racetune.ini", kGoodRacetune);
  }
  std::filesystem::create_directory("here");
  if (std::string_view(row.here) == "game") {
    WriteBytes("here/AI/AIRacers.ini", kGoodAiRacers);
    WriteBytes("here/AI/racetune.ini", kGoodRacetune);
  } else if (std::string_view(row.here) == "set") {
    WriteBytes("here/AI/Before Rivalkit/AIRacers.ini", kGoodAiRacers);
    WriteBytes("here/AI/Before Rivalkit/racetune.ini", kGoodRacetune);
  }
  std::vector<app::FoundGame> found;
  for (const char* game : row.found) found.push_back({folder.Path() / game, game});
  std::string error;
  const std::optional<std::filesystem::path> entered = app::FolderToRestore(
      folder.Path() / "here",
      row.remembered ? std::optional(folder.Path() / row.remembered) : std::nullopt,
      [&] { return found; }, error);
  EXPECT_EQ(entered.has_value(), row.entered) << error;
  if (entered) {
    EXPECT_EQ(*entered, folder.Path() / row.endsIn);
  }
  EXPECT_EQ(std::filesystem::current_path(), folder.Path());
  if (!row.entered) {
    EXPECT_NE(error.find((folder.Path() / "steam").string()), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Restores, FolderToRestore,
    ::testing::Values(RestoreFolderCase{"HereAGame", "game", "steam", {"wine"}, true, "here"},
                      RestoreFolderCase{"HereASetWithoutTheGame", "set", "steam", {}, true, "here"},
                      RestoreFolderCase{"TheLastFolder", "", "steam", {"wine"}, true, "steam"},
                      RestoreFolderCase{"TheLastGoneOneFound", "", "gone", {"wine"}, true, "wine"},
                      RestoreFolderCase{
                          "SeveralFound", "", nullptr, {"wine", "steam"}, false, "here"},
                      RestoreFolderCase{"NoneFound", "", nullptr, {}, true, "here"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
