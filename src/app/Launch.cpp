#include "app/Launch.h"

#include <system_error>

#include "app/GameFinder.h"
#include "platform/GamePath.h"
#include "platform/ProfileWriteError.h"
#include "tuning/GameFiles.h"
#include "tuning/GameOriginals.h"
#include "tuning/SettingValues.h"
#include "tuning/Tuning.h"
#include "tuning/TuningFile.h"
#include "tuning/TuningPasses.h"
#include "tuning/TuningToGameFiles.h"
#include "tuning/UserNotices.h"
#include "window/AddedTexts.h"
#include "window/CloseWithoutSaving.h"
#include "window/ErrorBoxText.h"
#include "window/EscapedErrors.h"
#include "window/GoingBack.h"
#include "window/Version.h"

namespace rivalkit::app {

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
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
      } else if (argument == kFromDesktopOption) {
        result.fromDesktop = true;
      } else if (argument == kRestoreOption) {
        result.action = CommandLine::Action::Restore;
      } else if (argument == kListGamesOption) {
        result.action = CommandLine::Action::ListGames;
      } else if (argument == kExportOption) {
        result.action = CommandLine::Action::Export;
      } else if (argument == kApplyOption) {
        result.action = CommandLine::Action::Apply;
      } else if (result.error.empty()) {
        result.error = "unknown option '" + std::string(argument) + "'";
      }
    } else if (result.action == CommandLine::Action::Apply && result.tuningFile.empty()) {
      result.tuningFile = std::string(argument);
    } else if (result.gameFolder.empty()) {
      result.gameFolder = std::string(argument);
    } else if (result.error.empty()) {
      result.error = "only one game folder, please: '" + std::string(argument) + "' is a second";
    }
  }
  if (result.action == CommandLine::Action::Apply && result.tuningFile.empty() &&
      result.error.empty()) {
    result.error = "--apply needs the tuning file to apply";
  }
  if (help || version) {
    result.action = help ? CommandLine::Action::Help : CommandLine::Action::Version;
    result.error.clear();
  } else if (!result.error.empty()) {
    result.action = CommandLine::Action::Error;
  }
  return result;
}

