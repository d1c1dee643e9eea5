#include "tuning/GameOriginals.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/GamePath.h"
#include "platform/ProfileFile.h"
#include "platform/ReplaceFile.h"
#include "platform/VirtualStore.h"
#include "tuning/GameFiles.h"

namespace rivalkit {

namespace {

struct KeptFile {
  std::string_view game;
  std::string_view copy;
};

constexpr KeptFile kKeptFiles[] = {{kAiRacersPath, kOriginalAiRacersPath},
                                   {kRacetunePath, kOriginalRacetunePath}};

[[noreturn]] void Refuse(std::string_view path, WriteRefusal refusal) {
  throw ProfileWriteError("Unable to write to " + std::string(path), refusal);
}

// Writes bytes as the file at windowsPath, whole or not at all, where the game sees it;
// a copy is only ever made anew, so that one another saver made first stays.
enum class Writing { Replace, Create };
void WriteWhole(std::string_view windowsPath, const std::string& bytes, Writing writing) {
  const WritePlace place = PlaceToWriteOf(GamePlacesOf(windowsPath));
  if (place.refusal) Refuse(windowsPath, *place.refusal);
  RemoveSaveLeftovers(place.path);
  WriteRefusal refusal = WriteRefusal::Unknown;
  bool written = false;
  if (writing == Writing::Create) {
    written = CreateFileContents(place.path, bytes, &refusal) != CreateOutcome::Failed;
  } else if (place.inPlace) {
    written = OverwriteFileContents(place.path, bytes, &refusal);
  } else {
    written = ReplaceFileContents(place.path, bytes, {}, &refusal);
  }
  if (!written) Refuse(windowsPath, refusal);
}

// The folder of a copy, made in the game's AI folder, or where Windows would put it for
// the game when it denies that. Why it cannot be made, when it cannot.
std::optional<WriteRefusal> MakeOriginalsFolder(std::string_view copy) {
  const GamePlaces places = GamePlacesOf(copy);
  const std::filesystem::path folder = places.gameFolder.parent_path();
  std::error_code error;
  if (std::filesystem::is_directory(folder)) return std::nullopt;
  // Asked first, as for a file: Windows may deny a new entry where the file system
  // itself would take one.
  const std::optional<WriteRefusal> refusal = ReplaceRefusal(folder);
  // Another saver may have made it meanwhile, which the question takes for a folder in
  // a file's place.
  if (std::filesystem::is_directory(folder)) return std::nullopt;
  if (PlaceToWrite({places.store.has_value(), false, refusal}) == FilePlace::Store) {
    std::filesystem::create_directories(places.store->parent_path(), error);
    if (std::filesystem::is_directory(places.store->parent_path())) return std::nullopt;
    return WriteRefusal::Unknown;
  }
  if (refusal) return refusal;
  // Made meanwhile by another saver counts as made.
  if (std::filesystem::create_directory(folder, error) || std::filesystem::is_directory(folder)) {
    return std::nullopt;
  }
  return ReplaceRefusal(folder).value_or(WriteRefusal::Unknown);
}

}  // namespace

void KeepGameOriginals() {
  for (const KeptFile& file : kKeptFiles) {
    if (GameFileExists(file.copy)) continue;
    std::string bytes;
    const ReadOutcome read = ReadFileBytes(ResolveGamePath(file.game), bytes);
    if (read == ReadOutcome::Missing || read == ReadOutcome::NotAFile) continue;
    if (read != ReadOutcome::Read) Refuse(file.copy, WriteRefusal::Unknown);
    if (const std::optional<WriteRefusal> refusal = MakeOriginalsFolder(file.copy)) {
      Refuse(file.copy, *refusal);
    }
    WriteWhole(file.copy, bytes, Writing::Create);
  }
}

bool GameOriginalsKept() {
  for (const KeptFile& file : kKeptFiles) {
    if (GameFileExists(file.copy)) return true;
  }
  return false;
}

RestoreResult RestoreGameFiles() {
  if (!InGameFolder()) return {RestoreOutcome::NotAGameFolder, {}};
  if (!GameOriginalsKept()) return {RestoreOutcome::NothingKept, {}};
  try {
    RestoreGameOriginals();
  } catch (const std::exception& error) {
    return {RestoreOutcome::Failed, error.what()};
  }
  return {RestoreOutcome::Restored, {}};
}

void RestoreGameOriginals() {
  for (const KeptFile& file : kKeptFiles) {
    std::string kept;
    if (ReadFileBytes(ResolveGamePath(file.copy), kept) != ReadOutcome::Read) continue;
    std::string now;
    if (ReadFileBytes(ResolveGamePath(file.game), now) == ReadOutcome::Read && now == kept) {
      continue;
    }
    WriteWhole(file.game, kept, Writing::Replace);
  }
}

}  // namespace rivalkit
