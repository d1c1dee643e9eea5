#include "tuning/KeptSet.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/FileTooLarge.h"
#include "platform/GameFileLink.h"
#include "platform/GameFileWriter.h"
#include "platform/GamePath.h"
#include "platform/GamePlaces.h"
#include "platform/ReplaceFile.h"
#include "platform/Sha256.h"
#include "platform/SystemFile.h"
#include "tuning/GameFiles.h"

namespace rivalkit {

namespace fs = std::filesystem;

namespace {

struct KeptFile {
  std::string_view name;  // in the folder of the set
  std::string_view game;
  std::string_view copy;
};

constexpr KeptFile kKeptFiles[] = {{"AIRacers.ini", kAiRacersPath, kKeptAiRacersPath},
                                   {"racetune.ini", kRacetunePath, kKeptRacetunePath}};

const KeptFile* KeptFileNamed(std::string_view name) {
  for (const KeptFile& file : kKeptFiles) {
    if (file.name == name) return &file;
  }
  return nullptr;
}

// Where a set is kept: a folder below a base, spelled as a Windows path relative to it. In
// the game's AI folder, or, where that takes no new file, in the player's data folder.
struct SetPlace {
  fs::path base;
  std::string folder;
  std::string Of(std::string_view name) const { return folder + "\\" + std::string(name); }
  fs::path Folder() const { return ResolveGamePath(base, folder); }
  fs::path File(std::string_view name) const { return ResolveGamePath(base, Of(name)); }
};

SetPlace InTheGame(const fs::path& gameFolder) {
  return {gameFolder, std::string(kKeptSetFolderPath)};
}

std::optional<SetPlace> InTheDataFolder(const fs::path& gameFolder) {
  const fs::path kept = KeptSetInDataFolder(ResolveGamePath(gameFolder, ".\\AI"));
  if (kept.empty()) return std::nullopt;
  return SetPlace{kept.parent_path(), kept.filename().string()};
}

// Every place of the data folders a set of the game may stand in, the one a save makes
// first.
std::vector<SetPlace> InTheDataFolders(const fs::path& gameFolder) {
  std::vector<SetPlace> places;
  for (const fs::path& kept : KeptSetsInDataFolders(ResolveGamePath(gameFolder, ".\\AI"))) {
    places.push_back({kept.parent_path(), kept.filename().string()});
  }
  return places;
}

// The record: its first line, then "<size> <sha256> <name>" for each copy.
constexpr std::string_view kRecordHeader = "Rivalkit kept copies 1\n";
// Two lines of a size, a digest and a name: a longer file is not one of ours.
constexpr size_t kMaxRecordBytes = 4096;

struct RecordLine {
  const KeptFile* file = nullptr;
  size_t size = 0;
  std::string digest;
};

// Each copy hashed once, here, from the bytes the set is written from.
std::vector<std::string_view> BytesOf(std::span<const GameFileWriter::NamedText> copies) {
  std::vector<std::string_view> texts;
  for (const GameFileWriter::NamedText& copy : copies) texts.push_back(copy.bytes);
  return texts;
}

std::string RecordText(std::span<const GameFileWriter::NamedText> copies,
                       const std::vector<std::string>& digests) {
  std::string text(kRecordHeader);
  for (size_t i = 0; i < copies.size(); ++i) {
    text += std::to_string(copies[i].bytes.size()) + " " + digests[i] + " " +
            std::string(copies[i].name) + "\n";
  }
  return text;
}

std::string RecordText(std::span<const GameFileWriter::NamedText> copies) {
  return RecordText(copies, Sha256HexEach(BytesOf(copies)));
}

std::vector<GameFileWriter::NamedText> TextsOf(
    const std::vector<GameFileWriter::NamedBytes>& copies) {
  std::vector<GameFileWriter::NamedText> texts;
  for (const GameFileWriter::NamedBytes& copy : copies) texts.push_back({copy.name, copy.bytes});
  return texts;
}

bool IsDigest(std::string_view text) {
  if (text.size() != 64) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::optional<std::vector<RecordLine>> ParseRecord(std::string_view text) {
  if (text.size() > kMaxRecordBytes || !text.starts_with(kRecordHeader)) return std::nullopt;
  text.remove_prefix(kRecordHeader.size());
  std::vector<RecordLine> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    // The game a set of the data folder belongs to, last (see OwnerOfSet).
    if (line.starts_with(kKeptSetGameLine) && text.empty() && !lines.empty()) break;
    RecordLine parsed;
    const auto [sizeEnd, error] =
        std::from_chars(line.data(), line.data() + line.size(), parsed.size);
    if (error != std::errc() || sizeEnd == line.data()) return std::nullopt;
    line.remove_prefix(static_cast<size_t>(sizeEnd - line.data()));
    if (line.size() < 66 || line[0] != ' ' || line[65] != ' ' || !IsDigest(line.substr(1, 64))) {
      return std::nullopt;
    }
    parsed.digest = std::string(line.substr(1, 64));
    parsed.file = KeptFileNamed(line.substr(66));
    if (!parsed.file) return std::nullopt;
    for (const RecordLine& earlier : lines) {
      if (earlier.file == parsed.file) return std::nullopt;
    }
    lines.push_back(parsed);
  }
  if (lines.empty()) return std::nullopt;
  return lines;
}

// Whether bytes can be a whole copy of a game file: some bytes, a section among them.
bool LooksLikeProfile(std::string_view bytes) {
  size_t lineStart = 0;
  while (lineStart < bytes.size()) {
    const size_t first = bytes.find_first_not_of(" \t\v", lineStart);
    if (first != std::string_view::npos && bytes[first] == '[') return true;
    lineStart = bytes.find_first_of("\r\n", lineStart);
    if (lineStart == std::string_view::npos) break;
    ++lineStart;
  }
  return false;
}

struct KeptSetRead;
KeptSetRead DamagedSet(std::string_view file, CopyProblem problem);

// The digests of a set's copies under way, each with the record's, in the record's order;
// and the first problem met past them, if any. The copies must outlive it.
class DigestsToMatch {
 public:
  void Add(std::string_view name, std::string_view copy, std::string_view recorded) {
    underWay_.Add(copy);
    names_.emplace_back(name);
    recorded_.emplace_back(recorded);
  }
  // Problems past this one are not looked at: it is what the set is told damaged by, unless
  // a copy before it was changed.
  void Stop(std::string_view name, CopyProblem problem) {
    if (!stop_) stop_ = std::make_pair(std::string(name), problem);
  }
  // The first copy whose digest is not the record's, else the problem met past them, else
  // nothing: the copies are as the record says.
  std::optional<KeptSetRead> Settle();
  KeptSetRead Damage();

