#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameFinder.h"
#include "app/Launch.h"
#include "support/GameFolder.h"
#include "support/ScratchFolder.h"
#include "tuning/GameFiles.h"
#include "tuning/Tuning.h"
#include "window/CommandLine.h"
#include "window/StartFolder.h"

using namespace rivalkit;
using namespace rivalkit::testing;

namespace {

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
  EXPECT_EQ(window::AsksForGameFolder(window::ParseCommandLine(row.arguments), folder.Path()),
            row.asks);
  EXPECT_EQ(window::HoldsPartOfTheGame(folder.Path()), row.partOfTheGame);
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
TEST(OpenGameFolder, ResolvesTheFolderOnce) {
  ScratchFolder folder;
  WriteBytes("hp2/AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes("hp2/AI/racetune.ini", kGoodRacetune);
  std::filesystem::create_directory_symlink("hp2", "linked");
  WriteBytes("file", "");
  std::string error;
  EXPECT_FALSE(window::OpenGameFolder("missing", error));
  EXPECT_NE(error.find("'missing'"), std::string::npos) << error;
  EXPECT_FALSE(window::OpenGameFolder("file", error));
  EXPECT_NE(error.find("'file'"), std::string::npos) << error;
  EXPECT_EQ(window::OpenGameFolder("hp2/./", error), folder.Path() / "hp2");
  EXPECT_EQ(window::OpenGameFolder("linked", error), folder.Path() / "hp2");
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
    const std::optional<std::filesystem::path> opened =
        window::ChooseGameFolder(window::StartDialogs{
            [](const std::vector<window::FoundGame>&) { return window::GameChoice{}; },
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
  window::GameChoice::Kind choice;   // in the list of several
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
  std::vector<window::FoundGame> found;
  for (const char* game : row.found) found.push_back({folder.Path() / game, game});
  auto at = [&](const char* name) {
    return name ? std::optional(folder.Path() / name) : std::nullopt;
  };
  const window::StartDialogs ask{
      [&](const std::vector<window::FoundGame>& games) {
        dialogs.push_back("list of " + std::to_string(games.size()));
        return window::GameChoice{row.choice, row.chosen ? folder.Path() / row.chosen : ""};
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
        EXPECT_EQ(text, window::NoGameFoundText());
        dialogs.push_back("none found");
      },
      [&](const std::filesystem::path& chosen) {
        dialogs.push_back("search below");
        return app::FindGamesBelow(chosen);
      }};
  const std::optional<std::filesystem::path> opened = window::ChooseStartFolder(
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

using Kind = window::GameChoice::Kind;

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
  std::vector<window::FoundGame> found;
  for (const char* game : row.found) found.push_back({folder.Path() / game, game});
  std::string error;
  const std::optional<std::filesystem::path> entered = window::FolderToRestore(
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
