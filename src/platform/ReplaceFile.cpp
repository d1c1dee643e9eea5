#include "platform/ReplaceFile.h"

#include <algorithm>
#include <iterator>
#include <system_error>

#include "platform/SaveTempName.h"
#include "platform/SystemFile.h"

namespace rivalkit {

namespace fs = std::filesystem;
using system::FolderOf;

ReadOutcome ReadFileBytes(const fs::path& path, std::string& bytes, size_t limit, Links links) {
  bytes.clear();
  system::InputFile file;
  const ReadOutcome opened = file.Open(path, links);
  if (opened != ReadOutcome::Read) return opened;
  if (file.Size() > limit) return ReadOutcome::TooLarge;
  // Straight into memory of the size the folder reports, and one byte more, so that a
  // short read shows the end without another call; a file that grows meanwhile is read
  // on, up to one byte past the limit.
  bytes.reserve(file.Size() + 1);
  system::PreferLargePages(bytes.data(), bytes.capacity());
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
    if (done > limit) {
      bytes = std::string();
      return ReadOutcome::TooLarge;
    }
    if (*got == 0 || *got < wanted) break;
    bytes.resize(std::min(bytes.size() * 2, limit + 1));
  }
  bytes.resize(done);
  return ReadOutcome::Read;
}

fs::path WithFolderLinksFollowed(const fs::path& path) {
#ifdef _WIN32
  // Windows walks no path apart: a link there is judged on the handle (see IsLink).
  return path;
#else
  if (path.empty()) return path;
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(FolderOf(path), ec);
  return ec ? path : folder / path.filename();
#endif
}

bool FileHolds(const fs::path& path, std::string_view bytes, Links links) {
  system::InputFile file;
  if (file.Open(path, links) != ReadOutcome::Read || file.Size() != bytes.size()) return false;
  std::string piece(size_t{1} << 20, '\0');
  for (;;) {
    const std::optional<size_t> got = file.Read(piece.data(), piece.size());
    if (!got) return false;
    if (*got == 0) return bytes.empty();
    if (*got > bytes.size() || bytes.substr(0, *got) != std::string_view(piece.data(), *got)) {
      return false;
    }
    bytes.remove_prefix(*got);
  }
}

uintmax_t FileSizeOf(const fs::path& path) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  return ec ? 0 : size;
}

std::string SizeText(uintmax_t bytes) {
  constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB"};
  size_t unit = 0;
  uintmax_t shown = bytes;
  while (unit + 1 < std::size(kUnits) && shown >= 10000) {
    shown /= 1024;
    ++unit;
  }
  return std::to_string(shown) + " " + kUnits[unit];
}

namespace {

enum class Placing { Replace, CreateOnly };

// Creates the new file of a save of path under a name no other saver picks.
WriteResult CreateBeside(system::PendingFile& file, const fs::path& path, bool replacesAFile) {
  const fs::path folder = FolderOf(path);
  WriteResult created = WriteResult::Failed(WriteRefusal::Unknown);
  for (int attempt = 0; attempt < 100; ++attempt) {
    created = file.Create(folder / SaveTempName(path, NewSaveTempNumber()), replacesAFile);
    if (created || !created.nameTaken) return created;
  }
  // Another name each time, and every one taken: no save of ours.
  created.nameTaken = false;
  return created;
}

WriteResult WriteWhole(const fs::path& path, std::span<const std::string_view> parts,
                       const ReplaceProbe& probe, Placing placing) {
  std::error_code ec;
  const bool replacesAFile = placing == Placing::Replace && fs::is_regular_file(path, ec);
  // Until the commit the old file is untouched, and the new one goes again with `file`.
  system::PendingFile file;
  // A probe's no fails its step with no reason of the system's.
  auto passes = [&](ReplaceStep step) {
    return !probe || probe(step) ? WriteResult::Done() : WriteResult::Failed(WriteRefusal::Unknown);
  };
  // The steps one after another, until one fails: its result is the write's.
  WriteResult result = CreateBeside(file, path, replacesAFile);
  auto then = [&result](auto step) {
    if (result) result = step();
  };
  then([&] { return passes(ReplaceStep::TempCreated); });
  then([&] { return file.Write(parts); });
  then([&] { return passes(ReplaceStep::DataWritten); });
  if (replacesAFile) then([&] { return file.KeepMetadataOf(path); });
  then([&] { return file.Flush(); });
  then([&] { return passes(ReplaceStep::Flushed); });
  then(
      [&] { return placing == Placing::Replace ? file.CommitOver(path) : file.CommitAsNew(path); });
  if (result) system::FlushFolder(FolderOf(path));
  return result;
}

}  // namespace

WriteResult ReplaceFileContents(const fs::path& path, std::string_view bytes,
                                const ReplaceProbe& probe) {
  const std::string_view parts[] = {bytes};
  WriteResult result = WriteWhole(path, parts, probe, Placing::Replace);
  result.nameTaken = false;
  return result;
}

WriteResult ReplaceFileContents(const fs::path& path, std::span<const std::string_view> parts) {
  WriteResult result = WriteWhole(path, parts, {}, Placing::Replace);
  result.nameTaken = false;
  return result;
}

WriteResult CreateFileContents(const fs::path& path, std::string_view bytes) {
  if (KindOf(path) != EntryKind::None) {
    return WriteResult::Failed(WriteRefusal::Unknown, true);
  }
  const std::string_view parts[] = {bytes};
  return WriteWhole(path, parts, {}, Placing::CreateOnly);
}

WriteResult OverwriteFileContents(const fs::path& path, std::span<const std::string_view> pieces) {
  return system::OverwriteInPlace(path, pieces);
}

size_t RemoveLeftoversBeside(const fs::path& path, std::chrono::seconds minAge) {
  size_t removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(FolderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsSaveTempName(path, it->path().filename())) continue;
    // A link or a folder of that name was not made by a save.
    std::error_code statusError;
    if (!fs::is_regular_file(it->symlink_status(statusError)) || statusError) continue;
    if (system::RemoveAbandonedPendingFile(it->path(), minAge)) ++removed;
  }
  return removed;
}

}  // namespace rivalkit