 private:
  Sha256UnderWay underWay_;
  std::vector<std::string> names_;
  std::vector<std::string> recorded_;
  std::optional<std::pair<std::string, CopyProblem>> stop_;
};

// The set as checked, with the bytes of each copy that passed, so that a restore puts
// back exactly what was checked.
struct KeptSetRead {
  KeptSet kept;
  std::vector<GameFileWriter::NamedBytes> copies;
  std::optional<SetPlace> place;  // where it is, when there is one
  // A set whose copies' digests are still being taken (see Settle); it goes before the
  // copies it reads.
  std::unique_ptr<DigestsToMatch> pending;
};

KeptSetRead DamagedSet(std::string_view file, CopyProblem problem) {
  KeptSetRead set;
  set.kept.state = KeptSet::State::Damaged;
  set.kept.file = std::string(file);
  set.kept.problem = problem;
  return set;
}

std::optional<KeptSetRead> DigestsToMatch::Settle() {
  const std::vector<std::string>& digests = underWay_.Digests();
  for (size_t i = 0; i < digests.size(); ++i) {
    if (digests[i] != recorded_[i]) return DamagedSet(names_[i], CopyProblem::Changed);
  }
  if (stop_) return DamagedSet(stop_->first, stop_->second);
  return std::nullopt;
}

KeptSetRead DigestsToMatch::Damage() {
  std::optional<KeptSetRead> damaged = Settle();
  return damaged ? std::move(*damaged) : KeptSetRead{};
}

// Waits for a checked set's digests: a copy that is not as its record says leaves the set
// damaged, where it is kept.
void Settle(KeptSetRead& set) {
  if (!set.pending) return;
  std::optional<KeptSetRead> damaged = set.pending->Settle();
  set.pending.reset();
  if (!damaged) return;
  damaged->place = std::move(set.place);
  damaged->kept.keptAt = std::move(set.kept.keptAt);
  set = std::move(*damaged);
}

std::optional<CopyProblem> ProblemOf(ReadOutcome read) {
  switch (read) {
    case ReadOutcome::Read:
      return std::nullopt;
    case ReadOutcome::Missing:
      return CopyProblem::Missing;
    case ReadOutcome::NotAFile:
      return CopyProblem::NotAFile;
    case ReadOutcome::TooLarge:
      return CopyProblem::TooLarge;
    case ReadOutcome::Link:
      return CopyProblem::Link;
    case ReadOutcome::Failed:
    case ReadOutcome::Denied:
    case ReadOutcome::Held:
      break;
  }
  return CopyProblem::Unreadable;
}

// A file of the set, read without following a link: one there is refused, never read.
ReadOutcome ReadKept(const fs::path& path, std::string& bytes, size_t limit = kMaxGameFileBytes) {
  bytes.clear();
  if (IsLink(path)) return ReadOutcome::Link;
  return ReadFileBytes(path, bytes, limit);
}

// How far a look at the set goes: a save only needs to know whether one stands there,
// going back needs every copy checked.
enum class Look { Presence, Checked };

KeptSetRead CheckPlace(const SetPlace& place, Look look);

// The set, checked but for the digests of its copies, which may still be under way (see
// Settle); and where it is kept when that is not the game folder's own AI folder (the
// player's VirtualStore or data folder).
KeptSetRead CheckUnsettled(const fs::path& gameFolder, Look look) {
  KeptSetRead set = CheckPlace(InTheGame(gameFolder), look);
  if (set.kept.state == KeptSet::State::None) {
    const fs::path aiFolder = ResolveGamePath(gameFolder, ".\\AI");
    std::optional<KeptSetRead> other;
    for (const SetPlace& data : InTheDataFolders(gameFolder)) {
      KeptSetRead there = CheckPlace(data, look);
      if (there.kept.state == KeptSet::State::None) continue;
      // Another game installed at this path since: its set is told of, never used.
      if (const std::optional<SetOwner> owner = OwnerOfSet(data.Folder());
          owner && owner->identity != FolderIdentity(aiFolder)) {
        if (!other) {
          other = KeptSetRead{};
          other->kept.state = KeptSet::State::OtherGame;
          other->kept.keptAt = data.Folder();
          other->kept.otherGame = owner->aiFolder;
        }
        continue;
      }
      there.place = data;
      there.kept.keptAt = data.Folder();
      return there;
    }
    return other ? std::move(*other) : std::move(set);
  }
  set.place = InTheGame(gameFolder);
  const GamePlaces places = GamePlacesOf(gameFolder, kKeptSetFolderPath);
  if (places.store && ReadPlaceOf(places) == *places.store) set.kept.keptAt = *places.store;
  return set;
}

// The set, checked, and where it is kept.
KeptSetRead Check(const fs::path& gameFolder, Look look = Look::Checked) {
  KeptSetRead set = CheckUnsettled(gameFolder, look);
  Settle(set);
  return set;
}

KeptSetRead CheckPlace(const SetPlace& place, Look look) {
  KeptSetRead set;
  const fs::path folder = place.Folder();
  const EntryKind kind = KindOf(folder);
  if (kind == EntryKind::None) return set;
  // Nothing is followed there: a link in the folder's place is no folder of copies.
  if (kind != EntryKind::Folder) {
    set.kept.state = KeptSet::State::PlaceTaken;
    return set;
  }
  std::string record;
  const ReadOutcome recordRead = ReadKept(place.File(kKeptSetRecordName), record, kMaxRecordBytes);
  if (recordRead == ReadOutcome::Read && look == Look::Presence) {
    set.kept.state = KeptSet::State::Checked;
    return set;
  }
  if (recordRead != ReadOutcome::Missing) {
    if (const std::optional<CopyProblem> problem = ProblemOf(recordRead)) {
      return DamagedSet(kKeptSetRecordName, *problem);
    }
    const std::optional<std::vector<RecordLine>> lines = ParseRecord(record);
    if (!lines) return DamagedSet(kKeptSetRecordName, CopyProblem::Malformed);
    // Each copy's digest begins as soon as it is read, while the next is read. Where every
    // copy read whole, the digests are left under way for the caller to settle (Settle), so
    // that going back reads the game's files meanwhile; else all are judged here.
    set.copies.reserve(lines->size());  // the digests read the copies where they lie
    auto pending = std::make_unique<DigestsToMatch>();
    for (const RecordLine& line : *lines) {
      GameFileWriter::NamedBytes& copy =
          set.copies.emplace_back(GameFileWriter::NamedBytes{std::string(line.file->name), {}});
      const ReadOutcome read = ReadKept(place.File(line.file->name), copy.bytes);
      if (read == ReadOutcome::Read && copy.bytes.size() == line.size) {
        pending->Add(line.file->name, copy.bytes, line.digest);
      } else {
        // A copy before it that was changed is told of first, as the record's order has it.
        pending->Stop(line.file->name, ProblemOf(read).value_or(copy.bytes.empty() && line.size > 0
                                                                    ? CopyProblem::Empty
                                                                    : CopyProblem::Changed));
        return pending->Damage();
      }
    }
    // The record lists every copy the set holds: one it leaves out, standing beside it,
    // shows a record cut short, and going back by it would put back only part of the set.
    // (A set lacks a copy only when that game file was no file when the set was made.)
    for (const KeptFile& file : kKeptFiles) {
      const bool listed = std::any_of(lines->begin(), lines->end(),
                                      [&](const RecordLine& line) { return line.file == &file; });
      if (!listed && KindOf(place.File(file.name)) != EntryKind::None) {
        // A copy that was changed is told of first, as the record's lines come first.
        pending->Stop(kKeptSetRecordName, CopyProblem::Malformed);
        return pending->Damage();
      }
    }
    set.kept.state = KeptSet::State::Checked;
    set.pending = std::move(pending);
    return set;
  }
  // No record: a set kept by an earlier version, which made each copy whole or not at
  // all. Two copies that each hold a profile file are taken for whole; a folder holding
  // neither copy holds no set.
  std::vector<std::pair<const KeptFile*, ReadOutcome>> reads;
  bool anyThere = false;
  for (const KeptFile& file : kKeptFiles) {
    std::string bytes;
    const ReadOutcome read = ReadKept(place.File(file.name), bytes);
    anyThere = anyThere || read != ReadOutcome::Missing;
    reads.emplace_back(&file, read);
    if (read == ReadOutcome::Read) set.copies.push_back({std::string(file.name), std::move(bytes)});
  }
  if (!anyThere) return KeptSetRead{};
  for (const auto& [file, read] : reads) {
    if (const std::optional<CopyProblem> problem = ProblemOf(read)) {
      return DamagedSet(file->name, *problem);
    }
  }
  for (const GameFileWriter::NamedBytes& copy : set.copies) {
    if (copy.bytes.empty()) return DamagedSet(copy.name, CopyProblem::Empty);
    if (!LooksLikeProfile(copy.bytes)) return DamagedSet(copy.name, CopyProblem::NotAProfile);
  }
  set.kept.state = KeptSet::State::Unrecorded;
  return set;
}

// A set of an earlier version gets its record; one that cannot be written now is
// written by a later save or restore, and the set stays usable meanwhile.
void RecordUnrecorded(const KeptSetRead& set) {
  if (set.kept.state != KeptSet::State::Unrecorded || !set.place) return;
  try {
    GameFileWriter(set.place->base, set.place->Of(kKeptSetRecordName))
        .Create(RecordText(TextsOf(set.copies)));
  } catch (const ProfileWriteError&) {
  }
}

// The game's files as they are now, for a new set; none when there are none. A file that
// still holds what the caller knows of it is taken from there, with no read and no copy.
struct GameFilesNow {
  std::vector<GameFileWriter::NamedText> files;
  std::vector<std::string> read;  // the bytes of the files read here
};

GameFilesNow ReadGameFilesNow(const fs::path& gameFolder, const KnownGameFiles& known) {
  GameFilesNow now;
  // Reserved, so that the views of the files read stay where they point.
  now.read.reserve(std::size(kKeptFiles));
  for (const KeptFile& file : kKeptFiles) {
    const fs::path place = ResolveGamePath(gameFolder, file.game);
    CheckGameFileLink(place, file.game);
    const std::optional<std::string_view> bytes =
        file.game == kAiRacersPath ? known.aiRacers : known.racetune;
    if (bytes && FileHolds(place, *bytes, Links::ToOwnName)) {
      now.files.push_back({file.name, *bytes});
      continue;
    }
    std::string& read = now.read.emplace_back();
    const ReadOutcome outcome = ReadGameFile(place, read);
    if (outcome == ReadOutcome::TooLarge) throw FileTooLarge(file.game, FileSizeOf(place), place);
    if (outcome == ReadOutcome::Missing || outcome == ReadOutcome::NotAFile) continue;
    if (outcome != ReadOutcome::Read) throw UnableToWrite(file.copy);
    now.files.push_back({file.name, read});
  }
  return now;
}

// Makes a set of the game's files as they are now where none stands.
// The game folder, as a line of its own for a text editor of the system.
std::string GameFolderNote(const fs::path& gameFolder) {
  const std::u8string path = gameFolder.u8string();
#ifdef _WIN32
  constexpr std::string_view kLineEnd = "\r\n";
#else
  constexpr std::string_view kLineEnd = "\n";
#endif
  return std::string(path.begin(), path.end()) + std::string(kLineEnd);
}

std::optional<fs::path> MakeSet(const fs::path& gameFolder, const KnownGameFiles& known) {
  const GameFilesNow now = ReadGameFilesNow(gameFolder, known);
  const std::vector<GameFileWriter::NamedText>& copies = now.files;
  if (copies.empty()) return std::nullopt;
  const std::string_view firstCopy = KeptFileNamed(copies.front().name)->copy;
  // The copies' digests are taken while the copies are written; the record, made of them,
  // is written last.
  Sha256UnderWay digests(BytesOf(copies));
  std::optional<std::string> record;
  auto recordText = [&] {
    if (!record) record = RecordText(copies, digests.Digests());
    return *record;
  };
  const GameFileWriter::LaterText inTheGame[] = {{kKeptSetRecordName, recordText}};
  // A set in the data folder names its game, which another game at its path is not.
  const std::string gameLine = KeptSetGameLine(ResolveGamePath(gameFolder, ".\\AI"));
  const GameFileWriter::LaterText inTheDataFolder[] = {
      {kKeptSetRecordName, [&] { return recordText() + gameLine; }}};
  // An empty folder of that name holds no set and gives way; an earlier version left
  // one behind when it was killed right after making it.
  const fs::path folder = ResolveGamePath(gameFolder, kKeptSetFolderPath);
  if (KindOf(folder) == EntryKind::Folder) system::RemoveEntry(folder);
  bool made = false;
  try {
    made = GameFileWriter(gameFolder, kKeptSetFolderPath).CreateFolder(copies, inTheGame);
  } catch (const ProfileWriteError& error) {
    // An AI folder that takes no new file: the set goes to the player's data folder, so
    // that the save can still keep the game's files before it writes them in place.
    const std::optional<SetPlace> data = InTheDataFolder(gameFolder);
    if (error.Refusal() != WriteRefusal::NoRight || !data) {
      throw UnableToWrite(firstCopy, error.Refusal(), error.Where());
    }
    system::MakeFolders(data->base);
    const std::string note = GameFolderNote(gameFolder);
    std::vector<GameFileWriter::NamedText> files = copies;
    files.push_back({kKeptSetGameFolderNote, note});
    try {
      made = GameFileWriter(data->base, data->folder).CreateFolder(files, inTheDataFolder);
    } catch (const ProfileWriteError&) {
      throw UnableToWrite(firstCopy, error.Refusal(), error.Where());
    }
    if (made) return data->Folder();
  }
  // Another saver may have made it meanwhile; anything else there is no set.
  if (!made && Check(gameFolder, Look::Presence).kept.state == KeptSet::State::None) {
    throw UnableToWrite(firstCopy);
  }
  return std::nullopt;
}

RestoreResult Outcome(RestoreOutcome outcome) {
  RestoreResult result;
  result.outcome = outcome;
  return result;
}

RestoreResult DamagedOutcome(const KeptSetRead& set) {
  RestoreResult result = Outcome(RestoreOutcome::Damaged);
  result.file = set.kept.file;
  result.problem = set.kept.problem;
  result.keptAt = set.kept.keptAt;
  return result;
}

}  // namespace

KeptSet CheckKeptSet(const fs::path& gameFolder) {
  return Check(gameFolder).kept;
}

std::optional<fs::path> MakeKeptSet(const fs::path& gameFolder, const KnownGameFiles& known) {
  const KeptSetRead set = Check(gameFolder, Look::Presence);
  switch (set.kept.state) {
    case KeptSet::State::Checked:
    case KeptSet::State::Damaged:
      return std::nullopt;
    case KeptSet::State::Unrecorded:
      RecordUnrecorded(set);
      return std::nullopt;
    case KeptSet::State::PlaceTaken:
      throw UnableToWrite(
          kKeptAiRacersPath, WriteRefusal::KeptSetPlaceTaken,
          set.place ? set.place->Folder() : ResolveGamePath(gameFolder, kKeptSetFolderPath));
    case KeptSet::State::None:
    case KeptSet::State::OtherGame:  // this game's own set goes under a name of its own
      break;
  }
  return MakeSet(gameFolder, known);
}

bool KeptSetStands(const fs::path& gameFolder) {
  const KeptSet::State state = Check(gameFolder, Look::Presence).kept.state;
  return state != KeptSet::State::None && state != KeptSet::State::OtherGame;
}

RestoreResult RestoreGameFiles(const fs::path& gameFolder) {
  // The copies' digests are taken while the game's files are read below.
  KeptSetRead set = CheckUnsettled(gameFolder, Look::Checked);
  // A set found damaged is told of before anything else, and nothing is written.
  auto damaged = [&]() -> std::optional<RestoreResult> {
    Settle(set);
    if (set.kept.state != KeptSet::State::Damaged) return std::nullopt;
    return DamagedOutcome(set);
  };
  switch (set.kept.state) {
    case KeptSet::State::None:
      return Outcome(HoldsGameFiles(gameFolder) ? RestoreOutcome::NothingKept
                                                : RestoreOutcome::NotAGameFolder);
    case KeptSet::State::PlaceTaken: {
      RestoreResult result = Outcome(RestoreOutcome::KeptSetPlaceTaken);
      result.keptAt = set.kept.keptAt;
      return result;
    }
    case KeptSet::State::OtherGame: {
      RestoreResult result = Outcome(RestoreOutcome::OtherGame);
      result.keptAt = set.kept.keptAt;
      result.otherGame = set.kept.otherGame;
      return result;
    }
    case KeptSet::State::Damaged:
      return DamagedOutcome(set);
    case KeptSet::State::Unrecorded:
      RecordUnrecorded(set);
      break;
    case KeptSet::State::Checked:
      break;
  }
  auto failed = [](const ProfileWriteError& error) {
    RestoreResult result = Outcome(RestoreOutcome::Failed);
    result.failure = FailureOf(error);
    return result;
  };
  // Both or neither: every file is asked first, then each is written, and a failure on
  // the way puts back what was written before it.
  struct Step {
    std::string_view game;
    const std::string* kept;
    std::optional<std::string> before;  // nothing: the game file was missing, or too large
    std::unique_ptr<GameFileWriter> writer;
    bool tooLarge = false;  // replaced unread, so it cannot be put back: written last
  };
  std::vector<Step> steps;
  for (const GameFileWriter::NamedBytes& copy : set.copies) {
    const std::string_view game = KeptFileNamed(copy.name)->game;
    const fs::path place = ResolveGamePath(gameFolder, game);
    try {
      CheckGameFileLink(place, game);
    } catch (const RefusedLink&) {
      RestoreResult refused = Outcome(RestoreOutcome::Failed);
      refused.failure = CurrentFailure();
      if (auto result = damaged()) return *result;
      return refused;
    }
    std::string now;
    const ReadOutcome read = ReadGameFile(place, now);
    if (read == ReadOutcome::Read && now == copy.bytes) continue;
    const bool tooLarge = read == ReadOutcome::TooLarge;
    if (read != ReadOutcome::Read && read != ReadOutcome::Missing && !tooLarge) {
      if (auto result = damaged()) return *result;
      return failed(UnableToWrite(game));
    }
    auto writer = std::make_unique<GameFileWriter>(gameFolder, game);
    if (writer->Refusal()) {
      if (auto result = damaged()) return *result;
      return failed(UnableToWrite(game, *writer->Refusal(), writer->Place()));
    }
    // A write in place records the old text, which is not read when it is that large.
    if (tooLarge && writer->InPlace()) {
      if (auto result = damaged()) return *result;
      return failed(UnableToWrite(game));
    }
    std::optional<std::string> before;
    if (read == ReadOutcome::Read) before = std::move(now);
    steps.push_back({game, &copy.bytes, std::move(before), std::move(writer), tooLarge});
  }
  if (auto result = damaged()) return *result;
  std::stable_partition(steps.begin(), steps.end(),
                        [](const Step& step) { return !step.tooLarge; });
  for (size_t i = 0; i < steps.size(); ++i) {
    try {
      // The old text just read: a write in place records it from there, reading no copy.
      steps[i].writer->Replace(*steps[i].kept, steps[i].before);
    } catch (const ProfileWriteError& error) {
      for (size_t j = 0; j < i; ++j) {
        if (steps[j].tooLarge) continue;
        try {
          if (steps[j].before) {
            steps[j].writer->Replace(*steps[j].before);
          } else {
            system::RemoveEntry(ResolveGamePath(gameFolder, steps[j].game));
          }
        } catch (const ProfileWriteError&) {
        }
      }
      return failed(error);
    }
  }
  return Outcome(RestoreOutcome::Restored);
}

}  // namespace rivalkit
