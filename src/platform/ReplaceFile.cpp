#include "platform/ReplaceFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>

#include "platform/SaveLeftovers.h"

namespace rivalkit {

namespace fs = std::filesystem;

namespace {

fs::path FolderOf(const fs::path& path) {
  fs::path folder = path.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

bool Passes(const ReplaceProbe& probe, ReplaceStep step) {
  return !probe || probe(step);
}

// A name no other writer picks: the process, a clock tick and a counter. The next save
// recognises it by SaveTempName's form when a kill left it behind.
std::string TempName(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
  return SaveTempName(path, std::to_string(tick % 1000000007) + "-" + std::to_string(counter++));
}

}  // namespace

ReadOutcome ReadFileBytes(const fs::path& path, std::string& bytes) {
  FileBytes read;
  const ReadOutcome outcome = ReadFileBytes(path, read);
  bytes.assign(read.data.get(), read.size);
  return outcome;
}

ReadOutcome ReadFileBytes(const fs::path& path, FileBytes& bytes) {
  bytes = {};
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return ReadOutcome::Missing;
  if (ec) return ReadOutcome::Failed;
  if (status.type() != fs::file_type::regular) return ReadOutcome::NotAFile;
  std::FILE* file = std::fopen(path.string().c_str(), "rb");
  if (!file) return ReadOutcome::Failed;
  // Straight into memory of the size the folder reports; a file that grows meanwhile
  // is read on in pieces.
  const auto expected = fs::file_size(path, ec);
  const size_t size = ec ? 0 : static_cast<size_t>(expected);
  bytes.data = std::make_unique_for_overwrite<char[]>(size);
  bytes.size = std::fread(bytes.data.get(), 1, size, file);
  bool failed = std::ferror(file) != 0;
  std::string more;
  while (!failed && bytes.size == size) {
    char buffer[1 << 16];
    const size_t got = std::fread(buffer, 1, sizeof buffer, file);
    more.append(buffer, got);
    failed = std::ferror(file) != 0;
    if (got < sizeof buffer) break;
  }
  std::fclose(file);
  if (failed) {
    bytes = {};
    return ReadOutcome::Failed;
  }
  if (!more.empty()) {
    auto grown = std::make_unique_for_overwrite<char[]>(bytes.size + more.size());
    std::copy_n(bytes.data.get(), bytes.size, grown.get());
    std::copy(more.begin(), more.end(), grown.get() + bytes.size);
    bytes.data = std::move(grown);
    bytes.size += more.size();
  }
  return ReadOutcome::Read;
}

fs::path FollowLinks(const fs::path& path) {
  fs::path current = path;
  // The limit Linux puts on a chain of links; a loop ends there as a link.
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(current, ec))) return current;
    const fs::path target = fs::read_symlink(current, ec);
    if (ec) return current;
    current = target.is_absolute() ? target : FolderOf(current) / target;
  }
  return current;
}

bool CanReplaceFile(const fs::path& path) {
  const fs::path folder = FolderOf(path);
  struct stat info;
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return false;
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
  if (!S_ISREG(info.st_mode)) return false;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return ::access(path.c_str(), W_OK) == 0;
}

namespace {

// Writes the pieces in order, as many at a time as one writev takes.
bool WritePieces(int fd, std::span<const std::string_view> pieces) {
  constexpr size_t kBatch = IOV_MAX < 1024 ? IOV_MAX : 1024;
  // Below what one call may write in total, and what Linux writes at once anyway.
  constexpr size_t kMaxBytes = size_t{1} << 30;
  size_t index = 0;   // the piece the next byte comes from
  size_t offset = 0;  // and where in it
  while (index < pieces.size()) {
    iovec batch[kBatch];
    int count = 0;
    size_t total = 0;
    for (size_t i = index; i < pieces.size() && size_t(count) < kBatch && total < kMaxBytes; ++i) {
      const size_t skip = i == index ? offset : 0;
      const size_t size = std::min(pieces[i].size() - skip, kMaxBytes - total);
      if (size == 0) continue;
      batch[count++] = {const_cast<char*>(pieces[i].data() + skip), size};
      total += size;
    }
    if (count == 0) return true;
    const ssize_t wrote = ::writev(fd, batch, count);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A short write goes on where it stopped.
    size_t left = static_cast<size_t>(wrote);
    while (index < pieces.size() && left >= pieces[index].size() - offset) {
      left -= pieces[index].size() - offset;
      ++index;
      offset = 0;
    }
    offset += left;
  }
  return true;
}

}  // namespace

bool ReplaceFileContents(const fs::path& path, std::string_view bytes, const ReplaceProbe& probe) {
  return ReplaceFileContents(path, std::span<const std::string_view>(&bytes, 1), probe);
}

bool ReplaceFileContents(const fs::path& path, std::span<const std::string_view> pieces,
                         const ReplaceProbe& probe) {
  const fs::path folder = FolderOf(path);
  struct stat old;
  const bool hadOld = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);

  fs::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = folder / TempName(path);
    // A new file gets the usual bits less the umask; an old file's bits come below.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, hadOld ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  auto fail = [&] {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  if (!Passes(probe, ReplaceStep::TempCreated)) return fail();

  if (!WritePieces(fd, pieces)) return fail();
  if (!Passes(probe, ReplaceStep::DataWritten)) return fail();

  if (hadOld) {
    // The owner first: changing it may clear set-id bits that fchmod then restores.
    // Only root may give a file away, so a failure here is no error.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      [[maybe_unused]] int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) return fail();
  }
  if (::fsync(fd) != 0) return fail();
  if (!Passes(probe, ReplaceStep::Flushed)) return fail();
  const int closing = fd;
  fd = -1;
  if (::close(closing) != 0) return fail();
  if (!Passes(probe, ReplaceStep::BeforeRename)) return fail();
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail();

  // The rename itself reaches the disk with the folder.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace rivalkit
