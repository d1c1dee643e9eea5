// The one start of both programs, over a system that records what it is asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/GameFolder.h"
#include "support/ScratchFolder.h"
#include "window/LastGameFolder.h"
#include "window/Start.h"

namespace rivalkit::window {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;
using testing::WriteBytes;

using testing::LayOutGameAt;

// A system whose answers a test sets, and which writes down each thing it is asked.
class RecordingSystem : public StartSystem {
 public:
  int Tell(const CommandLine&) override {
    calls.push_back("tell");
    return 7;
  }
  fs::path PathOf(const std::string& given) const override { return given; }
  int RefuseFolder(const std::string& given, const std::string&) override {
    calls.push_back("refuse " + given);
    return 2;
  }
  fs::path StartedIn(bool) override { return startedIn; }
  fs::path SettingsFile() override { return settings; }
  std::vector<FoundGame> FindGames() override {
    calls.push_back("find");
    return found;
  }
  std::vector<FoundGame> FindGamesBelow(const fs::path&) override { return below; }
  int RunCommand(const CommandLine&, const Command& command) override {
    calls.push_back("command in " + command.startedIn.filename().string());
    return 3;
  }
  bool CanShowWindow(const CommandLine&, const std::optional<fs::path>&, int& refused) override {
    refused = 4;
    return display;
  }
  StartDialogs DialogsIn(WindowLanguage language, const fs::path&) override {
    return StartDialogs{
        [this](const std::vector<FoundGame>&) {
          calls.push_back("list");
          return GameChoice{};
        },
        [this]() -> std::optional<fs::path> {
          calls.push_back("folder dialog");
          return std::nullopt;
        },
        [this](const std::string&) {
          calls.push_back("choose again?");
          return false;
        },
        [this](const std::string&) { calls.push_back("told none found"); },
        [this](const fs::path& folder) { return FindGamesBelow(folder); }, language};
  }
  void SetGameFolderChooser(GameFolderChooser) override {}
  int RunWindow(const NextWindow& shown) override {
    calls.push_back("window on " + shown.folder.filename().string() +
                    (shown.language == WindowLanguage::English ? " in English" : ""));
    return 0;
  }
  std::optional<NextWindow> TakeNextWindow() override {
    std::optional<NextWindow> taken = std::move(next);
    next.reset();
    return taken;
  }

  fs::path startedIn;
  fs::path settings;
  std::vector<FoundGame> found;
  std::vector<FoundGame> below;
  bool display = true;
  std::optional<NextWindow> next;
  std::vector<std::string> calls;
};

CommandLine Line(CommandLine::Action action, std::string folder = {}, bool english = false) {
  CommandLine line;
  line.action = action;
  line.gameFolder = std::move(folder);
  line.english = english;
  return line;
}

TEST(Start, DoesWhatTheCommandLineAsks) {
  ScratchFolder scratch;
  LayOutGameAt(scratch.Path() / "game");
  LayOutGameAt(scratch.Path() / "other");
  fs::create_directories(scratch.Path() / "empty");
  using Action = CommandLine::Action;
  struct Row {
    const char* name;
    CommandLine line;
    const char* startedIn;
    std::vector<const char*> found;
    bool display;
    int status;
    std::vector<std::string> calls;
    const char* remembered;  // the last game folder afterwards, or nothing
  };
  const Row rows[] = {
      {"Help", Line(Action::Help), "game", {}, true, 7, {"tell"}, nullptr},
      {"FolderNotThere", Line(Action::Run, "/nonexistent/x"), "game", {}, true, 2,
       {"refuse /nonexistent/x"}, nullptr},
      {"Command", Line(Action::Restore), "game", {}, true, 3, {"command in game"}, nullptr},
      {"InTheGameFolder", Line(Action::Run), "game", {}, true, 0, {"window on game"}, nullptr},
      {"InEnglish", Line(Action::Run, {}, true), "game", {}, true, 0,
       {"window on game in English"}, nullptr},
      {"NoDisplay", Line(Action::Run), "game", {}, false, 4, {}, nullptr},
      {"OneFound", Line(Action::Run), "empty", {"other"}, true, 0, {"find", "window on other"},
       "other"},
      {"NoneFound", Line(Action::Run), "empty", {}, true, 0,
       {"find", "told none found", "folder dialog"}, nullptr},
      {"TwoFound", Line(Action::Run), "empty", {"game", "other"}, true, 0,
       {"find", "list"}, nullptr},  // the player cancels the list
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingSystem system;
    system.startedIn = scratch.Path() / row.startedIn;
    system.settings = scratch.Path() / (std::string(row.name) + ".conf");
    for (const char* game : row.found) system.found.push_back({scratch.Path() / game, "here"});
    system.display = row.display;
    EXPECT_EQ(Start(row.line, system), row.status);
    EXPECT_EQ(system.calls, row.calls);
    const std::optional<fs::path> last = LastGameFolder(system.settings);
    if (row.remembered) {
      ASSERT_TRUE(last);
      EXPECT_EQ(last->filename(), row.remembered);
    } else {
      EXPECT_FALSE(last) << *last;
    }
  }
}

// A folder named above the game opens the one below it; the next window the player asks
// for opens in the same start, in its language, and is remembered.
TEST(Start, OpensTheGameBelowAndTheNextWindow) {
  ScratchFolder scratch;
  LayOutGameAt(scratch.Path() / "library/game");
  LayOutGameAt(scratch.Path() / "other");
  RecordingSystem system;
  system.settings = scratch.Path() / "rivalkit.conf";
  system.below = {{scratch.Path() / "library/game", "below"}};
  system.next = NextWindow{scratch.Path() / "other", WindowLanguage::English};
  CommandLine line = Line(CommandLine::Action::Run, (scratch.Path() / "library").string());
  EXPECT_EQ(Start(line, system), 0);
  EXPECT_EQ(system.calls,
            (std::vector<std::string>{"window on game", "window on other in English"}));
  EXPECT_EQ(LastGameFolder(system.settings), scratch.Path() / "other");
}

}  // namespace
}  // namespace rivalkit::window
