#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GamePath.h"
#include "platform/GamePlaces.h"
#include "platform/ProfileWriteError.h"
#include "platform/ReplaceFile.h"
#include "platform/WriteRefusal.h"

namespace rivalkit {

// The folder beside the game's files where Rivalkit keeps the copies a player can go
// back to: ".\AI\Before Rivalkit" for the files of ".\AI".
inline constexpr std::string_view kKeptSetFolderName = "Before Rivalkit";
// The record of the kept copies in that folder.
inline constexpr std::string_view kKeptSetRecordName = "Rivalkit-copies.txt";
// The last line of the record of a set in the player's data folder names the game it
// belongs to: "game <FolderIdentity of its AI folder> <the AI folder's full path>".
inline constexpr std::string_view kKeptSetGameLine = "game ";

// One write of a game file, or of a kept copy: every such write goes through here. It
// owns
// - the place: the game folder, or where Windows would virtualize the game, the user's
//   VirtualStore (see WritePlaceOf);
// - the refusal and its cause, known before anything is written;
// - the clean-up of what killed writes left beside the file and in the copy folder;
// - the commit: a replacement renamed into place; a file or a folder made only anew;
//   or, where the folder takes no new file, the bytes written over the file in place
//   once they are durable in the copy folder or the user's data folder, so that a kill
//   on the way is finished by the next reader (see ReadGameFile).
// Failures throw ProfileWriteError naming the path as the caller spelled it.
class GameFileWriter {
 public:
  // windowsPath: relative to the game folder, as ".\AI\AIRacers.ini"; gameFolder as
  // ResolveGameFolder gave it.
  GameFileWriter(std::filesystem::path gameFolder, std::string_view windowsPath);

  // Why the write cannot be made, or nothing when it can be expected to succeed.
  const std::optional<WriteRefusal>& Refusal() const { return place_.refusal; }
  // The full path the write goes to.
  const std::filesystem::path& Place() const { return place_.path; }
  // Whether the write goes over the file in place, which takes the old text first.
  bool InPlace() const { return place_.inPlace; }

  // Puts bytes in the file's place as a whole; the old file, if any, is replaced.
  // knownOld: what the caller read of the file just before, if anything; a write in place
  // that finds the file still so records it from there instead of reading a copy.
  void Replace(std::string_view bytes, std::optional<std::string_view> knownOld = std::nullopt);
  // The same for bytes given as pieces one after another, written as they are where the
  // file is replaced.
  void Replace(std::span<const std::string_view> pieces,
               std::optional<std::string_view> knownOld = std::nullopt);

  // Makes the file with bytes; false, writing nothing, when an entry of that name is
  // there already (also one another program made meanwhile).
  bool Create(std::string_view bytes);

  // Makes the folder at the path holding these files, all at once: it is built beside
  // under a name of its own and renamed into place, so that a kill leaves the whole
  // folder or none. False, writing nothing, when an entry of that name is there.
  struct NamedBytes {
    std::string name;
    std::string bytes;
  };
  // A file's name and bytes held elsewhere, so that a folder is written with no copy.
  struct NamedText {
    std::string_view name;
    std::string_view bytes;
  };
  // A file of the folder whose bytes are asked for only once the others are written: a
  // record of them, say, whose digests are taken meanwhile.
  struct LaterText {
    std::string_view name;
    std::function<std::string()> bytes;
  };
  bool CreateFolder(std::span<const NamedText> files, std::span<const LaterText> later = {});

 private:
  [[noreturn]] void Fail(WriteRefusal refusal) const;

  std::filesystem::path gameFolder_;
  std::string windowsPath_;
  WritePlace place_;
};

// Reads a game file at path (this system's path of the place read), first finishing a
// write in place that a kill interrupted there, so that nobody reads a mix.
ReadOutcome ReadGameFile(const std::filesystem::path& path, std::string& bytes);

// Where a write in place of the file at path is recorded: first the copy folder beside
// it, named after the file; else the player's data folder, where the files of many game
// folders meet, so that the name there also carries a digest of the file's folder's
// identity (see FolderIdentity), which a moved or renamed game folder keeps: the default
// one (DefaultUserDataFolder), which every start looks in, whatever data folder it has in
// force. A reader also looks elsewhere: in the one in force, when it is another, and under
// the name earlier versions gave, after the file's full path. A place is empty when the
// system names no such folder.
struct UnfinishedWritePlaces {
  std::filesystem::path besideFile;
  std::filesystem::path atHome;
  std::vector<std::filesystem::path> elsewhere;
};
UnfinishedWritePlaces UnfinishedWritePlacesOf(const std::filesystem::path& path);

// Whether a write in place of the file at path that a kill interrupted stands to be
// finished by the next reader: one of Rivalkit's own records of it, beside a kept set.
// Looks only; changes nothing.
bool InterruptedWriteStands(const std::filesystem::path& path);

// Finishes a write in place of the file at path that a kill interrupted, if there is
// one; a file changed since by someone else is left as it is. Both places such a write
// is recorded in are looked at; a finished record is removed.
void FinishInterruptedWrite(const std::filesystem::path& path);

// Where the kept set of the game files in aiFolder goes when that folder takes no new
// file, so that a first save there can still keep them before it writes in place: a folder
// of the player's default data folder, which every start looks in (else the one in
// force), named after aiFolder's full path. Empty when the system names no data folder,
// or it is a link.
std::filesystem::path KeptSetInDataFolder(const std::filesystem::path& aiFolder);
// The sets of the data folders are named after the AI folder's identity, so that a game
// folder moved or renamed finds its set, and another game installed at its path does not;
// sets of earlier versions are named after the path.
// Every place such a set may stand, that one first: also the data folder in force, where
// a start with another XDG_STATE_HOME made it, and the names of earlier versions.
std::vector<std::filesystem::path> KeptSetsInDataFolders(const std::filesystem::path& aiFolder);

// The game a set of the data folder belongs to, as its record names it; nothing for a set
// whose record names none (an earlier version's).
struct SetOwner {
  std::string identity;  // see FolderIdentity
  std::string
      aiFolder;  // the AI folder's full path when the set was made, as this system spells it
};
std::optional<SetOwner> OwnerOfSet(const std::filesystem::path& set);
// The record's last line for a set of the game files in aiFolder.
std::string KeptSetGameLine(const std::filesystem::path& aiFolder);
// Whether the set at set belongs to the game whose AI folder is aiFolder, or names none.
bool SetBelongsTo(const std::filesystem::path& set, const std::filesystem::path& aiFolder);

// Removes what killed writes of the game file at windowsPath left: save files beside
// it, half-built copy folders beside it, and save files in the copy folder and in the
// user's data folder. Only Rivalkit's own names, only when no live writer holds them
// and they are older than kLeftoverAge. Ignores what it cannot remove.
void RemoveLeftoversOf(const std::filesystem::path& gameFolder, std::string_view windowsPath);

}  // namespace rivalkit
