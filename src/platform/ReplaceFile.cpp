#include "platform/ReplaceFile.h"

#include <system_error>

#include "platform/SaveTempName.h"
#include "platform/SystemFile.h"

namespace rivalkit {

namespace fs = std::filesystem;
using system::FolderOf;

namespace {

bool Passes(const ReplaceProbe& probe, ReplaceStep step) {
  return !probe || probe(step);
}

}  // namespace

ReadOutcome ReadFileBytes(const fs::path& path, std::string& bytes) {
  bytes.clear();
  system::InputFile file;
  const ReadOutcome opened = file.Open(path);
  if (opened != ReadOutcome::Read) return opened;
  // Straight into memory of the size the folder reports, and one byte more, so that a
  // short read shows the end without another call; a file that grows meanwhile is read on.
  bytes.resize(file.Size() + 1);
  size_t done = 0;
  for (;;) {
    const size_t wanted = bytes.size() - done;
    const std::optional<size_t> got = file.Read(bytes.data() + done, wanted);
    if (!got) {
      bytes.clear();
      return ReadOutcome::Failed;
    }
    done += *got;
    if (*got == 0 || *got < wanted) break;
    bytes.resize(bytes.size() * 2);
  }
  bytes.resize(done);
  return ReadOutcome::Read;
}

namespace {

enum class Placing { Replace, CreateOnly };

CreateOutcome WriteWhole(const fs::path& path, std::string_view bytes, const ReplaceProbe& probe,
                         WriteRefusal* refusal, Placing placing) {
  const fs::path folder = FolderOf(path);
  std::error_code ec;
  const bool replacesAFile = placing == Placing::Replace && fs::is_regular_file(path, ec);

  system::SaveFile file;
  fs::path temp;
  system::SaveFile::Created created = system::SaveFile::Created::NameTaken;
  for (int attempt = 0; attempt < 100 && created == system::SaveFile::Created::NameTaken;
       ++attempt) {
    temp = folder / SaveTempName(path, NewSaveTempNumber());
    created = file.Create(temp, replacesAFile);
  }
  if (created != system::SaveFile::Created::Yes) {
    if (refusal) *refusal = system::LastWriteRefusal();
    return CreateOutcome::Failed;
  }

  // Until the rename, the old file is untouched and the new one is only ours to drop.
  // The system's reason is taken before the clean-up can change it.
  auto fail = [&](bool systemFailed, CreateOutcome outcome = CreateOutcome::Failed) {
    const WriteRefusal why = systemFailed ? system::LastWriteRefusal() : WriteRefusal::Unknown;
    file.Close();
    std::error_code ignored;
    fs::remove(temp, ignored);
    if (refusal) *refusal = why;
    return outcome;
  };
  if (!Passes(probe, ReplaceStep::TempCreated)) return fail(false);
  if (!file.Write(bytes)) return fail(true);
  if (!Passes(probe, ReplaceStep::DataWritten)) return fail(false);
  if (replacesAFile && !file.KeepMetadataOf(path)) return fail(true);
  if (!file.Flush()) return fail(true);
  if (!Passes(probe, ReplaceStep::Flushed)) return fail(false);
  if (!Passes(probe, ReplaceStep::BeforeRename)) return fail(false);
  if (placing == Placing::Replace) {
    if (!file.RenameOver(path)) return fail(true);
  } else if (!file.RenameToNew(path)) {
    return fail(true, system::LastErrorWasExists() ? CreateOutcome::Exists : CreateOutcome::Failed);
  }
  // The new file is in place; closing it only gives up the lock.
  file.Close();
  system::FlushFolder(folder);
  return CreateOutcome::Created;
}

}  // namespace

bool ReplaceFileContents(const fs::path& path, std::string_view bytes, const ReplaceProbe& probe,
                         WriteRefusal* refusal) {
  return WriteWhole(path, bytes, probe, refusal, Placing::Replace) == CreateOutcome::Created;
}

CreateOutcome CreateFileContents(const fs::path& path, std::string_view bytes,
                                 WriteRefusal* refusal) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(path, ec))) return CreateOutcome::Exists;
  return WriteWhole(path, bytes, {}, refusal, Placing::CreateOnly);
}

bool OverwriteFileContents(const fs::path& path, std::string_view bytes, WriteRefusal* refusal) {
  if (system::OverwriteInPlace(path, bytes)) return true;
  if (refusal) *refusal = system::LastWriteRefusal();
  return false;
}

size_t RemoveSaveLeftovers(const fs::path& path, std::chrono::seconds minAge) {
  size_t removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(FolderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsSaveTempName(path, it->path().filename())) continue;
    // A link or a folder of that name was not made by a save.
    std::error_code statusError;
    if (!fs::is_regular_file(it->symlink_status(statusError)) || statusError) continue;
    if (system::RemoveAbandonedSaveFile(it->path(), minAge)) ++removed;
  }
  return removed;
}

}  // namespace rivalkit
