#include "window/Start.h"

#include "platform/GamePath.h"
#include "platform/Windows1252.h"
#include "tuning/GameFiles.h"
#include "tuning/KeptSet.h"
#include "window/LastGameFolder.h"

namespace rivalkit::window {

namespace fs = std::filesystem;

std::string_view CommandPurpose(CommandLine::Action action) {
  switch (action) {
    case CommandLine::Action::Export:
      return "export";
    case CommandLine::Action::Apply:
      return "apply the tuning to";
    default:
      return "restore";
  }
}

std::optional<fs::path> CommandFolder(
    const CommandLine& commandLine, const StartSystem::Command& command,
    const std::function<std::vector<FoundGame>()>& findGames,
    const std::function<std::vector<FoundGame>(const fs::path&)>& findBelow, std::string& error) {
  const std::string_view purpose = CommandPurpose(commandLine.action);
  if (!command.named) {
    return FolderToRestore(command.startedIn, command.lastFolder, findGames, error, purpose);
  }
  const bool restore = commandLine.action == CommandLine::Action::Restore;
  if (HoldsGameFiles(*command.named) || (restore && KeptSetStands(*command.named)) || !findBelow) {
    return command.named;
  }
  // A folder above the game: the one game below it, or the player names one.
  return GameBelow(*command.named, findBelow, error, purpose);
}

int Start(const CommandLine& commandLine, StartSystem& system) {
  switch (commandLine.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
    case CommandLine::Action::Error:
      return system.Tell(commandLine);
    default:
      break;
  }
  // The game folder is resolved here, once: everything after works from that value and
  // never again from the working folder.
  std::optional<fs::path> named;
  if (!commandLine.gameFolder.empty()) {
    std::string why;
    named = ResolveGameFolder(system.PathOf(commandLine.gameFolder), why);
    if (!named) return system.RefuseFolder(commandLine.gameFolder, why);
  }
  const bool restore = commandLine.action == CommandLine::Action::Restore;
  const fs::path startedIn = named.value_or(system.StartedIn(restore));
  const fs::path settings = system.SettingsFile();
  const std::optional<fs::path> lastFolder =
      settings.empty() ? std::nullopt : LastGameFolder(settings);
  if (commandLine.action != CommandLine::Action::Run) {
    return system.RunCommand(commandLine, {named, startedIn, lastFolder});
  }
  int refused = 0;
  if (!system.CanShowWindow(commandLine, named, refused)) return refused;

  const WindowLanguage language = commandLine.english ? WindowLanguage::English : kStartLanguage;
  const StartDialogs dialogs = system.DialogsIn(language, lastFolder.value_or(fs::path()));
  const auto findGames = [&system] { return system.FindGames(); };
  std::optional<fs::path> gameFolder = startedIn;
  if (named && !HoldsGameFiles(*named)) {
    gameFolder = ChooseGameBelow(*named, PathText(system.PathOf(commandLine.gameFolder)), dialogs);
  } else if (!named && HoldsPartOfTheGame(startedIn)) {
    // Part of the game here: named with what it lacks, never left for another folder.
    gameFolder = ChooseInsteadOf(startedIn, PathText(startedIn), dialogs);
  } else if (AsksForGameFolder(commandLine, startedIn)) {
    gameFolder = ChooseStartFolder(lastFolder, findGames, dialogs);
  }
  if (!gameFolder) return 0;
  const auto remember = [&settings](const fs::path& folder) {
    if (!settings.empty() && HoldsGameFiles(folder)) RememberGameFolder(settings, folder);
  };
  if (named || *gameFolder != startedIn) remember(*gameFolder);

  // The window open now; "Open another game folder" makes it another, in this process.
  NextWindow shown{*gameFolder, language};
  system.SetGameFolderChooser([&system, &findGames, &shown](WindowLanguage in) {
    return ChooseAnotherGameFolder(findGames, system.DialogsIn(in, shown.folder));
  });
  for (;;) {
    const int code = system.RunWindow(shown);
    std::optional<NextWindow> next = system.TakeNextWindow();
    if (!next) return code;
    shown = std::move(*next);
    remember(shown.folder);
  }
}

}  // namespace rivalkit::window
