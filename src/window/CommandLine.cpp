#include "window/CommandLine.h"

#include "platform/GameFileWriter.h"
#include "window/Version.h"

namespace rivalkit::window {

namespace {

// For a box, whose lines the system wraps: one line a use or an option.
std::string ExeHelpText() {
  return "Rivalkit.exe [GAME_FOLDER]\n"
         "Rivalkit.exe --restore [GAME_FOLDER]\n"
         "Rivalkit.exe --apply TUNING_FILE [GAME_FOLDER]\n"
         "\n"
         "Changes how the computer-driven cars of Need for Speed: Hot Pursuit 2 behave. Reads "
         "AI\\AIRacers.ini and AI\\racetune.ini in GAME_FOLDER (by default the folder it was "
         "started in, or its own) and writes them back when the window is closed.\n"
         "\n"
         "--help: shows this help.\n"
         "--version: shows the version.\n"
         "--restore: puts the game's AI files back as they were before Rivalkit first changed "
         "them (kept in AI\\" +
         std::string(kKeptSetFolderName) +
         ", or, where AI takes no new file, in %LOCALAPPDATA%\\Rivalkit: keep that folder "
         "until you went back).\n"
         "--apply TUNING_FILE: sets the values the tuning names, as in the window, and saves "
         "them (the game's files kept first).\n";
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments, Program program) {
  const bool onLinux = program == Program::Linux;
  CommandLine result;
  bool help = false;
  bool version = false;
  bool optionsEnded = false;
  for (std::string_view argument : arguments) {
    if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
      if (argument == "--") {
        optionsEnded = true;
      } else if (argument == "--help" || argument == "-h") {
        help = true;
      } else if (argument == "--version") {
        version = true;
      } else if (onLinux && argument == kFromDesktopOption) {
        result.fromDesktop = true;
      } else if (onLinux && argument == kEnglishOption) {
        result.english = true;
      } else if (argument == kRestoreOption) {
        result.action = CommandLine::Action::Restore;
      } else if (onLinux && argument == kListGamesOption) {
        result.action = CommandLine::Action::ListGames;
      } else if (onLinux && argument == kExportOption) {
        result.action = CommandLine::Action::Export;
      } else if (argument == kApplyOption) {
        result.action = CommandLine::Action::Apply;
      } else if (result.error.empty()) {
        result.error = "unknown option '" + std::string(argument) + "'";
        result.refused = std::string(argument);
      }
    } else if (result.action == CommandLine::Action::Apply && result.tuningFile.empty()) {
      result.tuningFile = std::string(argument);
    } else if (result.gameFolder.empty()) {
      result.gameFolder = std::string(argument);
    } else if (result.error.empty()) {
      result.error = "only one game folder, please: '" + std::string(argument) + "' is a second";
      result.refused = std::string(argument);
    }
  }
  if (result.action == CommandLine::Action::Apply && result.tuningFile.empty() &&
      result.error.empty()) {
    result.error = "--apply needs the tuning file to apply";
    result.refused = std::string(kApplyOption);
  }
  if (help || version) {
    result.action = help ? CommandLine::Action::Help : CommandLine::Action::Version;
    result.error.clear();
  } else if (!result.error.empty()) {
    result.action = CommandLine::Action::Error;
  }
  return result;
}

std::string HelpText(Program program) {
  if (program == Program::Exe) return ExeHelpText();
  return "Usage: rivalkit [GAME_FOLDER]\n"
         "       rivalkit --restore [GAME_FOLDER]\n"
         "       rivalkit --list-games\n"
         "       rivalkit --export [GAME_FOLDER]\n"
         "       rivalkit --apply TUNING_FILE [GAME_FOLDER]\n"
         "Changes how the computer-driven cars of Need for Speed: Hot Pursuit 2 behave.\n"
         "Reads AI/AIRacers.ini and AI/racetune.ini in GAME_FOLDER (default: the current\n"
         "folder) and writes them back when the window is closed.\n"
         "\n"
         "  -h, --help        show this help and exit\n"
         "  --version         show the version and exit\n"
         "Without GAME_FOLDER outside a game folder, it opens the last game folder used,\n"
         "or looks for the game in the usual Wine, Proton, Lutris, Heroic and Bottles\n"
         "prefixes.\n"
         "\n"
         "  --list-games      print the game folders found, one a line, and exit\n"
         "  --from-desktop    start as from the menu (the desktop entry starts Rivalkit\n"
         "                    this way)\n"
         "  --english         open the window in English, as after a click on the\n"
         "                    English flag\n"
         "  --restore         put the game's AI files back as they were before Rivalkit\n"
         "                    first changed them (kept in AI/" +
         std::string(kKeptSetFolderName) +
         ", or, where AI takes\n"
         "                    no new file, in ~/.local/state/rivalkit: keep that folder\n"
         "                    until you went back), and exit;\n"
         "                    without GAME_FOLDER outside a game folder, in the folder the\n"
         "                    window would open\n"
         "  --export          print the game folder's tuning (its thirteen values as a\n"
         "                    small text to share) and exit; changes nothing\n"
         "  --apply TUNING_FILE\n"
         "                    set the values the tuning names, as in the window, save them\n"
         "                    (the game's files kept first) and exit: 0 done, 1 the save\n"
         "                    was refused, 2 a bad tuning or no game folder, nothing written\n"
         "With --export, --apply and --restore, a missing GAME_FOLDER means the folder the\n"
         "window would open.\n";
}

std::string VersionText() {
  return "Rivalkit " RIVALKIT_CAPTION_VERSION
         "\n"
         "file version " RIVALKIT_FILE_VERSION ", product version " RIVALKIT_PRODUCT_VERSION_TEXT
         "\n";
}

}  // namespace rivalkit::window
