#include "window/StartFolder.h"

#include <system_error>

#include "platform/GamePath.h"
#include "platform/SystemFile.h"
#include "tuning/GameFiles.h"
#include "tuning/KeptSet.h"
#include "window/CommandLine.h"
#include "window/texts/AddedTexts.h"

namespace rivalkit::window {

namespace {

bool HoldsWhatIsNeeded(const std::filesystem::path& folder, bool forRestore) {
  return HoldsGameFiles(folder) || (forRestore && KeptSetStands(folder));
}

}  // namespace

std::filesystem::path GameFolderToOpen(const std::filesystem::path& startedIn,
                                       const std::filesystem::path& programFolder,
                                       bool forRestore) {
  if (HoldsWhatIsNeeded(startedIn, forRestore) || programFolder.empty()) return startedIn;
  // Not there either: the design's box speaks of the folder it was started in.
  return HoldsWhatIsNeeded(programFolder, forRestore) ? programFolder : startedIn;
}

namespace {

bool HoldsSomethingToRestore(const std::filesystem::path& folder) {
  return HoldsGameFiles(folder) || KeptSetStands(folder);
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

std::optional<std::filesystem::path> GameBelow(
    const std::filesystem::path& folder,
    const std::function<std::vector<FoundGame>(const std::filesystem::path&)>& findBelow,
    std::string& error, std::string_view purpose) {
  const std::vector<FoundGame> below = findBelow(folder);
  if (below.size() == 1) {
    if (const std::optional<std::filesystem::path> game = Opened(below.front().folder)) return game;
  }
  if (below.size() > 1) {
    error = "several game folders found below " + folder.string() + "; name the one to " +
            std::string(purpose) + ":";
    for (const FoundGame& game : below) error += "\n  " + game.folder.string();
    return std::nullopt;
  }
  return folder;
}

bool HoldsPartOfTheGame(const std::filesystem::path& folder) {
  if (HoldsGameFiles(folder)) return false;
  return KindOf(FollowLinks(ResolveGamePath(folder, ".\\AI"))) == EntryKind::Folder ||
         GameFileExists(folder, kAiRacersPath) || GameFileExists(folder, kRacetunePath);
}

bool AsksForGameFolder(const CommandLine& commandLine, const std::filesystem::path& startedIn) {
  return commandLine.action == CommandLine::Action::Run && commandLine.gameFolder.empty() &&
         !HoldsGameFiles(startedIn) && !HoldsPartOfTheGame(startedIn);
}

namespace {

// What games found lead to: the one game, opened; or, of several, the one the player chose
// in the list. gaveUp when the player cancelled the list; neither when none was found or
// the player asked for another folder.
struct FoundChoice {
  std::optional<std::filesystem::path> game;
  bool gaveUp = false;
};

FoundChoice ChooseAmongFound(const std::vector<FoundGame>& found, const StartDialogs& dialogs) {
  FoundChoice chosen;
  std::filesystem::path folder;
  if (found.size() == 1) {
    folder = found.front().folder;
  } else if (found.size() > 1) {
    const GameChoice choice = dialogs.chooseFound(found);
    chosen.gaveUp = choice.kind == GameChoice::Kind::Cancel;
    if (choice.kind == GameChoice::Kind::Game) folder = choice.folder;
  }
  if (!folder.empty()) {
    const std::optional<std::filesystem::path> game = Opened(folder);
    if (game && HoldsGameFiles(*game)) chosen.game = game;
  }
  return chosen;
}

}  // namespace

std::optional<std::filesystem::path> ChooseStartFolder(
    const std::optional<std::filesystem::path>& lastFolder,
    const std::function<std::vector<FoundGame>()>& findGames, const StartDialogs& dialogs) {
  if (lastFolder && HoldsGameFiles(*lastFolder)) {
    if (std::optional<std::filesystem::path> last = Opened(*lastFolder)) return last;
  }
  const std::vector<FoundGame> found = findGames();
  const FoundChoice chosen = ChooseAmongFound(found, dialogs);
  if (chosen.game) return chosen.game;
  if (chosen.gaveUp) return std::nullopt;
  if (found.empty() && dialogs.tell) dialogs.tell(NoGameFoundText(dialogs.language));
  return ChooseGameFolder(dialogs);
}

std::optional<std::filesystem::path> ChooseInsteadOf(const std::filesystem::path& folder,
                                                     const std::string& shown,
                                                     const StartDialogs& dialogs) {
  if (!dialogs.chooseAgain(NotAGameFolderText(shown, MissingGameFiles(folder), dialogs.language))) {
    return std::nullopt;
  }
  return ChooseGameFolder(dialogs);
}

std::optional<std::filesystem::path> ChooseGameBelow(const std::filesystem::path& folder,
                                                     const std::string& shown,
                                                     const StartDialogs& dialogs) {
  const std::vector<FoundGame> below =
      dialogs.findBelow ? dialogs.findBelow(folder) : std::vector<FoundGame>{};
  const FoundChoice chosen = ChooseAmongFound(below, dialogs);
  if (chosen.game) return chosen.game;
  if (chosen.gaveUp) return std::nullopt;
  if (below.size() > 1) return ChooseGameFolder(dialogs);
  return ChooseInsteadOf(folder, shown, dialogs);
}

std::vector<std::string> MissingGameFiles(const std::filesystem::path& folder) {
  std::vector<std::string> missing;
  if (!GameFileExists(folder, kAiRacersPath)) missing.push_back("AI/AIRacers.ini");
  if (!GameFileExists(folder, kRacetunePath)) missing.push_back("AI/racetune.ini");
  return missing;
}

std::string NotAGameFolderText(const std::string& folder, const std::vector<std::string>& missing,
                               WindowLanguage language) {
  const std::string lacks = missing.size() == 1
                                ? Said(AddedText::FolderLacksOneFile, language, {missing.front()})
                                : std::string(Said(AddedText::FolderLacksBothFiles, language));
  return folder + "\n\n" + lacks + " " +
         std::string(Said(AddedText::FolderHoldsBothQuestion, language));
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
    const FoundChoice chosen = ChooseAmongFound(below, dialogs);
    if (chosen.game) return chosen.game;
    if (chosen.gaveUp) return std::nullopt;
    if (below.size() > 1) continue;
    const std::vector<std::string> missing =
        game ? MissingGameFiles(*game)
             : std::vector<std::string>{"AI/AIRacers.ini", "AI/racetune.ini"};
    if (!dialogs.chooseAgain(NotAGameFolderText(folder->string(), missing, dialogs.language))) {
      return std::nullopt;
    }
  }
}

std::optional<std::filesystem::path> ChooseAnotherGameFolder(
    const std::function<std::vector<FoundGame>()>& findGames, const StartDialogs& dialogs) {
  const std::vector<FoundGame> found = findGames();
  if (found.empty()) return ChooseGameFolder(dialogs);
  const GameChoice choice = dialogs.chooseFound(found);
  switch (choice.kind) {
    case GameChoice::Kind::Game: {
      const std::optional<std::filesystem::path> game = Opened(choice.folder);
      if (game && HoldsGameFiles(*game)) return game;
      return ChooseGameFolder(dialogs);
    }
    case GameChoice::Kind::AnotherFolder:
      return ChooseGameFolder(dialogs);
    case GameChoice::Kind::Cancel:
      break;
  }
  return std::nullopt;
}

std::string NoGameFoundText(WindowLanguage language) {
  return std::string(Said(AddedText::NoGameFound, language));
}

std::optional<std::filesystem::path> OpenGameFolder(const std::filesystem::path& folder,
                                                    std::string& error) {
  std::string why;
  std::optional<std::filesystem::path> resolved = ResolveGameFolder(folder, why);
  if (!resolved) error = "cannot open the game folder '" + folder.string() + "': " + why;
  return resolved;
}

}  // namespace rivalkit::window
