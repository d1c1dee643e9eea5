#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/types.h>
#endif

namespace rivalkit::system {

// Every step by which Rivalkit changes the disk (a file made, written, flushed, given its
// metadata, cut, renamed or removed; a folder made, renamed or flushed), each on an entry
// reached through a folder held open, and the few facts of the system the writer asks. The
// system-file layer takes every such step here and nowhere else. SystemFileSystem makes the
// system's calls; a test wraps it (see InstallFileSystem) to end writing at a step, as a
// kill would, to change an entry before a step, as another program would, to see what a
// sync made durable, or to say what Windows says where Wine cannot. Each step returns
// whether it was done, the system's error (errno, GetLastError) telling why not.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The parts, one after another at the file's position: one write.
  virtual bool Write(
#ifdef _WIN32
      HANDLE file,
#else
      int file,
#endif
      std::span<const std::string_view> parts) = 0;

#ifdef _WIN32
  // FlushFileBuffers: a file's bytes, or a folder's entries through a handle with
  // GENERIC_WRITE and FILE_FLAG_BACKUP_SEMANTICS.
  virtual bool Flush(HANDLE file, const std::filesystem::path& path) = 0;
  // SetEndOfFile at the file's position.
  virtual bool Cut(HANDLE file) = 0;
  // A new file of path's name, made relative to folder when one is held, else by its
  // long-prefixed path; shared for reading and deleting. INVALID_HANDLE_VALUE when not.
  virtual HANDLE MakeFile(HANDLE folder, const std::filesystem::path& path) = 0;
  // The file's attributes set (FileBasicInfo, the times left as they are).
  virtual bool SetAttributes(HANDLE file, DWORD attributes) = 0;
  // The open file renamed over the existing file at to: with POSIX semantics where the file
  // system knows them, name relative to folder (when held), else MoveFileExW with
  // MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH from from; retried while held.
  virtual bool RenameOver(HANDLE file, HANDLE folder, const std::wstring& from,
                          const std::wstring& to, const std::wstring& name) = 0;
  // MoveFileExW with MOVEFILE_WRITE_THROUGH, which never replaces an entry.
  virtual bool MoveAsNew(const std::wstring& from, const std::wstring& to) = 0;
  // The open entry renamed into the held folder as name, never over an entry
  // (FileRenameInformation with RootDirectory); retried while held.
  virtual bool RenameInto(HANDLE entry, HANDLE folder, const std::wstring& name) = 0;
  // The open entry deleted (FileDispositionInfo).
  virtual bool Delete(HANDLE entry) = 0;
  // DeleteFileW of a long-prefixed path.
  virtual bool DeleteByPath(const std::wstring& path) = 0;
  // CreateDirectoryW of a long-prefixed path.
  virtual bool MakeFolder(const std::wstring& path) = 0;

