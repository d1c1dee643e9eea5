#include "platform/GameFileWriter.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <vector>

#include "platform/AsciiCase.h"
#include "platform/FileSystem.h"
#include "platform/SaveTempName.h"
#include "platform/Sha256.h"
#include "platform/SystemFile.h"
#include "platform/UnfinishedWrite.h"
#include "platform/UserDataFolder.h"

namespace rivalkit {

namespace fs = std::filesystem;
using system::FolderOf;

namespace {

std::string NameOf(const fs::path& path) {
  const std::u8string name = path.filename().u8string();
  return std::string(name.begin(), name.end());
}

fs::path KeptSetFolderBeside(const fs::path& file) {
  return FolderOf(file) /
         fs::path(std::u8string(kKeptSetFolderName.begin(), kKeptSetFolderName.end()));
}

fs::path RecordInKeptSet(const fs::path& file) {
  fs::path name = file.filename();
  name += ".unfinished";
  return KeptSetFolderBeside(file) / name;
}

// The player's data folder, when it is a real folder or none yet: a link there is not
// followed.
fs::path UnlinkedDataFolder(const fs::path& named) {
  const fs::path data = WithFolderLinksFollowed(named);
  if (!data.empty() && IsLink(data)) return {};
  return data;
}

fs::path DataFolder() {
  return UnlinkedDataFolder(UserDataFolder());
}

// The data folders a start of this player may use: the default one, where every start
// looks, and the one in force.
std::vector<fs::path> DataFolders() {
  std::vector<fs::path> folders;
  for (const fs::path& data : {UnlinkedDataFolder(DefaultUserDataFolder()), DataFolder()}) {
    if (!data.empty() && std::find(folders.begin(), folders.end(), data) == folders.end()) {
      folders.push_back(data);
    }
  }
  return folders;
}

// A real folder, never one reached through a link in its own name.
bool IsRealFolder(const fs::path& folder) {
  return KindOf(folder) == EntryKind::Folder;
}

// The first 16 hexadecimal digits of the digest of a path in full, for a name in the
// player's data folder, where the files of many game folders meet.
std::string PathDigest(const fs::path& path) {
  std::error_code ec;
  const std::u8string full = fs::absolute(path, ec).lexically_normal().u8string();
  return Sha256Hex(std::string(full.begin(), full.end())).substr(0, 16);
}

// The digests a record of the file in a data folder is named after: first that of its
// folder's identity, so that a moved or renamed game folder finds its record; then that of
// the file's full path, as earlier versions named it (the only one where the system tells
// no identity).
std::vector<std::string> RecordDigests(const fs::path& file) {
  std::vector<std::string> digests;
  const std::string identity = FolderIdentity(FolderOf(file));
  if (!identity.empty()) digests.push_back(Sha256Hex("identity " + identity).substr(0, 16));
  digests.push_back(PathDigest(file));
  return digests;
}

fs::path RecordInDataFolder(const fs::path& file, const fs::path& data, const std::string& digest) {
  if (data.empty()) return {};
  // Appended: GCC 12 takes "." + text for an overlapping copy (-Wrestrict), which it is not.
  std::string suffix(1, '.');
  suffix += digest;
  suffix += ".unfinished";
  fs::path name = file.filename();
  name += suffix;
  return data / name;
}

bool HoldsKeptSetAt(const fs::path& copies, const fs::path& file);

// Whether the game's files are kept, beside the file or, where its folder takes no new
// file, in the player's data folder.
bool HoldsKeptSet(const fs::path& copies, const fs::path& file) {
  if (HoldsKeptSetAt(copies, file)) return true;
  for (const fs::path& data : KeptSetsInDataFolders(FolderOf(file))) {
    if (HoldsKeptSetAt(data, file) && SetBelongsTo(data, FolderOf(file))) return true;
  }
  return false;
}

// Whether the copy folder holds a kept set with the file's copy or its record, as real
// files in a real folder.
bool HoldsKeptSetAt(const fs::path& copies, const fs::path& file) {
  if (!IsRealFolder(copies)) return false;
  const fs::path record(std::u8string(kKeptSetRecordName.begin(), kKeptSetRecordName.end()));
  for (const fs::path& kept : {copies / record, copies / file.filename()}) {
    if (KindOf(kept) == EntryKind::File) return true;
  }
  return false;
}

void RemoveRecord(const fs::path& record) {
  system::RemoveEntry(record);
  system::FlushFolder(FolderOf(record));
}

bool OldEnough(const fs::path& path) {
  return WrittenAtLeastAgo(path, kLeftoverAge);
}

// A copy folder a killed writer left half-built: removed once no writer holds any of its
// files and all of it is old.
void RemoveAbandonedFolder(const fs::path& folder) {
  if (!OldEnough(folder)) return;
  for (const fs::path& entry : EntriesIn(folder)) {
    if (KindOf(entry) != EntryKind::File) return;
    if (!system::RemoveAbandonedPendingFile(entry, kLeftoverAge)) return;
  }
  system::RemoveEntry(folder);
}

// The save files of any name in folder.
void RemoveAbandonedPendingFiles(const fs::path& folder) {
  for (const fs::path& entry : EntriesIn(folder)) {
    if (!IsAnySaveTempName(entry.filename())) continue;
    if (KindOf(entry) != EntryKind::File) continue;
    system::RemoveAbandonedPendingFile(entry, kLeftoverAge);
  }
}

void RemoveLeftoversAt(const fs::path& file) {
  RemoveLeftoversBeside(file);
  const fs::path copies = KeptSetFolderBeside(file);
  for (const fs::path& entry : EntriesIn(FolderOf(file))) {
    if (!IsSaveTempName(copies, entry.filename())) continue;
    if (KindOf(entry) == EntryKind::Folder) RemoveAbandonedFolder(entry);
  }
  if (IsRealFolder(copies)) RemoveAbandonedPendingFiles(copies);
}

// The record of a write in place of the file at path that stands at record: one of
// Rivalkit's own, whole and naming the file. A record too large to be ours, a link, or
// anything else is none.
std::optional<UnfinishedWrite> OwnRecordAt(const fs::path& record, const fs::path& path) {
  std::string stored;
  if (record.empty() || IsLink(record) || !IsRealFolder(FolderOf(record)) ||
      ReadFileBytes(record, stored, UnfinishedWrite::kMaxRecordBytes) != ReadOutcome::Read) {
    return std::nullopt;
  }
  std::optional<UnfinishedWrite> write = UnfinishedWrite::Decode(stored);
  if (!write || !EqualsIgnoringAsciiCase(write->name, NameOf(path))) return std::nullopt;
  return write;
}

// Finishes an interrupted write of the file at path, whose hold the caller has. What is
// no record of Rivalkit's own stays where it is: another program's file is not ours to
// remove.
void FinishHeld(const fs::path& path) {
  const UnfinishedWritePlaces places = UnfinishedWritePlacesOf(path);
  std::vector<fs::path> records = {places.besideFile, places.atHome};
  records.insert(records.end(), places.elsewhere.begin(), places.elsewhere.end());
  for (const fs::path& record : records) {
    const std::optional<UnfinishedWrite> write = OwnRecordAt(record, path);
    if (!write) continue;
    std::string now;
    const ReadOutcome read = ReadFileBytes(path, now);
    // Not now: the record stays for later.
    if (IsUnreadable(read) || read == ReadOutcome::TooLarge) continue;
    // A file changed since by someone else is left as it is, and the record goes.
    const bool finishes = read == ReadOutcome::Read && write->MayHaveLeft(now);
    if (finishes && now != write->newBytes && !system::OverwriteInPlace(path, write->newBytes)) {
      continue;
    }
    RemoveRecord(record);
  }
}

// Whether bytes are those of the pieces one after another.
bool SameBytes(std::string_view bytes, std::span<const std::string_view> pieces) {
  for (std::string_view piece : pieces) {
    if (!bytes.starts_with(piece)) return false;
    bytes.remove_prefix(piece.size());
  }
  return bytes.empty();
}

// Writes bytes, given as pieces one after another, over file in place, recorded first where
// the player may write, so that a kill on the way is finished by the next reader. The
// file's hold lasts from before the record to its removal, so no other saver or reader
// takes the record for a dead one's. Why it failed, or nothing.
std::optional<WriteRefusal> WriteInPlace(const fs::path& file,
                                         std::span<const std::string_view> pieces,
                                         std::optional<std::string_view> knownOld) {
  // Its record is honoured only beside a kept set (see FinishInterruptedWrite): without
  // one a kill would leave the file torn, so the folder's refusal stands.
  if (!HoldsKeptSet(KeptSetFolderBeside(file), file)) return WriteRefusal::NoRight;
  system::InPlaceHold hold;
  if (!hold.Take(file)) return WriteRefusal::HeldByAnotherProgram;
  FinishHeld(file);
  // The record's digests are taken while the file is asked whether it still holds the old
  // bytes known, as it most often does.
  Sha256UnderWay digests;
  digests.Add(pieces);
  if (knownOld) digests.Add(*knownOld);
  std::string read;
  std::string_view oldBytes;
  const bool holdsKnown = knownOld && FileHolds(file, *knownOld);
  if (holdsKnown) {
    oldBytes = *knownOld;
  } else {
    if (ReadFileBytes(file, read) != ReadOutcome::Read) return WriteRefusal::Unknown;
    oldBytes = read;
  }
  if (SameBytes(oldBytes, pieces)) return std::nullopt;
  const UnfinishedWritePlaces places = UnfinishedWritePlacesOf(file);
  fs::path record = places.besideFile;
  std::error_code ec;
  if (!IsRealFolder(FolderOf(record)) || ReplaceRefusal(record)) {
    record = places.atHome;
    if (record.empty()) return WriteRefusal::Unknown;
    system::MakeFolders(FolderOf(record));
    RemoveAbandonedPendingFiles(FolderOf(record));
  }
  // Streamed: the header, then both texts as they are, with no copy of either.
  size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  const std::string header = UnfinishedWrite::Header(
      NameOf(file), oldBytes.size(), holdsKnown ? digests.Digests()[1] : Sha256Hex(oldBytes), size,
      digests.Digests()[0]);
  std::vector<std::string_view> parts = {header, oldBytes};
  parts.insert(parts.end(), pieces.begin(), pieces.end());
  if (const WriteResult recorded = ReplaceFileContents(record, parts); !recorded) {
    return recorded.refusal;
  }
  // The record is durable, the file not yet touched: what a test throws here ends the write
  // as a kill would, the record staying and the hold going.
  system::Disk().BeforeWritingInPlace();
  if (const WriteResult written = OverwriteFileContents(file, pieces); !written) {
    // The old bytes back at once; failing that, the record finishes the write later.
    if (system::OverwriteInPlace(file, oldBytes)) RemoveRecord(record);
    return written.refusal;
  }
  RemoveRecord(record);
  return std::nullopt;
}

}  // namespace

namespace {

// The places of the sets of aiFolder in each of folders, the identity's name first.
std::vector<fs::path> SetPlacesIn(const std::vector<fs::path>& folders, const fs::path& aiFolder) {
  auto named = [](std::string_view digestOf) {
    std::string name(kKeptSetFolderName);
    name += '.';
    name += Sha256Hex(digestOf).substr(0, 16);
    return name;
  };
  std::vector<std::string> names;
  const std::string identity = FolderIdentity(aiFolder);
  // Prefixed, so that no identity's name is ever a path's.
  if (!identity.empty()) names.push_back(named("identity " + identity));
  std::error_code ec;
  const std::u8string full = fs::absolute(aiFolder, ec).lexically_normal().u8string();
  names.push_back(named(std::string(full.begin(), full.end())));
  std::vector<fs::path> sets;
  for (const fs::path& data : folders) {
    for (const std::string& name : names) sets.push_back(data / name);
  }
  return sets;
}

}  // namespace

std::vector<fs::path> KeptSetsInDataFolders(const fs::path& aiFolder) {
  // Where no data folder is there, no set is: named only where one is, so that a start
  // without one takes no hash (and loads no library for it) before its window shows.
  std::vector<fs::path> folders;
  for (const fs::path& data : DataFolders()) {
    if (IsRealFolder(data)) folders.push_back(data);
  }
  return folders.empty() ? std::vector<fs::path>{} : SetPlacesIn(folders, aiFolder);
}

std::optional<SetOwner> OwnerOfSet(const fs::path& set) {
  std::string record;
  const fs::path name(std::u8string(kKeptSetRecordName.begin(), kKeptSetRecordName.end()));
  if (ReadFileBytes(set / name, record, 4096) != ReadOutcome::Read) return std::nullopt;
  std::string prefix = "\n";
  prefix += kKeptSetGameLine;
  const size_t at = record.rfind(prefix);
  if (at == std::string::npos || record.back() != '\n') return std::nullopt;
  const std::string line =
      record.substr(at + prefix.size(), record.size() - 1 - at - prefix.size());
  const size_t space = line.find(' ');
  if (space == std::string::npos || space == 0) return std::nullopt;
  return SetOwner{line.substr(0, space), line.substr(space + 1)};
}

std::string KeptSetGameLine(const fs::path& aiFolder) {
  const std::string identity = FolderIdentity(aiFolder);
  if (identity.empty()) return {};
  const std::u8string full = aiFolder.lexically_normal().u8string();
  std::string line(kKeptSetGameLine);
  line += identity;
  line += ' ';
  line.append(full.begin(), full.end());
  line += '\n';
  return line;
}

bool SetBelongsTo(const fs::path& set, const fs::path& aiFolder) {
  const std::optional<SetOwner> owner = OwnerOfSet(set);
  return !owner || owner->identity == FolderIdentity(aiFolder);
}

fs::path KeptSetInDataFolder(const fs::path& aiFolder) {
  const std::vector<fs::path> sets = SetPlacesIn(DataFolders(), aiFolder);
  return sets.empty() ? fs::path() : sets.front();
}

GameFileWriter::GameFileWriter(fs::path gameFolder, std::string_view windowsPath)
    : gameFolder_(std::move(gameFolder)),
      windowsPath_(windowsPath),
      place_(WritePlaceOf(GamePlacesOf(gameFolder_, windowsPath))) {}

void GameFileWriter::Fail(WriteRefusal refusal) const {
  throw UnableToWrite(windowsPath_, refusal, place_.path);
}

void GameFileWriter::Replace(std::string_view bytes, std::optional<std::string_view> knownOld) {
  Replace(std::span(&bytes, 1), knownOld);
}

void GameFileWriter::Replace(std::span<const std::string_view> pieces,
                             std::optional<std::string_view> knownOld) {
  size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  if (place_.refusal) Fail(*place_.refusal);
  // Nothing reads a larger file again, going back included: refused before any write.
  if (size > kMaxGameFileBytes) Fail(WriteRefusal::TooLarge);
  // First, so that the space a killed write held is free for this one.
  RemoveLeftoversOf(gameFolder_, windowsPath_);
  if (place_.inPlace) {
    if (const std::optional<WriteRefusal> refusal = WriteInPlace(place_.path, pieces, knownOld)) {
      Fail(*refusal);
    }
    return;
  }
  if (const WriteResult written = ReplaceFileContents(place_.path, pieces); !written) {
    Fail(written.refusal);
  }
}

bool GameFileWriter::Create(std::string_view bytes) {
  if (GameFileExists(gameFolder_, windowsPath_)) return false;
  if (place_.refusal) Fail(*place_.refusal);
  RemoveLeftoversOf(gameFolder_, windowsPath_);
  const WriteResult created = CreateFileContents(place_.path, bytes);
  if (created) return true;
  if (created.nameTaken) return false;
  Fail(created.refusal);
}

bool GameFileWriter::CreateFolder(std::span<const NamedText> files,
                                  std::span<const LaterText> later) {
  if (GameFileExists(gameFolder_, windowsPath_)) return false;
  if (place_.refusal) Fail(*place_.refusal);
  RemoveLeftoversOf(gameFolder_, windowsPath_);
  const fs::path& target = place_.path;
  fs::path building;
  for (int attempt = 0;; ++attempt) {
    building = FolderOf(target) / SaveTempName(target, NewSaveTempNumber());
    const WriteResult made = system::MakeFolder(building);
    if (made) break;
    if (!made.nameTaken || attempt == 100) Fail(made.refusal);
  }
  // Whatever fails below takes the half-built folder with it.
  struct Building {
    const fs::path& folder;
    bool placed = false;
    ~Building() {
      if (!placed) system::RemoveTree(folder);
    }
  } guard{building};
  auto create = [&](std::string_view name, std::string_view bytes) {
    const fs::path path = building / fs::path(std::u8string(name.begin(), name.end()));
    if (const WriteResult created = CreateFileContents(path, bytes); !created) {
      Fail(created.refusal);
    }
  };
  for (const NamedText& file : files) create(file.name, file.bytes);
  for (const LaterText& file : later) create(file.name, file.bytes());
  system::FlushFolder(building);
  if (const WriteResult placed = system::RenameFolderAsNew(building, target); !placed) {
    if (placed.nameTaken) return false;
    Fail(placed.refusal);
  }
  guard.placed = true;
  system::FlushFolder(FolderOf(target));
  return true;
}

UnfinishedWritePlaces UnfinishedWritePlacesOf(const fs::path& path) {
  const fs::path inForce = DataFolder();
  const fs::path standard = UnlinkedDataFolder(DefaultUserDataFolder());
  // At home, in the default data folder, which every start looks in, else the one in force.
  const fs::path home = standard.empty() ? inForce : standard;
  const std::vector<std::string> digests = RecordDigests(path);
  UnfinishedWritePlaces places{
      RecordInKeptSet(path), RecordInDataFolder(path, home, digests[0]), {}};
  for (const fs::path& data : {home, inForce}) {
    for (const std::string& digest : digests) {
      const fs::path record = RecordInDataFolder(path, data, digest);
      if (!record.empty() && record != places.atHome &&
          std::find(places.elsewhere.begin(), places.elsewhere.end(), record) ==
              places.elsewhere.end()) {
        places.elsewhere.push_back(record);
      }
    }
  }
  return places;
}

void FinishInterruptedWrite(const fs::path& path) {
  // Only where the game's files are kept: a save keeps them before it writes in place, so
  // a record beside no kept set is none of Rivalkit's saves, and stays as it is.
  if (!HoldsKeptSet(KeptSetFolderBeside(path), path)) return;
  // A live writer holds the file until its record is gone; one that never lets go is
  // left to finish, and its record stays.
  system::InPlaceHold hold;
  if (!hold.Take(path)) return;
  FinishHeld(path);
}

bool InterruptedWriteStands(const fs::path& path) {
  const fs::path file = FollowLinks(path);
  if (!HoldsKeptSet(KeptSetFolderBeside(file), file)) return false;
  const UnfinishedWritePlaces places = UnfinishedWritePlacesOf(file);
  if (OwnRecordAt(places.besideFile, file) || OwnRecordAt(places.atHome, file)) return true;
  return std::any_of(places.elsewhere.begin(), places.elsewhere.end(),
                     [&](const fs::path& record) { return OwnRecordAt(record, file).has_value(); });
}

ReadOutcome ReadGameFile(const fs::path& path, std::string& bytes) {
  FinishInterruptedWrite(FollowLinks(path));
  return ReadFileBytes(path, bytes, kMaxGameFileBytes, Links::ToOwnName);
}

void RemoveLeftoversOf(const fs::path& gameFolder, std::string_view windowsPath) {
  const GamePlaces places = GamePlacesOf(gameFolder, windowsPath);
  RemoveLeftoversAt(FollowLinks(places.gameFolder));
  if (places.store) RemoveLeftoversAt(FollowLinks(*places.store));
  // The set an AI folder that takes no new file keeps in the data folder: half-built by a
  // killed first save, it goes as one beside the game's files does.
  const std::string_view folder = windowsPath.substr(0, windowsPath.find_last_of('\\'));
  const fs::path set = KeptSetInDataFolder(ResolveGamePath(gameFolder, folder));
  for (const fs::path& data : DataFolders()) {
    if (!IsRealFolder(data)) continue;
    RemoveAbandonedPendingFiles(data);
    if (set.empty()) continue;
    for (const fs::path& entry : EntriesIn(data)) {
      if (IsSaveTempName(set, entry.filename()) && KindOf(entry) == EntryKind::Folder) {
        RemoveAbandonedFolder(entry);
      }
    }
    const fs::path own = data / set.filename();
    if (IsRealFolder(own)) RemoveAbandonedPendingFiles(own);
  }
}

}  // namespace rivalkit
