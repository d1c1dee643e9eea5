#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/WriteRefusal.h"

// The few file operations that differ between POSIX systems and Windows; ReplaceFile.cpp
// builds reading, replacing and the clean-up of leftovers from them.
namespace rivalkit {

enum class ReadOutcome {
  Read,      // the bytes of a regular file
  Missing,   // no such file (also a link to nothing)
  NotAFile,  // a folder or another kind of entry
  Failed,    // it exists but could not be read: the system reported an error
  Denied,    // it exists but this account has no right to read it
  Held,      // it exists but another program holds it so that no other may read it
  TooLarge,  // larger than the reader takes: nothing was read into memory
  Link,      // a link where none is followed: not read
};

// Whether a read found the entry there but could not read it.
inline bool IsUnreadable(ReadOutcome read) {
  return read == ReadOutcome::Failed || read == ReadOutcome::Denied || read == ReadOutcome::Held;
}

// Which links a read follows: none at all (the kept set, the records, the data folder);
// only one that leads to a regular file of the entry's own name, judged on the file
// opened (a game file; see GameFileLinkOf), and none on the way to it; or every link
// (a file the player names).
enum class Links { None, ToOwnName, Followed };

// The entry a chain of symbolic links ends at (maybe missing); a path that is no link
// is returned as it is. Writing there keeps the links as links.
std::filesystem::path FollowLinks(const std::filesystem::path& path);

// Whether the entry at path is itself a link, which Rivalkit follows only to a game file's
// own name: a symbolic link; on Windows any reparse point, junctions included, and, under
// Wine, which shows a Unix link as the entry it leads to, a name whose final path is not
// its folder's final path and its own name. A missing entry is none.
bool IsLink(const std::filesystem::path& path);

// What an entry is, its own name never followed: a link as IsLink tells one, else what
// the system says the entry is. On Windows through the long-prefixed calls, which reach a
// folder deeper than MAX_PATH (the C runtime's, below std::filesystem, do not).
enum class EntryKind { None, File, Folder, Link, Other };
EntryKind KindOf(const std::filesystem::path& path);

// At most this many entries of a folder are listed: the folders Rivalkit looks through
// (an AI folder, a kept set, the data folder) hold a handful.
inline constexpr size_t kMaxListedEntries = 10000;

// The paths of the entries in folder (its own name followed as the system does, none of
// its entries), at most kMaxListedEntries; none when it cannot be listed.
std::vector<std::filesystem::path> EntriesIn(const std::filesystem::path& folder);

// Whether the entry at path was last written at least age ago.
bool WrittenAtLeastAgo(const std::filesystem::path& path, std::chrono::seconds age);

// Why ReplaceFileContents cannot be expected to succeed, or nothing when it can: the
// folder exists and takes new files, and the file is missing or a regular file that may
// be written. A file with no write permission bit at all counts as read-only even for
// root, since that is how Wine shows Windows' read-only attribute. On Windows: the
// read-only attribute, then the system asked whether it would open the folder to add a
// file and the file to write.
std::optional<WriteRefusal> ReplaceRefusal(const std::filesystem::path& path);

// The name of the account that owns the entry at path, for a text that tells the player
// whose folder it is: Windows-1252, "DOMAIN\name" on Windows; empty when the system does not
// tell.
std::string OwnerNameOf(const std::filesystem::path& path);

// Whether Windows' Controlled folder access guards folder against programs it does not know:
// the feature is on (and blocking) and the folder is one it protects (Documents, Desktop,
// Pictures, Videos, Music, Favorites, or one added to it). Never under Wine or on Linux.
bool ControlledFolderAccessGuards(const std::filesystem::path& folder);

// Whether the account this program runs as owns the entry at path: advice to start Rivalkit
// as the owner is then no advice. False when the system does not tell.
bool OwnedByThisAccount(const std::filesystem::path& path);

// What tells a folder apart from every other, wherever it is moved or renamed on its
// drive: the file system's id and the folder's inode on Linux, the volume's serial number
// and the folder's file ID on Windows, as text. Empty when it cannot be opened (a link is
// not followed).
std::string FolderIdentity(const std::filesystem::path& folder);

// Whether path is a regular file this user may write in place: its folder may refuse
// new files (then no replacement can be made there), the file itself takes writes.
bool MayWriteInPlace(const std::filesystem::path& path);

}  // namespace rivalkit

