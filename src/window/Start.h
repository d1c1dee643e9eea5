#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "window/CommandLine.h"
#include "window/Desktop.h"
#include "window/StartFolder.h"

namespace rivalkit::window {

// What a program's start asks of its system: how it tells, where it looks, which dialogs
// it shows and how it makes its window. The Linux program and Rivalkit.exe each give
// their own; the start itself is one (see Start).
class StartSystem {
 public:
  virtual ~StartSystem() = default;

  // Help, the version or a command line refused, told as the program tells (printed, or in
  // a box); the exit status.
  virtual int Tell(const CommandLine& commandLine) = 0;
  // The folder named on the command line, as this system spells paths.
  virtual std::filesystem::path PathOf(const std::string& given) const = 0;
  // A folder named that cannot be opened, told with why; the exit status.
  virtual int RefuseFolder(const std::string& given, const std::string& why) = 0;
  // The folder a start without a folder works on: the working folder at start, resolved;
  // Rivalkit.exe also its own folder when that holds the game (see GameFolderToOpen).
  virtual std::filesystem::path StartedIn(bool forRestore) = 0;
  // Where the last game folder used is kept; empty for nowhere.
  virtual std::filesystem::path SettingsFile() = 0;
  // The games this system knows of, and those below a folder that holds none itself.
  virtual std::vector<FoundGame> FindGames() = 0;
  virtual std::vector<FoundGame> FindGamesBelow(const std::filesystem::path& folder) = 0;
  // A command without the window (--restore, --apply, ...) on the folder it is for, done
  // and told; the exit status.
  struct Command {
    std::optional<std::filesystem::path> named;  // resolved
    std::filesystem::path startedIn;
    std::optional<std::filesystem::path> lastFolder;
  };
  virtual int RunCommand(const CommandLine& commandLine, const Command& command) = 0;
  // Whether the window can be shown (a display is there); when not, told, with the status
  // in refused. named: the folder named, resolved, when one was.
  virtual bool CanShowWindow(const CommandLine& commandLine,
                             const std::optional<std::filesystem::path>& named, int& refused) = 0;
  // The dialogs of the start in a language, the game open now (or used last) marked.
  virtual StartDialogs DialogsIn(WindowLanguage language, const std::filesystem::path& marked) = 0;
  // How "Open another game folder…" chooses, for the windows made from here on.
  virtual void SetGameFolderChooser(GameFolderChooser chooser) = 0;
  // One window on shown's folder in its language, until it ends; its status.
  virtual int RunWindow(const NextWindow& shown) = 0;
  // The window "Open another game folder…" asked for, once the last one ended.
  virtual std::optional<NextWindow> TakeNextWindow() = 0;
};

// The start of both programs: what the command line asks, the game folder (named, found,
// or chosen), the command without a window or the windows one after another. The last game
// folder used is remembered where the start looked for it or it was named or chosen,
// never for a start in a game folder, which finds it there again. The exit status.
int Start(const CommandLine& commandLine, StartSystem& system);

// The game folder a command without the window works on: the one named (or the one game
// below it), else where the window would open. Nothing, with why in error, when several
// games are there to choose from. purpose names the command ("restore").
std::optional<std::filesystem::path> CommandFolder(
    const CommandLine& commandLine, const StartSystem::Command& command,
    const std::function<std::vector<FoundGame>()>& findGames,
    const std::function<std::vector<FoundGame>(const std::filesystem::path&)>& findBelow,
    std::string& error);

// What a command names itself in a text: "restore", "export", "apply the tuning to".
std::string_view CommandPurpose(CommandLine::Action action);

}  // namespace rivalkit::window