std::string HelpText() {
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
         "  --restore         put the game's AI files back as they were before Rivalkit\n"
         "                    first changed them (kept in AI/Before Rivalkit), and exit;\n"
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

RestoreReport RestoreFromTerminal(const std::filesystem::path& gameFolder,
                                  const std::string& given) {
  const std::string folder = given.empty() ? std::string("the current folder") : "'" + given + "'";
  const RestoreResult result = RestoreGameFiles(gameFolder);
  switch (result.outcome) {
    case RestoreOutcome::Restored:
      return {0, "The game files in " + folder +
                     " are back as they were before Rivalkit first changed them."};
    case RestoreOutcome::NotAGameFolder:
      return {2, folder + " is no game folder: it lacks AI/AIRacers.ini or AI/racetune.ini."};
    case RestoreOutcome::NothingKept:
      return {2, "No copy of the game files is kept in " + folder +
                     " (AI/Before Rivalkit): Rivalkit has changed nothing there yet."};
    case RestoreOutcome::CopyFolderTaken:
    case RestoreOutcome::Damaged:
      return {2, window::RestoreProblemText(result, window::WindowLanguage::English)};
    case RestoreOutcome::Failed:
      break;
  }
  return {1, window::RestoreProblemText(result, window::WindowLanguage::English)};
}

namespace {

// Collects what the passes would show in boxes, for a terminal.
class TerminalNotices : public UserNotices {
 public:
  void ShowMessage(std::string_view text, std::string_view) override {
    lines += std::string(text) + "\n";
  }
  void ShowError(std::string_view text) override { lines += window::ErrorBoxText(text) + "\n"; }
  std::string lines;
};

// A name in single quotes. Built by appending: GCC 12 takes "'" + text for an overlapping
// copy in optimised builds (-Wrestrict), which it is not.
std::string Quoted(const std::string& name) {
  std::string quoted = "'";
  quoted += name;
  quoted += '\'';
  return quoted;
}

std::string FolderNamed(const std::string& gameFolder) {
  return gameFolder.empty() ? std::string("the current folder") : "'" + gameFolder + "'";
}

// Where a value that did not load stands, and its text.
std::string UnloadedPlace(const UnloadedValue& value) {
  return value.file + " [" + value.section + "] " + value.key + " = " + value.stored;
}

std::string NoGameFolder(const std::string& gameFolder) {
  return FolderNamed(gameFolder) +
         " is no game folder: it lacks AI/AIRacers.ini or AI/racetune.ini\n";
}

}  // namespace

std::optional<std::string> ReadTuningFromTerminal(const std::filesystem::path& path,
                                                  std::string& error) {
  TuningFileRead read = ReadTuningFile(path);
  switch (read.problem) {
    case TuningFileRead::Problem::None:
      return std::move(read.bytes);
    case TuningFileRead::Problem::NotAFile:
      error = Quoted(path.string()) + " is no file to read a tuning from";
      break;
    case TuningFileRead::Problem::Unreadable:
      error = Quoted(path.string()) + " cannot be read";
      break;
  }
  return std::nullopt;
}

TerminalReport ExportFromTerminal(const std::filesystem::path& gameFolder,
                                  const std::string& given) {
  if (!HoldsGameFiles(gameFolder)) return {2, {}, NoGameFolder(given)};
  SettingValues values;
  TerminalNotices notices;
  UnloadedValues unloaded;
  try {
    LoadSettings(gameFolder, values, notices, &unloaded);
  } catch (...) {
    return {
        2,
        {},
        window::EscapedErrorText(std::current_exception(), window::WindowLanguage::English) + "\n"};
  }
  // What did not load is left out, and named, so that a script notices.
  TerminalReport report{0, WriteTuning(values, RIVALKIT_CAPTION_VERSION, unloaded), notices.lines};
  for (const UnloadedValue& value : unloaded) {
    report.status = 1;
    report.err += "left out of the tuning: " + std::string(TuningNameOf(value.slider)) + ", as " +
                  UnloadedPlace(value) + " did not load\n";
  }
  return report;
}

TerminalReport ApplyFromTerminal(std::string_view tuning, const std::filesystem::path& gameFolder,
                                 const std::string& given) {
  const TuningApplied applied = ApplyTuningToGameFiles(gameFolder, tuning);
  TerminalReport report;
  if (!applied.unknownNames.empty()) {
    report.err = "passed over what Rivalkit does not know:";
    for (const std::string& name : applied.unknownNames) report.err += " " + name;
    report.err += "\n";
  }
  for (const std::string& notice : applied.notices) report.err += notice + "\n";
  switch (applied.outcome) {
    case TuningApplied::Outcome::BadTuning:
      return {
          2, {}, "bad tuning: " + TuningProblemText(applied.problem) + "; nothing was changed\n"};
    case TuningApplied::Outcome::NotAGameFolder:
      return {2, {}, NoGameFolder(given)};
    case TuningApplied::Outcome::Escaped:
      return {2,
              {},
              window::EscapedErrorText(applied.escaped, window::WindowLanguage::English) +
                  "; nothing was changed\n"};
    case TuningApplied::Outcome::SaveRefused: {
      report.status = 1;
      report.err += window::RefusedWriteText(applied.error, applied.refusal,
                                             window::WindowLanguage::English, applied.where) +
                    "\n";
      return report;
    }
    case TuningApplied::Outcome::Applied:
      break;
  }
  report.out = "The tuning is applied to the game files in " + FolderNamed(given) + ".\n";
  // A key computed from a value that did not load keeps its text, and is named.
  for (const std::string& key : applied.notWritten) {
    report.status = 1;
    report.err += "not written: " + key +
                  ", which would be computed from a value that did not load; it keeps its text\n";
  }
  for (const UnloadedValue& value : applied.unloaded) {
    if (applied.notWritten.empty()) break;
    report.err += "did not load: " + std::string(TuningNameOf(value.slider)) + ", " +
                  UnloadedPlace(value) + "; set it in the tuning too, or mend the game file\n";
  }
  return report;
}

namespace {

bool HoldsSomethingToRestore(const std::filesystem::path& folder) {
  return HoldsGameFiles(folder) || GameOriginalsKept(folder);
}

// A folder named by the player or found: resolved, or nothing when it cannot be opened.
std::optional<std::filesystem::path> Opened(const std::filesystem::path& folder) {
  std::string ignored;
  return OpenGameFolder(folder, ignored);
}

}  // namespace

std::optional<std::filesystem::path> FolderToRestore(
    const std::filesystem::path& startedIn, const std::optional<std::filesystem::path>& lastFolder,
    const std::function<std::vector<FoundGame>()>& findGames, std::string& error,
    std::string_view purpose) {
  if (HoldsSomethingToRestore(startedIn)) return startedIn;
  if (lastFolder) {
    const std::optional<std::filesystem::path> last = Opened(*lastFolder);
    if (last && HoldsSomethingToRestore(*last)) return last;
  }
  const std::vector<FoundGame> found = findGames();
  if (found.size() == 1) {
    if (const std::optional<std::filesystem::path> game = Opened(found.front().folder)) return game;
  }
  if (found.size() > 1) {
    error = "several game folders found; name the one to " + std::string(purpose) + ":";
    for (const FoundGame& game : found) {
      error += "\n  " + std::filesystem::absolute(game.folder).string();
    }
    return std::nullopt;
  }
  return startedIn;
}

bool HoldsPartOfTheGame(const std::filesystem::path& folder) {
  if (HoldsGameFiles(folder)) return false;
  std::error_code error;
  return std::filesystem::is_directory(ResolveGamePath(folder, ".\\AI"), error) ||
         GameFileExists(folder, kAiRacersPath) || GameFileExists(folder, kRacetunePath);
}

bool AsksForGameFolder(const CommandLine& commandLine, const std::filesystem::path& startedIn) {
  return commandLine.action == CommandLine::Action::Run && commandLine.gameFolder.empty() &&
         !HoldsGameFiles(startedIn) && !HoldsPartOfTheGame(startedIn);
}

std::optional<std::filesystem::path> ChooseStartFolder(
    const std::optional<std::filesystem::path>& lastFolder,
    const std::function<std::vector<FoundGame>()>& findGames, const StartDialogs& dialogs) {
  if (lastFolder && IsGameFolder(*lastFolder)) {
    if (std::optional<std::filesystem::path> last = Opened(*lastFolder)) return last;
  }
  const std::vector<FoundGame> found = findGames();
  if (found.size() == 1) {
    const std::optional<std::filesystem::path> game = Opened(found.front().folder);
    if (game && HoldsGameFiles(*game)) return game;
  }
  if (found.size() > 1) {
    const GameChoice choice = dialogs.chooseFound(found);
    if (choice.kind == GameChoice::Kind::Cancel) return std::nullopt;
    if (choice.kind == GameChoice::Kind::Game) {
      const std::optional<std::filesystem::path> game = Opened(choice.folder);
      if (game && HoldsGameFiles(*game)) return game;
    }
  }
  if (found.empty() && dialogs.tell) dialogs.tell(NoGameFoundText());
  return ChooseGameFolder(dialogs);
}

std::optional<std::filesystem::path> ChooseInsteadOf(const std::filesystem::path& folder,
                                                     const std::string& shown,
                                                     const StartDialogs& dialogs) {
  if (!dialogs.chooseAgain(NotAGameFolderText(shown, MissingGameFiles(folder)))) {
    return std::nullopt;
  }
  return ChooseGameFolder(dialogs);
}

std::vector<std::string> MissingGameFiles(const std::filesystem::path& folder) {
  std::vector<std::string> missing;
  if (!GameFileExists(folder, kAiRacersPath)) missing.push_back("AI/AIRacers.ini");
  if (!GameFileExists(folder, kRacetunePath)) missing.push_back("AI/racetune.ini");
  return missing;
}

std::string NotAGameFolderText(const std::string& folder, const std::vector<std::string>& missing) {
  using window::AddedText;
  const window::WindowLanguage language = window::kStartLanguage;
  const std::string lacks =
      missing.size() == 1 ? window::Said(AddedText::FolderLacksOneFile, language, {missing.front()})
                          : std::string(window::Said(AddedText::FolderLacksBothFiles, language));
  return folder + "\n\n" + lacks + " " +
         std::string(window::Said(AddedText::FolderHoldsBothQuestion, language));
}

std::optional<std::filesystem::path> ChooseGameFolder(const StartDialogs& dialogs) {
  for (;;) {
    const std::optional<std::filesystem::path> folder = dialogs.chooseFolder();
    if (!folder) return std::nullopt;
    const std::optional<std::filesystem::path> game = Opened(*folder);
    if (game && HoldsGameFiles(*game)) return game;
    // A prefix, a library, a folder of games: the game may lie below.
    const std::vector<FoundGame> below =
        game && dialogs.findBelow ? dialogs.findBelow(*game) : std::vector<FoundGame>{};
    if (below.size() == 1) {
      if (std::optional<std::filesystem::path> found = Opened(below.front().folder)) return found;
    }
    if (below.size() > 1) {
      const GameChoice choice = dialogs.chooseFound(below);
      if (choice.kind == GameChoice::Kind::Cancel) return std::nullopt;
      if (choice.kind == GameChoice::Kind::Game) {
        const std::optional<std::filesystem::path> chosen = Opened(choice.folder);
        if (chosen && HoldsGameFiles(*chosen)) return chosen;
      }
      continue;
    }
    const std::vector<std::string> missing =
        game ? MissingGameFiles(*game)
             : std::vector<std::string>{"AI/AIRacers.ini", "AI/racetune.ini"};
    if (!dialogs.chooseAgain(NotAGameFolderText(folder->string(), missing))) return std::nullopt;
  }
}

std::string NoGameFoundText() {
  return std::string(window::Said(window::AddedText::NoGameFound, window::kStartLanguage));
}

std::optional<std::filesystem::path> OpenGameFolder(const std::filesystem::path& folder,
                                                    std::string& error) {
  std::string why;
  std::optional<std::filesystem::path> resolved = ResolveGameFolder(folder, why);
  if (!resolved) error = "cannot open the game folder '" + folder.string() + "': " + why;
  return resolved;
}

std::filesystem::path InstalledLanguageFile(const std::filesystem::path& programFolder) {
  return (programFolder / ".." / "share" / "rivalkit" / "rivalkit.ini").lexically_normal();
}

}  // namespace rivalkit::app
