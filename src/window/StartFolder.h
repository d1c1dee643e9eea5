#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/WindowLanguage.h"

namespace rivalkit::window {

struct CommandLine;

// A game folder found, and where (a prefix, a Steam library) for the list it is shown in.
struct FoundGame {
  std::filesystem::path folder;
  std::string where;
};

// Which folder the program works on when it is given none: the folder it was started
// in. A shortcut or a launcher may start it elsewhere although it sits in the game's
// folder: then, when the folder it was started in lacks the game's files and the
// program's own folder holds them, the program's folder. For a restore a kept set counts
// as well as the game's files. Both folders as ResolveGameFolder gave them; an empty
// program folder is never chosen.
std::filesystem::path GameFolderToOpen(const std::filesystem::path& startedIn,
                                       const std::filesystem::path& programFolder, bool forRestore);

// "--restore" without a game folder: startedIn, the working folder at start, when it
// holds the game or a kept set; else, as the window would open without asking, the last
// game folder used, or the one game found; else startedIn. Nothing, with what to say in
// error, when several games are found. The same for "--export" and "--apply", whose error
// names that command.
std::optional<std::filesystem::path> FolderToRestore(
    const std::filesystem::path& startedIn, const std::optional<std::filesystem::path>& lastFolder,
    const std::function<std::vector<FoundGame>()>& findGames, std::string& error,
    std::string_view purpose = "restore");
// Whether folder holds part of the game but not all of it: an AI folder, or one of the
// two files. Such a folder is named with what it lacks; nothing jumps to another folder
// from there.
bool HoldsPartOfTheGame(const std::filesystem::path& folder);

// A named folder that holds no game itself (a prefix, a Steam library, a folder of games):
// the one game found below it, resolved; with several, nothing, and error names them for a
// terminal ("... name the one to <purpose>:"); with none, the folder itself, which is then
// named as no game folder.
std::optional<std::filesystem::path> GameBelow(
    const std::filesystem::path& folder,
    const std::function<std::vector<FoundGame>(const std::filesystem::path&)>& findBelow,
    std::string& error, std::string_view purpose);

// Whether the front-end looks for the game folder before the window is made: for a start
// without a folder outside a game folder (startedIn, the working folder at start), from
// the menu or a terminal, unless that folder holds part of the game.
bool AsksForGameFolder(const CommandLine& commandLine, const std::filesystem::path& startedIn);

// The player's answer in the list of games found.
struct GameChoice {
  enum class Kind { Game, AnotherFolder, Cancel };
  Kind kind = Kind::Cancel;
  std::filesystem::path folder;  // for Game
};

// What the front-end shows while the game folder is looked for.
struct StartDialogs {
  // Several games found: one to choose, another folder, or nothing.
  std::function<GameChoice(const std::vector<FoundGame>&)> chooseFound;
  // The folder dialog; nothing when cancelled.
  std::function<std::optional<std::filesystem::path>()> chooseFolder;
  // A folder without the game named to the player: whether to choose again.
  std::function<bool(const std::string& text)> chooseAgain;
  // A notice before the folder dialog opens: that no game was found. May be empty.
  std::function<void(const std::string& text)> tell = {};
  // The games below a chosen folder that holds none itself. May be empty.
  std::function<std::vector<FoundGame>(const std::filesystem::path&)> findBelow = {};
  // The language of the texts the start gives the dialogs: the window's, German at its
  // start.
  WindowLanguage language = kStartLanguage;
};

// Started without a game folder: the last folder used when it still holds the game,
// else the one game found, else the player's choice among those found or in the folder
// dialog. The game folder chosen, resolved; nothing when the player gave up.
std::optional<std::filesystem::path> ChooseStartFolder(
    const std::optional<std::filesystem::path>& lastFolder,
    const std::function<std::vector<FoundGame>()>& findGames, const StartDialogs& dialogs);

// A folder that holds no game (given on the command line, or the working folder holding
// part of it): named to the player as shown, with what it lacks, and the player may choose
// another in the folder dialog. The game folder chosen; nothing when the player gave up.
std::optional<std::filesystem::path> ChooseInsteadOf(const std::filesystem::path& folder,
                                                     const std::string& shown,
                                                     const StartDialogs& dialogs);

// The game files missing from folder, spelled as a player looks for them
// ("AI/AIRacers.ini", "AI/racetune.ini").
std::vector<std::string> MissingGameFiles(const std::filesystem::path& folder);

// A folder named on the command line that holds no game itself: the one game below it (a
// prefix, a Steam library) opens; several are offered in the list; with none, the folder is
// named as ChooseInsteadOf names it. The game folder chosen; nothing when the player gave up.
std::optional<std::filesystem::path> ChooseGameBelow(const std::filesystem::path& folder,
                                                     const std::string& shown,
                                                     const StartDialogs& dialogs);

// The text that tells a player a folder is no game folder: the folder, which files it
// lacks, what a game folder holds, and the question whether to choose again. In the
// window's language, which is German at its start; Windows-1252.
std::string NotAGameFolderText(const std::string& folder, const std::vector<std::string>& missing,
                               WindowLanguage language = kStartLanguage);

// Asks for the game folder in the folder dialog until the player picks one. A folder
// without the game files is searched below (findBelow): one game there is taken, several
// are offered in the list; else the folder is named to the player through chooseAgain,
// which answers whether to choose again. The game folder chosen, resolved; nothing when
// the player gave up (the dialog gives nothing, the list is cancelled, or chooseAgain
// says no).
std::optional<std::filesystem::path> ChooseGameFolder(const StartDialogs& dialogs);

// "Open another game folder…": the games found to choose among, or, with none, the folder
// dialog. The game folder chosen, resolved; nothing when the player gave up.
std::optional<std::filesystem::path> ChooseAnotherGameFolder(
    const std::function<std::vector<FoundGame>()>& findGames, const StartDialogs& dialogs);

// The notice that no game was found, before the folder dialog opens, in the window's
// language at its start; Windows-1252.
std::string NoGameFoundText(WindowLanguage language = kStartLanguage);

// The folder the program works on, resolved once (see ResolveGameFolder): nothing, with
// the reason in error, when it cannot be opened.
std::optional<std::filesystem::path> OpenGameFolder(const std::filesystem::path& folder,
                                                    std::string& error);

}  // namespace rivalkit::window
