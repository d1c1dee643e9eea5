#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/AsciiCase.h"
#include "platform/FileSystem.h"
#include "platform/SystemFile.h"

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

// A descriptor, closed with the object, errno kept.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Hands the descriptor to a new owner.
  int release() { return std::exchange(fd_, -1); }

 private:
  void Close() {
    if (fd_ < 0) return;
    const int error = errno;
    ::close(fd_);
    errno = error;
  }
  int fd_;
};

// Opens a folder by a walk from the root (for a full path) or the working folder, one
// part at a time, following no link: a link anywhere on the way, also one another
// program swapped in a moment ago, fails the walk with ENOTDIR or ELOOP. The game folder
// and the data folder are resolved free of links once; from then on each call sees the
// entries it works on and no others.
Descriptor OpenFolderUnfollowed(const fs::path& folder, int lastFlags = O_PATH) {
  Descriptor at(::open(folder.is_absolute() ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
  std::vector<std::string> parts;
  for (const fs::path& part : folder.relative_path()) {
    if (!part.empty() && part != ".") parts.push_back(part.string());
  }
  for (size_t i = 0; i < parts.size() && at.valid(); ++i) {
    const int flags =
        (i + 1 == parts.size() ? lastFlags : O_PATH) | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    Descriptor next(::openat(at.get(), parts[i].c_str(), flags));
    // A link on the way says ELOOP, whatever the kernel said; another entry that is no
    // folder says ENOTDIR.
    struct stat info;
    if (!next.valid() && (errno == ENOTDIR || errno == ELOOP)) {
      errno = ::fstatat(at.get(), parts[i].c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                      S_ISLNK(info.st_mode)
                  ? ELOOP
                  : ENOTDIR;
    }
    at = std::move(next);
  }
  if (parts.empty() && at.valid() && lastFlags != O_PATH) {
    at = Descriptor(::openat(at.get(), ".", lastFlags | O_DIRECTORY | O_CLOEXEC));
  }
  return at;
}

// An entry as the calls relative to a folder take it: the folder it is in, held open,
// and its name there.
struct HeldEntry {
  Descriptor folder;
  std::string name;
  bool valid() const { return folder.valid() && !name.empty(); }
};

HeldEntry HoldEntry(const fs::path& path) {
  HeldEntry entry{OpenFolderUnfollowed(path.parent_path()), path.filename().string()};
  if (entry.name.empty() || entry.name == "." || entry.name == "..") {
    entry.name.clear();
    errno = EINVAL;
  }
  return entry;
}

// Whether a file open at fd is the one a chain of links from path ends at, as a regular
// file of the game file's own name: the rule for the one link Rivalkit follows, judged on
// the descriptor it then reads, not on a name looked at before.
bool IsOwnNameEnd(const fs::path& path, const struct stat& opened) {
  const fs::path end = FollowLinks(path);
  if (!EqualsIgnoringAsciiCase(end.filename().string(), path.filename().string())) return false;
  struct stat there;
  return ::lstat(end.c_str(), &there) == 0 && there.st_dev == opened.st_dev &&
         there.st_ino == opened.st_ino;
}

// Why a file could not be written, as the system's error says.
WriteRefusal RefusalOf(int error) {
  switch (error) {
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

// The step that failed just now, as its call's error says: taken at once, before any other
// call can change it.
WriteResult FailedStep() {
  return WriteResult::Failed(RefusalOf(errno), errno == EEXIST);
}

WriteResult ResultOf(bool done) {
  return done ? WriteResult::Done() : FailedStep();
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

EntryKind KindOf(const fs::path& path) {
  const HeldEntry entry = HoldEntry(path);
  // A link on the way to the entry counts as one: the entry is reached only through it.
  if (!entry.folder.valid()) return errno == ELOOP ? EntryKind::Link : EntryKind::None;
  struct stat info;
  if (!entry.valid() ||
      ::fstatat(entry.folder.get(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return EntryKind::None;
  }
  if (S_ISLNK(info.st_mode)) return EntryKind::Link;
  if (S_ISDIR(info.st_mode)) return EntryKind::Folder;
  return S_ISREG(info.st_mode) ? EntryKind::File : EntryKind::Other;
}

std::vector<fs::path> EntriesIn(const fs::path& folder) {
  std::vector<fs::path> entries;
  Descriptor held = OpenFolderUnfollowed(folder, O_RDONLY);
  if (!held.valid()) return entries;
  DIR* listing = ::fdopendir(held.get());
  if (!listing) return entries;
  held.release();  // the listing closes it
  while (entries.size() < kMaxListedEntries) {
    const dirent* entry = ::readdir(listing);
    if (!entry) break;
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") entries.push_back(folder / std::string(name));
  }
  ::closedir(listing);
  return entries;
}

bool WrittenAtLeastAgo(const fs::path& path, std::chrono::seconds age) {
  const HeldEntry entry = HoldEntry(path);
  struct stat info;
  if (!entry.valid() ||
      ::fstatat(entry.folder.get(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return false;
  }
  // The precise clock, as for a save file left behind.
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  return now - info.st_mtime >= age.count();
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

bool ControlledFolderAccessGuards(const fs::path&) {
  return false;
}

bool OwnedByThisAccount(const fs::path& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && info.st_uid == ::geteuid();
}

bool IsLink(const fs::path& path) {
  const HeldEntry entry = HoldEntry(path);
  // A link on the way to the entry counts as one: the entry is reached only through it.
  if (!entry.folder.valid()) return errno == ELOOP;
  struct stat info;
  return entry.valid() &&
         ::fstatat(entry.folder.get(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISLNK(info.st_mode);
}

std::optional<WriteRefusal> ReplaceRefusal(const fs::path& path) {
  const HeldEntry folder = HoldEntry(FolderOf(path));
  struct stat info;
  if (!folder.valid() ||
      ::fstatat(folder.folder.get(), folder.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISDIR(info.st_mode)) {
    return WriteRefusal::Unknown;
  }
  if (::faccessat(folder.folder.get(), folder.name.c_str(), W_OK | X_OK, 0) != 0) {
    return RefusalOf(errno);
  }
  const HeldEntry entry = HoldEntry(path);
  if (!entry.valid()) return WriteRefusal::Unknown;
  if (::fstatat(entry.folder.get(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return WriteRefusal::Unknown;
  }
  if (!S_ISREG(info.st_mode)) return WriteRefusal::Unknown;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return WriteRefusal::ReadOnlyFile;
  if (::faccessat(entry.folder.get(), entry.name.c_str(), W_OK, 0) != 0) {
    return RefusalOf(errno);
  }
  return std::nullopt;
}

std::string FolderIdentity(const fs::path& folder) {
  const Descriptor held = OpenFolderUnfollowed(folder, O_RDONLY);
  struct statx info;
  struct statfs system;
  if (!held.valid() ||
      ::statx(held.get(), "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &info) != 0 ||
      ::fstatfs(held.get(), &system) != 0) {
    return {};
  }
  // The file system's id, not the device number: btrfs numbers its devices anew at each
  // mount. An inode number is given again soon after its folder is removed, so the time
  // the folder was made goes with it, where the file system keeps one.
  int parts[2];
  static_assert(sizeof parts == sizeof system.f_fsid);
  std::memcpy(parts, &system.f_fsid, sizeof parts);
  const bool born = (info.stx_mask & STATX_BTIME) != 0;
  char text[96];
  std::snprintf(text, sizeof text, "%08x%08x-%llx-%llx.%09u", static_cast<unsigned>(parts[0]),
                static_cast<unsigned>(parts[1]), static_cast<unsigned long long>(info.stx_ino),
                born ? static_cast<unsigned long long>(info.stx_btime.tv_sec) : 0ULL,
                born ? info.stx_btime.tv_nsec : 0U);
  return text;
}

bool MayWriteInPlace(const fs::path& path) {
  const HeldEntry entry = HoldEntry(path);
  struct stat info;
  if (!entry.valid() ||
      ::fstatat(entry.folder.get(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(info.st_mode)) {
    return false;
  }
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return ::faccessat(entry.folder.get(), entry.name.c_str(), W_OK, 0) == 0;
}

namespace system {

WriteResult OverwriteInPlace(const fs::path& path, std::span<const std::string_view> parts) {
  const HeldEntry entry = HoldEntry(path);
  if (!entry.valid()) return FailedStep();
  const int file =
      ::openat(entry.folder.get(), entry.name.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (file < 0) return FailedStep();
  FileSystem& disk = Disk();
  size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  const bool done = disk.Write(file, parts) && disk.Sync(file, false, path) &&
                    disk.Cut(file, static_cast<off_t>(size)) && disk.Sync(file, false, path);
  const WriteResult result = ResultOf(done);
  ::close(file);
  return result;
}

InPlaceHold::~InPlaceHold() {
  if (open_) ::close(file_);
}

bool InPlaceHold::Take(const fs::path& path) {
  const HeldEntry entry = HoldEntry(path);
  if (!entry.valid()) return false;
  file_ = ::openat(entry.folder.get(), entry.name.c_str(),
                   O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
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

void PreferLargePages(void* data, size_t size) {
  // Only whole large pages inside the block: its ends stay as they are.
  constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
  const uintptr_t start = (reinterpret_cast<uintptr_t>(data) + kLargePage - 1) & ~(kLargePage - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(kLargePage - 1);
  if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

InputFile::~InputFile() {
  if (open_) ::close(file_);
}

namespace {

// What an open that failed with error found.
ReadOutcome FailedOpen(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:  // a file where a folder on the way should be: no such file
      return ReadOutcome::Missing;
    case ELOOP:
      return ReadOutcome::Link;
    case EACCES:
    case EPERM:
      return ReadOutcome::Denied;
    default:
      return ReadOutcome::Failed;
  }
}

}  // namespace

ReadOutcome InputFile::Open(const fs::path& path, Links links) {
  // Without blocking: a FIFO in the file's place must not stop the program.
  constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
  if (links == Links::Followed) {
    file_ = ::open(path.c_str(), kFlags);
  } else {
    const HeldEntry entry = HoldEntry(path);
    if (!entry.valid()) return FailedOpen(errno);
    file_ = ::openat(entry.folder.get(), entry.name.c_str(),
                     kFlags | (links == Links::None ? O_NOFOLLOW : 0));
  }
  if (file_ < 0) return FailedOpen(errno);
  open_ = true;
  struct stat info;
  if (::fstat(file_, &info) != 0) return ReadOutcome::Failed;
  if (!S_ISREG(info.st_mode)) return ReadOutcome::NotAFile;
  if (links == Links::ToOwnName && !IsOwnNameEnd(path, info)) return ReadOutcome::Link;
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
  Disk().Remove(folder_, path_.filename().string().c_str());
  errno = error;
}

WriteResult PendingFile::Create(const fs::path& path, bool replacesAFile) {
  // The folder stays held: the file is made, flushed and renamed in the folder that was
  // looked at, whatever another program puts in its name meanwhile.
  HeldEntry entry = HoldEntry(path);
  if (!entry.valid()) return FailedStep();
  // A new file gets the usual bits less the umask; a replacing one gets the old bits.
  file_ = Disk().CreateIn(entry.folder.get(), entry.name.c_str(), replacesAFile ? 0600 : 0666);
  if (file_ < 0) return FailedStep();
  if (folder_ >= 0) ::close(folder_);
  folder_ = ::dup(entry.folder.get());
  open_ = true;
  committed_ = false;
  path_ = path;
  // A clean-up holds its lock only while it looks at the file and removes it.
  if (!Lock(file_, F_WRLCK, true)) {
    const WriteResult failed = FailedStep();
    Discard();
    Close();
    return failed;
  }
  // A clean-up that came between creating and locking has removed the file: the
  // lock is then on a file no name leads to, and another name is needed.
  struct stat info;
  if (::fstat(file_, &info) != 0 || info.st_nlink == 0) {
    Close();
    return WriteResult::Failed(WriteRefusal::Unknown, true);
  }
  return WriteResult::Done();
}

WriteResult PendingFile::Write(std::span<const std::string_view> parts) {
  return ResultOf(Disk().Write(file_, parts));
}

WriteResult PendingFile::KeepMetadataOf(const fs::path& old) {
  return ResultOf(Disk().KeepOwnerAndMode(file_, folder_, old.filename().string().c_str()));
}

WriteResult PendingFile::Flush() {
  return ResultOf(Disk().Sync(file_, false, path_));
}

// The target is beside the file, in the folder held since it was made.
WriteResult PendingFile::CommitOver(const fs::path& target) {
  if (FolderOf(target) != FolderOf(path_)) return WriteResult::Failed(WriteRefusal::Unknown);
  const std::string from = path_.filename().string();
  const std::string to = target.filename().string();
  committed_ = Disk().RenameOver(folder_, from.c_str(), folder_, to.c_str());
  return ResultOf(committed_);
}

WriteResult PendingFile::CommitAsNew(const fs::path& target) {
  if (FolderOf(target) != FolderOf(path_)) return WriteResult::Failed(WriteRefusal::Unknown);
  const std::string from = path_.filename().string();
  const std::string to = target.filename().string();
  bool linked = false;
  if (!Disk().RenameAsNew(folder_, from.c_str(), folder_, to.c_str(), linked)) return FailedStep();
  committed_ = true;
  // Given a second name: the first one goes.
  if (linked) Disk().Remove(folder_, from.c_str());
  return WriteResult::Done();
}

void PendingFile::Close() {
  const int error = errno;
  if (folder_ >= 0) ::close(folder_);
  folder_ = -1;
  if (open_) ::close(file_);
  open_ = false;
  errno = error;
}

bool RemoveAbandonedPendingFile(const fs::path& leftover, std::chrono::seconds minAge) {
  const HeldEntry entry = HoldEntry(leftover);
  if (!entry.valid()) return false;
  const int fd = ::openat(entry.folder.get(), entry.name.c_str(),
                          O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info;
  // The precise clock: time() may run a tick behind the file system's stamps, which
  // made a file written just now look written in the future.
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  bool remove = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && Lock(fd, F_RDLCK, false) &&
                now - info.st_mtime >= minAge.count();
  // Unlinked while locked, so that no saver can take the lock in between.
  remove = remove && Disk().Remove(entry.folder.get(), entry.name.c_str());
  ::close(fd);
  return remove;
}

WriteResult MakeFolder(const fs::path& folder) {
  const HeldEntry entry = HoldEntry(folder);
  return ResultOf(entry.valid() && Disk().MakeFolder(entry.folder.get(), entry.name.c_str()));
}

WriteResult RenameFolderAsNew(const fs::path& from, const fs::path& target) {
  const HeldEntry source = HoldEntry(from);
  const HeldEntry destination = HoldEntry(target);
  if (!source.valid() || !destination.valid()) return FailedStep();
  bool linked = false;
  return ResultOf(Disk().RenameAsNew(source.folder.get(), source.name.c_str(),
                                     destination.folder.get(), destination.name.c_str(), linked));
}

void FlushFolder(const fs::path& folder) {
  const Descriptor dir = OpenFolderUnfollowed(folder, O_RDONLY);
  if (dir.valid()) Disk().Sync(dir.get(), true, folder);
}

bool RemoveEntry(const fs::path& path) {
  const HeldEntry entry = HoldEntry(path);
  return entry.valid() && Disk().Remove(entry.folder.get(), entry.name.c_str());
}

}  // namespace system

}  // namespace rivalkit
