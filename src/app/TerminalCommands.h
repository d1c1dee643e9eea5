#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tuning/Tuning.h"
#include "window/CommandLine.h"
#include "window/StartFolder.h"

namespace rivalkit::app {

// "--restore" in gameFolder (resolved at start; see window::OpenGameFolder): what to print, and
// the exit status (0 restored, 2 no game folder or nothing kept, 1 a file that cannot be
// written). given: the folder as the command line named it, empty for the working folder;
// the texts name it so.
struct RestoreReport {
  int status;
  std::string text;  // one line; on standard error unless the status is 0
};
RestoreReport RestoreFromTerminal(const std::filesystem::path& gameFolder,
                                  const std::string& given);

// What "--export" and "--apply" print and their exit status: 0 done, 1 the save was
// refused (the cause named), 2 a bad tuning or no game folder, with nothing written.
struct TerminalReport {
  int status = 0;
  std::string out;  // for standard output
  std::string err;  // for standard error, one line a message
};

// Why a tuning was refused, for a terminal: "line 3: traffic_speed takes a whole number
// from 10 to 200". Plain ASCII.
std::string TuningProblemText(const TuningProblem& problem);

// A tuning file given on the command line: its bytes, at most a tuning's size; or
// nothing, with why it cannot be read in error.
std::optional<std::string> ReadTuningFromTerminal(const std::filesystem::path& path,
                                                  std::string& error);

// "--export" in gameFolder: its tuning, changing nothing. given as for a restore.
TerminalReport ExportFromTerminal(const std::filesystem::path& gameFolder,
                                  const std::string& given);
// "--apply": the tuning's values set as a player would set them, then saved, the game's
// files kept first.
TerminalReport ApplyFromTerminal(std::string_view tuning, const std::filesystem::path& gameFolder,
                                 const std::string& given);

// A terminal command ("--list-games", "--export", "--apply", "--restore") on the game
// folder named (resolved at start), or, without one, where the window would open from
// startedIn. tuning: the bytes of "--apply"'s tuning file, read where it was named.
struct TerminalStart {
  std::optional<std::filesystem::path> named;
  std::filesystem::path startedIn;
  std::optional<std::filesystem::path> lastFolder;
  std::function<std::vector<window::FoundGame>()> findGames;
  std::string searchedPlaces;  // where findGames looks, for "--list-games" finding none
  // The games below a named folder that holds none itself (a prefix, a Steam library).
  std::function<std::vector<window::FoundGame>(const std::filesystem::path&)> findBelow = {};
};
TerminalReport RunTerminalCommand(const window::CommandLine& commandLine,
                                  const TerminalStart& start, std::string_view tuning);

}  // namespace rivalkit::app
