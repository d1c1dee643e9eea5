#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileSystem.h"

namespace rivalkit::system {

bool SystemFileSystem::Write(int file, std::span<const std::string_view> parts) {
  for (std::string_view bytes : parts) {
    while (!bytes.empty()) {
      const ssize_t wrote = ::write(file, bytes.data(), bytes.size());
      if (wrote < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      bytes.remove_prefix(static_cast<size_t>(wrote));
    }
  }
  return true;
}

bool SystemFileSystem::Sync(int file, bool, const std::filesystem::path&) {
  return ::fsync(file) == 0;
}

bool SystemFileSystem::Cut(int file, off_t size) {
  return ::ftruncate(file, size) == 0;
}

int SystemFileSystem::CreateIn(int folder, const char* name, mode_t mode) {
  return ::openat(folder, name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
}

bool SystemFileSystem::KeepOwnerAndMode(int file, int folder, const char* old) {
  struct stat info;
  if (::fstatat(folder, old, &info, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  // The owner first: changing it may clear set-id bits that fchmod then restores.
  // Only root may give a file away, so a failure here is no error.
  static const uid_t user = ::geteuid();
  static const gid_t group = ::getegid();
  if (info.st_uid != user || info.st_gid != group) {
    [[maybe_unused]] int ignored = ::fchown(file, info.st_uid, info.st_gid);
  }
  return ::fchmod(file, info.st_mode & 07777) == 0;
}

bool SystemFileSystem::RenameOver(int fromFolder, const char* from, int toFolder, const char* to) {
  return ::renameat(fromFolder, from, toFolder, to) == 0;
}

bool SystemFileSystem::RenameAsNew(int fromFolder, const char* from, int toFolder, const char* to,
                                   bool& linked) {
  linked = false;
  if (::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  struct stat info;
  if (::fstatat(fromFolder, from, &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (!S_ISDIR(info.st_mode)) {
    // A file system without that kind of rename: a second name, then the first one gone.
    linked = ::linkat(fromFolder, from, toFolder, to, 0) == 0;
    return linked;
  }
  // rename() would take the place of an empty folder, so the name is looked at first.
  if (::fstatat(toFolder, to, &info, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::renameat(fromFolder, from, toFolder, to) == 0;
}

bool SystemFileSystem::Remove(int folder, const char* name) {
  return ::unlinkat(folder, name, 0) == 0 ||
         (errno == EISDIR && ::unlinkat(folder, name, AT_REMOVEDIR) == 0);
}

bool SystemFileSystem::MakeFolder(int folder, const char* name) {
  return ::mkdirat(folder, name, 0777) == 0;
}

}  // namespace rivalkit::system