namespace rivalkit::system {

#ifdef _WIN32
using NativeFile = void*;
#else
using NativeFile = int;
#endif

// The folder a file is in; "." for a bare name.
inline std::filesystem::path FolderOf(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// Asks the system to back the memory at data with large pages where it can (Linux's
// transparent huge pages on request): a game file of many megabytes then costs a few
// hundred page faults instead of one a page. Call it before the memory is first touched.
// Nothing on Windows, whose large pages need a privilege players do not have.
void PreferLargePages(void* data, size_t size);

// A file open for reading, which writers may replace meanwhile.
class InputFile {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Opens an existing regular file, following the links given.
  ReadOutcome Open(const std::filesystem::path& path, Links links = Links::None);
  // The size the file had when it was opened.
  size_t Size() const { return size_; }
  // How many bytes were read into buffer, 0 at the end; nothing on an error.
  std::optional<size_t> Read(char* buffer, size_t size);

 private:
  NativeFile file_;
  bool open_ = false;
  size_t size_ = 0;
};

// The new version of a file, pending until committed: it becomes the target in one
// rename, or it goes again when the object does. While it is open it holds a lock that
// tells the clean-up of leftovers, in this process or any other, whatever its process
// id, that a saver is alive.
// Each step returns what it did; a failed one says why, as the system said at once.
class PendingFile {
 public:
  PendingFile() = default;
  // Closes the file and, unless it was committed, removes it.
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Creates path, which must not exist yet, and locks it; nameTaken when another entry
  // has the name, or had it a moment ago. A file that is to replace another starts
  // private, until KeepMetadataOf gives it the other's.
  WriteResult Create(const std::filesystem::path& path, bool replacesAFile);
  // Writes the parts one after another.
  WriteResult Write(std::span<const std::string_view> parts);
  WriteResult Write(std::string_view bytes) { return Write(std::span(&bytes, 1)); }
  // Gives the file the permission bits and owner (on Windows the attributes) of old.
  WriteResult KeepMetadataOf(const std::filesystem::path& old);
  WriteResult Flush();
  // Commits: renames the file over target in one step, still holding the lock.
  WriteResult CommitOver(const std::filesystem::path& target);
  // Commits: renames the file to target in one step unless target exists (nameTaken).
  WriteResult CommitAsNew(const std::filesystem::path& target);

 private:
  void Close();
  // Removes the file unless committed; the system's last error stays as it was.
  void Discard();

  std::filesystem::path path_;
  NativeFile file_;
  // The folder it is made in, held until the object goes (on Windows without delete
  // sharing, so that no program renames it meanwhile); none where it could not be held.
#ifdef _WIN32
  void* folder_ = nullptr;
#else
  int folder_ = -1;
#endif
  bool open_ = false;
  bool committed_ = false;
};

// A hold on an existing file for one write in place, from before its record is written to
// the record's removal: the file's own lock byte, the one a PendingFile holds, taken
// exclusively. A second writer in place of the file, and a reader that would finish an
// interrupted write, take it first, so a record whose writer is alive is never finished
// or removed by another. It goes with the object, or with the process when it dies.
class InPlaceHold {
 public:
  InPlaceHold() = default;
  ~InPlaceHold();
  InPlaceHold(const InPlaceHold&) = delete;
  InPlaceHold& operator=(const InPlaceHold&) = delete;

  // Takes the hold on the existing file at path (no link), waiting as a save waits for a
  // file another program holds (2.5 s) for a writer that has it. False when the file
  // cannot be opened for that, or the writer kept it all along.
  bool Take(const std::filesystem::path& path);

 private:
  NativeFile file_;
  bool open_ = false;
};

// Writes bytes, given as parts one after another, over the existing file at path from its
// start, flushes, cuts it to their length and flushes again.
WriteResult OverwriteInPlace(const std::filesystem::path& path,
                             std::span<const std::string_view> parts);
inline WriteResult OverwriteInPlace(const std::filesystem::path& path, std::string_view bytes) {
  return OverwriteInPlace(path, std::span(&bytes, 1));
}

// Removes leftover, a save file of an earlier save, when no saver holds its lock and it
// was last written at least minAge ago. Leaves everything else; true when removed.
bool RemoveAbandonedPendingFile(const std::filesystem::path& leftover, std::chrono::seconds minAge);

// Makes a folder (nameTaken when an entry has the name).
WriteResult MakeFolder(const std::filesystem::path& folder);

// Renames the folder from to target in one step unless an entry of that name exists
// (nameTaken).
WriteResult RenameFolderAsNew(const std::filesystem::path& from,
                              const std::filesystem::path& target);

// Makes a rename in folder durable, where the system asks for that.
void FlushFolder(const std::filesystem::path& folder);

// Removes the file, link or empty folder at path, never following a link; false when
// nothing was removed.
bool RemoveEntry(const std::filesystem::path& path);
// Removes folder and everything in it, entry by entry, following no link.
void RemoveTree(const std::filesystem::path& folder);
// Makes folder and the folders above it that are missing.
void MakeFolders(const std::filesystem::path& folder);

}  // namespace rivalkit::system