  // What Windows says where Wine cannot show it.
  // A rename with POSIX semantics (FileRenameInfoEx): 0 to let it run, else the error it
  // gives without running, as FAT, exFAT and Windows before 10 1607 refuse it.
  virtual DWORD PosixRenameRefusal() = 0;
  // The reparse tag of the entry at path, given its attributes and the tag the system
  // read (0 where it read none); listed: whether the tag is to be read from the folder's
  // listing (FindFirstFileW), as for a path not opened.
  virtual DWORD ReparseTag(const std::wstring& path, DWORD attributes, DWORD tag, bool listed) = 0;
  // Whether the system would let this process open path for access: every rule it
  // applies counts (access lists, privileges, integrity levels).
  virtual bool Grants(const std::wstring& path, DWORD access, DWORD flags) = 0;
  // Whether the folder of path takes a new file, asked of the file system itself (Wine
  // grants every open and leaves the Unix permissions to the write).
  virtual bool FolderTakesNewFile(const std::filesystem::path& path) = 0;
  // Whether Defender's controlled folder access guards the folder.
  virtual bool ControlledFolderAccessGuards(const std::filesystem::path& folder) = 0;
#else
  // fsync of a file's bytes, or of a folder's entries.
  virtual bool Sync(int file, bool folder, const std::filesystem::path& path) = 0;
  // ftruncate.
  virtual bool Cut(int file, off_t size) = 0;
  // openat with O_CREAT | O_EXCL, read and write, no link followed; -1 when not.
  virtual int CreateIn(int folder, const char* name, mode_t mode) = 0;
  // The owner (where this user may give it) and the mode of the entry old in folder given
  // to the file; true also when old is gone.
  virtual bool KeepOwnerAndMode(int file, int folder, const char* old) = 0;
  // renameat, replacing the entry at to.
  virtual bool RenameOver(int fromFolder, const char* from, int toFolder, const char* to) = 0;
  // renameat2 with RENAME_NOREPLACE; where the file system has no such rename, a second
  // name (linkat) for a file, or a rename after a look at the name for a folder. linked
  // tells that the old name still stands.
  virtual bool RenameAsNew(int fromFolder, const char* from, int toFolder, const char* to,
                           bool& linked) = 0;
  // unlinkat of a file or link, or of an empty folder.
  virtual bool Remove(int folder, const char* name) = 0;
  // mkdirat.
  virtual bool MakeFolder(int folder, const char* name) = 0;
#endif

  // Before a game file is written in place, its record written: a test takes the moment
  // to look at the file as another program would.
  virtual void BeforeWritingInPlace() = 0;
};

// The system's own calls.
class SystemFileSystem : public FileSystem {
 public:
#ifdef _WIN32
  bool Write(HANDLE file, std::span<const std::string_view> parts) override;
  bool Flush(HANDLE file, const std::filesystem::path& path) override;
  bool Cut(HANDLE file) override;
  HANDLE MakeFile(HANDLE folder, const std::filesystem::path& path) override;
  bool SetAttributes(HANDLE file, DWORD attributes) override;
  bool RenameOver(HANDLE file, HANDLE folder, const std::wstring& from, const std::wstring& to,
                  const std::wstring& name) override;
  bool MoveAsNew(const std::wstring& from, const std::wstring& to) override;
  bool RenameInto(HANDLE entry, HANDLE folder, const std::wstring& name) override;
  bool Delete(HANDLE entry) override;
  bool DeleteByPath(const std::wstring& path) override;
  bool MakeFolder(const std::wstring& path) override;
  DWORD PosixRenameRefusal() override {
    return 0;
  }
  DWORD ReparseTag(const std::wstring& path, DWORD attributes, DWORD tag, bool listed) override;
  bool Grants(const std::wstring& path, DWORD access, DWORD flags) override;
  bool FolderTakesNewFile(const std::filesystem::path& path) override;
  bool ControlledFolderAccessGuards(const std::filesystem::path& folder) override;
#else
  bool Write(int file, std::span<const std::string_view> parts) override;
  bool Sync(int file, bool folder, const std::filesystem::path& path) override;
  bool Cut(int file, off_t size) override;
  int CreateIn(int folder, const char* name, mode_t mode) override;
  bool KeepOwnerAndMode(int file, int folder, const char* old) override;
  bool RenameOver(int fromFolder, const char* from, int toFolder, const char* to) override;
  bool RenameAsNew(int fromFolder, const char* from, int toFolder, const char* to,
                   bool& linked) override;
  bool Remove(int folder, const char* name) override;
  bool MakeFolder(int folder, const char* name) override;
#endif
  void BeforeWritingInPlace() override {}
};

// The file system every step goes through: the system's, unless a test installed its own.
FileSystem& Disk();

// Makes fileSystem the one every step goes through, until it is called again with nullptr
// (the system's). The only way a test puts its own in place; the shipped programs never call
// it.
void InstallFileSystem(FileSystem* fileSystem);

}  // namespace rivalkit::system
