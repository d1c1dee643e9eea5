#include "app/TerminalCommands.h"

#include <system_error>

#include "platform/GamePath.h"
#include "platform/ProfileWriteError.h"
#include "platform/Windows1252.h"
#include "tuning/GameFiles.h"
#include "tuning/KeptSet.h"
#include "tuning/SettingValues.h"
#include "tuning/Tuning.h"
#include "tuning/TuningFile.h"
#include "tuning/TuningPasses.h"
#include "tuning/TuningToGameFiles.h"
#include "tuning/UserNotices.h"
#include "window/CloseWithoutSaving.h"
#include "window/EscapedErrors.h"
#include "window/GoingBack.h"
#include "window/Start.h"
#include "window/Version.h"
#include "window/texts/AddedTexts.h"
#include "window/texts/ErrorBoxText.h"
#include "window/texts/WindowTexts.h"

namespace rivalkit::app {

RestoreReport RestoreFromTerminal(const std::filesystem::path& gameFolder,
                                  const std::string& given) {
  const std::string folder = given.empty() ? std::string("the current folder") : "'" + given + "'";
  const RestoreResult result = RestoreGameFiles(gameFolder);
  const int status = window::RestoreExitStatus(result.outcome);
  switch (result.outcome) {
    case RestoreOutcome::Restored:
      return {status, "The game files in " + folder +
                          " are back as they were before Rivalkit first changed them."};
    case RestoreOutcome::NotAGameFolder:
      return {status, folder + " is no game folder: it lacks AI/AIRacers.ini or AI/racetune.ini."};
    case RestoreOutcome::NothingKept:
      return {status, "No copy of the game files is kept in " + folder + " (AI/" +
                          std::string(kKeptSetFolderName) +
                          "): Rivalkit has changed nothing there yet."};
    case RestoreOutcome::KeptSetPlaceTaken:
    case RestoreOutcome::Damaged:
    case RestoreOutcome::OtherGame:
    case RestoreOutcome::Failed:
      break;
  }
  return {status, window::RestoreProblemText(result, window::WindowLanguage::English)};
}

namespace {

// Collects what the passes would show in boxes, for a terminal.
class TerminalNotices : public UserNotices {
 public:
  void ShowMessage(std::string_view text, std::string_view) override {
    lines += std::string(text) + "\n";
  }
  void ShowError(std::string_view text) override { lines += window::ErrorBoxText(text) + "\n"; }
  void ShowListNotSaved(AttitudeList list) override {
    lines += std::string(window::ListNotSavedText(list)) + "\n";
  }
  void ShowSetKeptAt(const std::filesystem::path& folder) override {
    lines += window::Said(window::AddedText::SetKeptInDataFolder, window::WindowLanguage::English,
                          {PathText(folder)}) +
             "\n";
  }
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

std::string TuningProblemText(const TuningProblem& problem) {
  const std::string line = "line " + std::to_string(problem.line);
  switch (problem.kind) {
    case TuningProblem::Kind::TooLarge:
      return "the tuning is larger than 64 KB";
    case TuningProblem::Kind::Malformed:
      return line + " is no 'name = value' of plain ASCII";
    case TuningProblem::Kind::NamedTwice:
      return line + " gives " + problem.name + " a second time";
    case TuningProblem::Kind::UnknownAttitude:
      return line + ": " + problem.name +
             " takes one of aggressive, angry, neutral, neutralneutral, timid";
    case TuningProblem::Kind::NotANumber:
    case TuningProblem::Kind::OutOfRange:
      return line + ": " + problem.name + " takes a whole number from " +
             std::to_string(problem.minimum) + " to " + std::to_string(problem.maximum);
  }
  return line;
}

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

namespace {

// What escaped, as a line: a refusal of the game folder says itself that nothing changed.
std::string EscapedText(const Failure& failure) {
  const std::string text = window::EscapedErrorText(failure, window::WindowLanguage::English);
  return failure.RefusesTheGameFolder() ? text + "\n" : text + " Nothing was changed.\n";
}

}  // namespace

TerminalReport ExportFromTerminal(const std::filesystem::path& gameFolder,
                                  const std::string& given) {
  if (!HoldsGameFiles(gameFolder)) return {2, {}, NoGameFolder(given)};
  // Reading would finish that save; an export looks and changes nothing.
  if (InterruptedSaveStands(gameFolder)) {
    return {1,
            {},
            "A save of the game files in " + FolderNamed(given) +
                " was cut short and is not finished yet, so Rivalkit exports nothing: start "
                "Rivalkit on that folder, or use --apply, and it finishes the save.\n"};
  }
  SettingValues values;
  TerminalNotices notices;
  UnloadedValues unloaded;
  try {
    LoadSettings(gameFolder, values, notices, &unloaded);
  } catch (...) {
    return {2, {}, EscapedText(CurrentFailure())};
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
  if (!applied.setKeptAt.empty()) {
    report.err += window::Said(window::AddedText::SetKeptInDataFolder,
                               window::WindowLanguage::English, {PathText(applied.setKeptAt)}) +
                  "\n";
  }
  for (AttitudeList list : applied.listsNotSaved) {
    report.err += std::string(window::ListNotSavedText(list)) + "\n";
  }
  switch (applied.outcome) {
    case TuningApplied::Outcome::BadTuning:
      return {
          2, {}, "bad tuning: " + TuningProblemText(applied.problem) + "; nothing was changed\n"};
    case TuningApplied::Outcome::NothingKnown:
      return {2, {}, report.err + "the tuning sets nothing Rivalkit knows; nothing was changed\n"};
    case TuningApplied::Outcome::NotAGameFolder:
      return {2, {}, NoGameFolder(given)};
    case TuningApplied::Outcome::Escaped:
      return {2, {}, EscapedText(applied.failure)};
    case TuningApplied::Outcome::SaveRefused: {
      report.status = 1;
      report.err +=
          window::RefusedWriteText(applied.failure.text, applied.failure.refusal,
                                   window::WindowLanguage::English, applied.failure.place) +
          "\n";
      return report;
    }
    case TuningApplied::Outcome::Applied:
      break;
  }
  // Said as it is: applied, in part, or nothing written.
  if (!applied.written) {
    report.out = applied.notWritten.empty()
                     ? "The game files in " + FolderNamed(given) +
                           " already hold the tuning's values; nothing was written.\n"
                     : std::string();
  } else if (applied.notWritten.empty()) {
    report.out = "The tuning is applied to the game files in " + FolderNamed(given) + ".\n";
  } else {
    report.out = "The tuning is applied in part to the game files in " + FolderNamed(given) + ".\n";
  }
  // A key computed from a value that did not load keeps its text, and is named.
  for (const std::string& key : applied.notWritten) {
    report.status = 1;
    report.err += "not written: " + key +
                  ", which would be computed from a value that did not load; it keeps its text\n";
  }
  if (!applied.written && !applied.notWritten.empty()) {
    report.err += "nothing was written to the game files in " + FolderNamed(given) + "\n";
  }
  for (const UnloadedValue& value : applied.unloaded) {
    if (applied.notWritten.empty()) break;
    report.err += "did not load: " + std::string(TuningNameOf(value.slider)) + ", " +
                  UnloadedPlace(value) + "; set it in the tuning too, or mend the game file\n";
  }
  return report;
}

TerminalReport RunTerminalCommand(const window::CommandLine& commandLine,
                                  const TerminalStart& start, std::string_view tuning) {
  using Action = window::CommandLine::Action;
  if (commandLine.action == Action::ListGames) {
    TerminalReport report;
    for (const window::FoundGame& game : start.findGames()) {
      report.out += std::filesystem::absolute(game.folder).string() + "\n";
    }
    if (report.out.empty()) {
      report = {2, {}, "no game folder found; looked in " + start.searchedPlaces + "\n"};
    }
    return report;
  }
  std::string error;
  const std::optional<std::filesystem::path> folder =
      window::CommandFolder(commandLine, {start.named, start.startedIn, start.lastFolder},
                            start.findGames, start.findBelow, error);
  if (!folder) return {2, {}, error + "\n"};
  // Named as given, or in full when it is not the folder the program was started in.
  const std::string given = *folder == start.startedIn ? commandLine.gameFolder : folder->string();
  switch (commandLine.action) {
    case Action::Restore: {
      const RestoreReport restored = RestoreFromTerminal(*folder, given);
      return restored.status == 0 ? TerminalReport{0, restored.text + "\n", {}}
                                  : TerminalReport{restored.status, {}, restored.text + "\n"};
    }
    case Action::Export:
      return ExportFromTerminal(*folder, given);
    case Action::Apply:
      return ApplyFromTerminal(tuning, *folder, given);
    default:
      break;
  }
  return {2, {}, "no terminal command\n"};
}

}  // namespace rivalkit::app
