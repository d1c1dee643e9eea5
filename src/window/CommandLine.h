#pragma once

#include <span>
#include <string>
#include <string_view>

namespace rivalkit::window {

// The program reading its command line: the Linux program, which also finds games and
// prints a tuning in a terminal, or Rivalkit.exe, which answers in boxes.
enum class Program { Linux, Exe };

// How the program was asked to start, from its command line (the program's name left
// out). Texts are plain ASCII or, for the folder and the file, as given: bytes on Linux,
// UTF-8 in Rivalkit.exe.
struct CommandLine {
  enum class Action { Run, Help, Version, Restore, ListGames, Export, Apply, Error };
  Action action = Action::Run;
  // The game folder to work on; empty for the folder the program would open.
  std::string gameFolder;
  // Started from the desktop entry: ask for the game folder when the working folder is none.
  bool fromDesktop = false;
  // The window, and what the start asks before it, in English, as after the English flag.
  bool english = false;
  // For Apply: the tuning file, as given.
  std::string tuningFile;
  // For Error: what is wrong, one line in English for a terminal, and the argument it is
  // about, for a box in the window's language.
  std::string error;
  std::string refused;
};

inline constexpr std::string_view kFromDesktopOption = "--from-desktop";
inline constexpr std::string_view kEnglishOption = "--english";
inline constexpr std::string_view kRestoreOption = "--restore";
inline constexpr std::string_view kListGamesOption = "--list-games";
inline constexpr std::string_view kExportOption = "--export";
inline constexpr std::string_view kApplyOption = "--apply";

// "--help" and "--version" win over everything else, so they work whatever else is given.
// Rivalkit.exe knows neither the finder's options nor "--export".
CommandLine ParseCommandLine(std::span<const std::string_view> arguments,
                             Program program = Program::Linux);

std::string HelpText(Program program = Program::Linux);
std::string VersionText();

}  // namespace rivalkit::window
