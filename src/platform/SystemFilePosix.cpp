#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <span>
#include <string>

#include "platform/SystemFile.h"
#include "platform/WritingSteps.h"

namespace rivalkit {

namespace fs = std::filesystem;
using system::FolderOf;

namespace {

// The byte a saver locks, far beyond any data, the same byte as on Windows, where locks
// keep readers off the bytes they cover. Open file description locks belong to the open
// file, not to the process, so they also hold between threads and across PID
// namespaces.
constexpr off_t kLockOffset = off_t{1} << 40;

bool Lock(int fd, short type, bool wait) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = kLockOffset;
  lock.l_len = 1;
  for (;;) {
    if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// A step writing refused, with the error a dead process's call would leave.
bool Refused() {
  errno = EIO;
  return false;
}

// Writes the parts one after another at the file's position: one write, as writing's steps
// count it.
bool WriteAll(int fd, std::span<const std::string_view> parts) {
  const system::PartsToWrite bounded = system::BoundedParts(parts);
  for (std::string_view bytes : bounded.parts) {
    while (!bytes.empty()) {
      const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
      if (wrote < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      bytes.remove_prefix(static_cast<size_t>(wrote));
    }
  }
  return bounded.whole || Refused();
}

}  // namespace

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

std::string OwnerNameOf(const fs::path& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return {};
  struct passwd entry;
  struct passwd* found = nullptr;
  std::string buffer(16384, '\0');
  if (::getpwuid_r(info.st_uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
    return "uid " + std::to_string(info.st_uid);
  }
  return found->pw_name;
}

bool IsLink(const fs::path& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::optional<WriteRefusal> ReplaceRefusal(const fs::path& path) {
  const fs::path folder = FolderOf(path);
  struct stat info;
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return WriteRefusal::Unknown;
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return system::LastWriteRefusal();
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return WriteRefusal::Unknown;
  }
  if (!S_ISREG(info.st_mode)) return WriteRefusal::Unknown;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return WriteRefusal::ReadOnlyFile;
  if (::access(path.c_str(), W_OK) != 0) return system::LastWriteRefusal();
  return std::nullopt;
}

bool MayWriteInPlace(const fs::path& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return ::access(path.c_str(), W_OK) == 0;
}

namespace system {

bool OverwriteInPlace(const fs::path& path, std::string_view bytes) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (file < 0) return false;
  const bool done = WriteAll(file, std::span(&bytes, 1)) && (MayTakeStep() || Refused()) &&
                    ::fsync(file) == 0 && (MayTakeStep() || Refused()) &&
                    ::ftruncate(file, static_cast<off_t>(bytes.size())) == 0 &&
                    (MayTakeStep() || Refused()) && ::fsync(file) == 0;
  const int error = errno;
  ::close(file);
  errno = error;
  return done;
}

InPlaceHold::~InPlaceHold() {
  if (open_) ::close(file_);
}

bool InPlaceHold::Take(const fs::path& path) {
  file_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (file_ < 0) return false;
  open_ = true;
  // As long as Windows waits for a held file: a live writer in place takes milliseconds.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
  while (!Lock(file_, F_WRLCK, false)) {
    if ((errno != EAGAIN && errno != EACCES) || std::chrono::steady_clock::now() >= until) {
      return false;
    }
    const timespec pause{0, 10'000'000};
    ::nanosleep(&pause, nullptr);
  }
  return true;
}

bool LastErrorWasExists() {
  return errno == EEXIST;
}

WriteRefusal LastWriteRefusal() {
  switch (errno) {
    case EACCES:
    case EPERM:
      return WriteRefusal::NoRight;
    case EROFS:
      return WriteRefusal::ReadOnlyVolume;
    case ETXTBSY:
      return WriteRefusal::HeldByAnotherProgram;
    case ENOSPC:
    case EDQUOT:
      return WriteRefusal::DiskFull;
    default:
      return WriteRefusal::Unknown;
  }
}

InputFile::~InputFile() {
  if (open_) ::close(file_);
}

ReadOutcome InputFile::Open(const fs::path& path) {
  // Without blocking: a FIFO in the file's place must not stop the program.
  file_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file_ < 0) return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
  open_ = true;
  struct stat info;
  if (::fstat(file_, &info) != 0) return ReadOutcome::Failed;
  if (!S_ISREG(info.st_mode)) return ReadOutcome::NotAFile;
  size_ = static_cast<size_t>(info.st_size);
  return ReadOutcome::Read;
}

std::optional<size_t> InputFile::Read(char* buffer, size_t size) {
  for (;;) {
    const ssize_t got = ::read(file_, buffer, size);
    if (got >= 0) return static_cast<size_t>(got);
    if (errno != EINTR) return std::nullopt;
  }
}

PendingFile::~PendingFile() {
  Discard();
  Close();
}

void PendingFile::Discard() {
  if (!open_ || committed_) return;
  // Removed while still locked, so that no clean-up looks at it meanwhile.
  const int error = errno;
  if (MayTakeStep()) ::unlink(path_.c_str());
  errno = error;
}

PendingFile::Created PendingFile::Create(const fs::path& path, bool replacesAFile) {
  if (!MayTakeStep()) {
    Refused();
    return Created::Failed;
  }
  // A new file gets the usual bits less the umask; a replacing one gets the old bits.
  file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, replacesAFile ? 0600 : 0666);
  if (file_ < 0) return errno == EEXIST ? Created::NameTaken : Created::Failed;
  open_ = true;
  committed_ = false;
  path_ = path;
  // A clean-up holds its lock only while it looks at the file and removes it.
  if (!Lock(file_, F_WRLCK, true)) {
    Discard();
    Close();
    return Created::Failed;
  }
  // A clean-up that came between creating and locking has removed the file: the
  // lock is then on a file no name leads to, and another name is needed.
  struct stat info;
  if (::fstat(file_, &info) != 0 || info.st_nlink == 0) {
    Close();
    return Created::NameTaken;
  }
  return Created::Yes;
}

bool PendingFile::Write(std::span<const std::string_view> parts) {
  return WriteAll(file_, parts);
}

bool PendingFile::KeepMetadataOf(const fs::path& old) {
  if (!MayTakeStep()) return Refused();
  struct stat info;
  if (::stat(old.c_str(), &info) != 0) return errno == ENOENT;
  // The owner first: changing it may clear set-id bits that fchmod then restores.
  // Only root may give a file away, so a failure here is no error.
  static const uid_t user = ::geteuid();
  static const gid_t group = ::getegid();
  if (info.st_uid != user || info.st_gid != group) {
    [[maybe_unused]] int ignored = ::fchown(file_, info.st_uid, info.st_gid);
  }
  return ::fchmod(file_, info.st_mode & 07777) == 0;
}

bool PendingFile::Flush() {
  if (!MayTakeStep()) return Refused();
  return ::fsync(file_) == 0;
}

bool PendingFile::CommitOver(const fs::path& target) {
  if (!MayTakeStep()) return Refused();
  committed_ = ::rename(path_.c_str(), target.c_str()) == 0;
  return committed_;
}

bool PendingFile::CommitAsNew(const fs::path& target) {
  if (!MayTakeStep()) return Refused();
  if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    committed_ = true;
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without that kind of rename: a second name, then the first one gone.
  if (::link(path_.c_str(), target.c_str()) != 0) return false;
  committed_ = true;
  if (MayTakeStep()) ::unlink(path_.c_str());
  return true;
}

void PendingFile::Close() {
  if (!open_) return;
  open_ = false;
  const int error = errno;
  ::close(file_);
  errno = error;
}

bool RemoveAbandonedPendingFile(const fs::path& leftover, std::chrono::seconds minAge) {
  const int fd = ::open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info;
  // The precise clock: time() may run a tick behind the file system's stamps, which
  // made a file written just now look written in the future.
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  bool remove = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && Lock(fd, F_RDLCK, false) &&
                now - info.st_mtime >= minAge.count();
  // Unlinked while locked, so that no saver can take the lock in between.
  remove = remove && MayTakeStep() && ::unlink(leftover.c_str()) == 0;
  ::close(fd);
  return remove;
}

bool MakeFolder(const fs::path& folder) {
  if (!MayTakeStep()) return Refused();
  return ::mkdir(folder.c_str(), 0777) == 0;
}

bool RenameFolderAsNew(const fs::path& from, const fs::path& target) {
  if (!MayTakeStep()) return Refused();
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without that kind of rename: rename() would take the place of an empty
  // folder, so the name is looked at first.
  struct stat info;
  if (::lstat(target.c_str(), &info) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), target.c_str()) == 0;
}

void FlushFolder(const fs::path& folder) {
  if (!MayTakeStep()) return;
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace system

}  // namespace rivalkit
