#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Failure.h"
#include "platform/GameFileWriter.h"
#include "platform/JoinedText.h"
#include "platform/WriteRefusal.h"
#include "tuning/StoredKeys.h"

namespace rivalkit {

// The game's own AI files as they were before Rivalkit first changed one, kept once as a
// set in a folder of the game's AI folder, so that a player can always go back to them:
// a copy of each game file there was, and a record of each copy's size and SHA-256
// digest. The set appears as a whole or not at all, and it is checked against its record
// before it is trusted. Where the game's files are virtualized (see
// platform/VirtualStore.h), the set follows the same rule as the game's files.
inline constexpr std::string_view kAiFolderPrefix = ".\\AI\\";
inline constexpr std::string_view kPathSeparator = "\\";
inline constexpr std::string_view kAiRacersName = "AIRacers.ini";
inline constexpr std::string_view kRacetuneName = "racetune.ini";
inline constexpr std::string_view kKeptSetFolderPath =
    Joined<kAiFolderPrefix, kKeptSetFolderName>::kText;
inline constexpr std::string_view kKeptAiRacersPath =
    Joined<kKeptSetFolderPath, kPathSeparator, kAiRacersName>::kText;
inline constexpr std::string_view kKeptRacetunePath =
    Joined<kKeptSetFolderPath, kPathSeparator, kRacetuneName>::kText;
inline constexpr std::string_view kKeptSetRecordPath =
    Joined<kKeptSetFolderPath, kPathSeparator, kKeptSetRecordName>::kText;

// What is wrong with one file of a set.
enum class CopyProblem {
  Missing,      // not there
  NotAFile,     // a folder or another kind of entry
  Unreadable,   // there, but it cannot be read
  Empty,        // no bytes, where the game's file had some
  Changed,      // its size or digest is not what the record says
  NotAProfile,  // no section of a profile file: not a whole copy of a game file
  Malformed,    // the record is not one Rivalkit wrote, or lists other copies than both
  TooLarge,     // larger than a game file, or a record, can be: not read
  Link,         // a link, which is never followed in the set's folder
};

// What stands where the set is kept.
struct KeptSet {
  enum class State {
    None,        // nothing kept yet (also an empty folder)
    Checked,     // a whole set that matches its record
    Unrecorded,  // two whole copies without a record, as earlier versions kept them
    Damaged,     // a copy missing or changed, or the record damaged
    PlaceTaken,  // a file or anything else but a folder in the folder's place
    OtherGame,   // a set in the data folder of another game once at this path: never put back
  };
  State state = State::None;
  // For Damaged: the file's name in the folder ("racetune.ini"), and what is wrong.
  std::string file;
  CopyProblem problem = CopyProblem::Missing;
  // Where the set is kept when that is not the game folder's own AI folder: the player's
  // VirtualStore, where the game's files are, or the player's data folder, where an AI
  // folder that takes no new file sends it (see KeptSetInDataFolder); empty otherwise.
  std::filesystem::path keptAt;
  // For OtherGame: the AI folder of the game the set belongs to, as its record names it.
  std::string otherGame;

  // Whether it can be trusted to put the game's files back.
  bool Usable() const { return state == State::Checked || state == State::Unrecorded; }
};

// Looks at the kept set and checks each copy against the record.
KeptSet CheckKeptSet(const std::filesystem::path& gameFolder);

// Keeps the game's files as they are now, once: a set is made only where none stands,
// never completed or made anew from files Rivalkit may have changed already. A set
// without a record gets one. A missing game file has nothing to keep. Throws
// ProfileWriteError naming the copy when the set cannot be made, also with
// WriteRefusal::KeptSetPlaceTaken when something else stands in the folder's place.
// known: what the caller holds of the game files' bytes, which a file that still holds
// them is kept from instead of being read again.
struct KnownGameFiles {
  std::optional<std::string_view> aiRacers;
  std::optional<std::string_view> racetune;
  std::optional<std::string_view>& Of(GameFile file) {
    return file == GameFile::AiRacers ? aiRacers : racetune;
  }
};
// Returns the folder of a set it made in the player's data folder, which the player is to
// be told of once; nothing otherwise.
std::optional<std::filesystem::path> MakeKeptSet(const std::filesystem::path& gameFolder,
                                                 const KnownGameFiles& known = {});

// A set in the player's data folder also holds this short text, the game folder it belongs
// to, so that a player who finds the folder there knows which game's files it holds.
inline constexpr std::string_view kKeptSetGameFolderNote = "Game folder.txt";

// Whether anything stands where the set is kept, to go back to or to tell about.
bool KeptSetStands(const std::filesystem::path& gameFolder);

// Going back: the game's files put back from the kept set.
enum class RestoreOutcome {
  Restored,
  NotAGameFolder,     // no game files and no set
  NothingKept,        // a game folder without a set
  KeptSetPlaceTaken,  // something other than a folder in the set's place
  Damaged,            // the set failed its check: nothing was changed
  OtherGame,          // the only set found belongs to another game: nothing was changed
  Failed,             // a game file could not be written: nothing was changed
};
struct RestoreResult {
  RestoreOutcome outcome = RestoreOutcome::Restored;
  // For Damaged: the file and its problem; for Damaged and KeptSetPlaceTaken where the set
  // is kept, when that is not the game folder's own AI folder.
  std::string file;
  CopyProblem problem = CopyProblem::Missing;
  std::filesystem::path keptAt;
  std::string otherGame;  // for OtherGame, as KeptSet has it
  // For Failed: the write refused, or what refused a game file before it was read (a link
  // the rule refuses).
  Failure failure;
};

// Puts the game files back from the kept set of gameFolder, once the set is
// checked: both files by a whole replacement each, or neither. A file that already
// holds the kept bytes is left alone; a missing game file is made again. Works in any
// folder whose AI folder holds a set, also when a game file is missing or damaged.
RestoreResult RestoreGameFiles(const std::filesystem::path& gameFolder);

}  // namespace rivalkit
