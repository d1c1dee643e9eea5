#include <windows.h>
//
#include <aclapi.h>
#include <knownfolders.h>
#include <shlobj.h>
#include <winternl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/SaveTempName.h"
#include "platform/SystemFile.h"
#include "platform/UnderWine.h"
#include "platform/Windows1252.h"
#include "platform/WindowsFinalPath.h"
#include "platform/WindowsFullPath.h"
#include "platform/WindowsHandles.h"

namespace rivalkit {

namespace fs = std::filesystem;
using system::FolderOf;

namespace {

// The full path with the "\\?\" prefix, so that no path is too long for the system.
std::wstring LongPath(const fs::path& path) {
  const std::wstring& text = path.native();
  if (text.starts_with(L"\\\\?\\")) return text;
  const std::optional<std::wstring> full =
      WindowsFullPath(fs::path(text).make_preferred().native());
  if (!full) return text;
  const std::wstring& normal = *full;
  if (normal.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + normal.substr(2);
  return L"\\\\?\\" + normal;
}

// The system's own comparison of names, as the file system matches them.
bool SameName(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// What an open that failed with the system's error found: another program may open a file
// sharing no reading (CreateFileW's dwShareMode), as the game may.
ReadOutcome FailedOpen(DWORD error) {
  if (IsMissing(error)) return ReadOutcome::Missing;
  switch (error) {
    case ERROR_ACCESS_DENIED:
      return ReadOutcome::Denied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return ReadOutcome::Held;
    default:
      return ReadOutcome::Failed;
  }
}

using Handle = KernelHandle;

// How long a save waits for a file another program holds open, in all.
constexpr DWORD kHeldFileWaitMilliseconds = 2500;

// Tries again while another program holds what attempt needs: until attempt succeeds,
// its error is not one held says is a holder's, or the wait is over, with pauses growing
// from 10 to 250 ms. The last attempt's error stays the last error.
template <class Attempt, class Held>
bool RetriedWhileHeld(Attempt attempt, Held held) {
  DWORD pause = 10;
  for (DWORD waited = 0;; waited += pause, pause = std::min<DWORD>(pause * 2, 250)) {
    if (attempt()) return true;
    const DWORD error = ::GetLastError();
    if (!held(error) || waited >= kHeldFileWaitMilliseconds) {
      ::SetLastError(error);
      return false;
    }
    ::Sleep(pause);
  }
}

// The byte a saver locks, far beyond any data: Windows' locks keep readers off the
// bytes they cover.
constexpr ULONGLONG kLockOffset = ULONGLONG{1} << 40;

bool Lock(HANDLE file, DWORD flags) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(kLockOffset);
  at.OffsetHigh = static_cast<DWORD>(kLockOffset >> 32);
  return ::LockFileEx(file, flags, 0, 1, 0, &at) != 0;
}

// The attributes a replacement keeps from the file it replaces. Read-only never
// comes along: such a file is refused before, and a read-only temp could not be
// removed after a failure.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Why a file could not be written, as the system's error says.
WriteRefusal RefusalOf(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
      return WriteRefusal::NoRight;
    case ERROR_WRITE_PROTECT:
      return WriteRefusal::ReadOnlyVolume;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return WriteRefusal::HeldByAnotherProgram;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return WriteRefusal::DiskFull;
    default:
      return WriteRefusal::Unknown;
  }
}

// The step that failed just now, as its call's error says: taken at once, before any other
// call can change it.
WriteResult FailedStep() {
  const DWORD error = ::GetLastError();
  return WriteResult::Failed(RefusalOf(error),
                             error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS);
}

WriteResult ResultOf(bool done) {
  return done ? WriteResult::Done() : FailedStep();
}

}  // namespace

namespace {

// The reparse tag of an entry whose attributes the system gave: IsReparseTagNameSurrogate
// tells the tags that name another entry (symbolic links, junctions, mount points) from
// those of a file that is itself, kept elsewhere (OneDrive's placeholders, deduplicated
// files, a WIM's). Windows gives the tag with the attributes (FILE_ATTRIBUTE_TAG_INFO,
// FindFirstFileW's dwReserved0); Wine marks no entry a reparse point.
DWORD ReparseTag(const std::wstring& path, DWORD attributes, DWORD tag) {
  return system::Disk().ReparseTag(path, attributes, tag, false);
}

// Whether an entry of that tag names another: a link, which is never followed but to a game
// file's own name.
bool IsNamingTag(DWORD tag) {
  return tag != 0 && IsReparseTagNameSurrogate(tag);
}

// The reparse tag of the entry at path, from the folder's listing: 0 for none.
DWORD ReparseTagAt(const std::wstring& path, DWORD attributes) {
  return system::Disk().ReparseTag(path, attributes, 0, true);
}

bool IsReparsePoint(const std::wstring& path, DWORD attributes) {
  return IsNamingTag(ReparseTagAt(path, attributes));
}

// Whether a stamp of the file system lies at least age before now.
bool AtLeastAgo(FILETIME stamp, std::chrono::seconds age) {
  FILETIME now;
  ::GetSystemTimeAsFileTime(&now);
  auto ticks = [](FILETIME time) {
    return (ULONGLONG{time.dwHighDateTime} << 32) | time.dwLowDateTime;
  };
  constexpr ULONGLONG kTicksPerSecond = 10'000'000;
  const ULONGLONG written = ticks(stamp);
  const ULONGLONG current = ticks(now);
  return current >= written &&
         current - written >= static_cast<ULONGLONG>(age.count()) * kTicksPerSecond;
}

// The final path of an existing entry.
std::optional<std::wstring> FinalPath(const fs::path& path) {
  Handle opened(::CreateFileW(LongPath(path).c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!opened.valid()) return std::nullopt;
  return FinalPathOf(opened.get());
}

// Whether an open entry is the entry at path itself, judged on the handle that is then
// used: no reparse point (it was opened as one, not followed), and, under Wine, which
// shows a Unix link as the entry it leads to, its final path the path.
bool IsItself(HANDLE opened, const std::wstring& path) {
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if (!::GetFileInformationByHandleEx(opened, FileAttributeTagInfo, &tag, sizeof tag) ||
      IsNamingTag(ReparseTag(path, tag.FileAttributes, tag.ReparseTag))) {
    return false;
  }
  if (!UnderWine()) return true;
  const std::optional<std::wstring> final = FinalPathOf(opened);
  return final && SameName(*final, path);
}

// The folder at path, held open as itself for entries to be opened relative to it.
Handle HoldFolder(const std::wstring& path) {
  Handle held(::CreateFileW(path.c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | SYNCHRONIZE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (held.valid() && !IsItself(held.get(), path)) {
    ::SetLastError(ERROR_CANT_ACCESS_FILE);
    return Handle();
  }
  return held;
}

// Opens name in a held folder, relative to it: NtCreateFile with the folder as
// RootDirectory (see ZwCreateFile), so that a folder swapped in its path meanwhile plays no
// part; Wine opens it in the folder the handle holds too.
// kind: FILE_NON_DIRECTORY_FILE, FILE_DIRECTORY_FILE, or 0 for either.
HANDLE OpenIn(HANDLE folder, const std::wstring& name, ACCESS_MASK access, ULONG options,
              NTSTATUS& status,
              ULONG share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
              ULONG disposition = FILE_OPEN, ULONG kind = FILE_NON_DIRECTORY_FILE) {
  UNICODE_STRING relative;
  relative.Buffer = const_cast<wchar_t*>(name.c_str());
  relative.Length = relative.MaximumLength = static_cast<USHORT>(name.size() * sizeof(wchar_t));
  OBJECT_ATTRIBUTES attributes;
  InitializeObjectAttributes(&attributes, &relative, OBJ_CASE_INSENSITIVE, folder, nullptr);
  IO_STATUS_BLOCK io{};
  HANDLE opened = INVALID_HANDLE_VALUE;
  status = ::NtCreateFile(&opened, access | SYNCHRONIZE, &attributes, &io, nullptr,
                          FILE_ATTRIBUTE_NORMAL, share, disposition,
                          options | kind | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
  if (status < 0) {
    ::SetLastError(::RtlNtStatusToDosError(status));
    return INVALID_HANDLE_VALUE;
  }
  return opened;
}

// A file opened as a reparse point whose tag names no other entry (a OneDrive placeholder, a
// deduplicated file) is the file itself, kept elsewhere: it is opened again without
// FILE_OPEN_REPARSE_POINT, so that the file system serves its data, and that handle is
// judged by its final path, so that nothing swapped in between is taken. Any other handle
// comes back as it is. INVALID_HANDLE_VALUE, with the system's error, when the second open
// fails or finds another file.
HANDLE AsItsData(HANDLE opened, HANDLE folder, const std::wstring& name, const std::wstring& path,
                 ACCESS_MASK access, ULONG options, ULONG share) {
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if (!::GetFileInformationByHandleEx(opened, FileAttributeTagInfo, &tag, sizeof tag)) {
    return opened;
  }
  const DWORD kind = ReparseTag(path, tag.FileAttributes, tag.ReparseTag);
  if (kind == 0 || IsNamingTag(kind)) return opened;
  // Closed first: its sharing might refuse the second open.
  ::CloseHandle(opened);
  NTSTATUS status = 0;
  Handle again(
      OpenIn(folder, name, access, options & ~ULONG{FILE_OPEN_REPARSE_POINT}, status, share));
  if (!again.valid()) return INVALID_HANDLE_VALUE;
  const std::optional<std::wstring> final = FinalPathOf(again.get());
  if (!final || !SameName(*final, path)) {
    ::SetLastError(ERROR_CANT_ACCESS_FILE);
    return INVALID_HANDLE_VALUE;
  }
  return again.Release();
}

// Opens the existing file at path itself, as a write over it or a hold on it needs: in its
// folder held as itself, relative to it, as a reparse point where it is one, and judged on
// the handle; none, with the system's error, when it is not itself.
HANDLE OpenItself(const fs::path& path, ACCESS_MASK access, ULONG share) {
  const std::wstring name = LongPath(path);
  const fs::path file(name);
  const Handle folder = HoldFolder(FolderOf(file).native());
  if (!folder.valid()) return INVALID_HANDLE_VALUE;
  NTSTATUS status = 0;
  Handle opened(OpenIn(folder.get(), file.filename().native(), access, FILE_OPEN_REPARSE_POINT,
                       status, share));
  if (!opened.valid()) return INVALID_HANDLE_VALUE;
  opened = Handle(AsItsData(opened.Release(), folder.get(), file.filename().native(), name, access,
                            FILE_OPEN_REPARSE_POINT, share));
  if (!opened.valid()) return INVALID_HANDLE_VALUE;
  if (!IsItself(opened.get(), name)) {
    ::SetLastError(ERROR_CANT_ACCESS_FILE);
    return INVALID_HANDLE_VALUE;
  }
  return opened.Release();
}

// The entry at path, file or folder, opened relative to its folder held as itself, as a
// reparse point where it is one (so that a removal takes the link, not what it leads to).
Handle OpenEntryIn(const fs::path& path, ACCESS_MASK access, ULONG kind = 0) {
  const fs::path entry(LongPath(path));
  const Handle folder = HoldFolder(FolderOf(entry).native());
  if (!folder.valid()) return Handle();
  NTSTATUS status = 0;
  return Handle(OpenIn(folder.get(), entry.filename().native(), access, FILE_OPEN_REPARSE_POINT,
                       status, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, FILE_OPEN,
                       kind));
}

// Marks an open entry to be deleted when its last handle closes: a folder only when empty.
bool DeleteOnClose(HANDLE entry) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = TRUE;
  return ::SetFileInformationByHandle(entry, FileDispositionInfo, &disposition,
                                      sizeof disposition) != 0;
}

}  // namespace

std::string FolderIdentity(const fs::path& folder) {
  // Wine gives the Unix inode as the file index, which the system gives again soon after
  // its folder is gone, and no creation time that stays: it tells no folder apart, and a
  // set there is named after its path, as before.
  if (UnderWine()) return {};
  // GetFileInformationByHandle gives the volume's serial number and the file index, which
  // together identify a file or folder on a computer, and stay while it is moved or
  // renamed on its volume (on NTFS). Opened as a reparse point, so that none is followed.
  const Handle held(::CreateFileW(
      LongPath(folder).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (!held.valid() || !::GetFileInformationByHandle(held.get(), &info)) return {};
  // NTFS gives a file index again only with a new sequence number in its high bits.
  char text[64];
  std::snprintf(text, sizeof text, "%08lx-%08lx%08lx", info.dwVolumeSerialNumber,
                info.nFileIndexHigh, info.nFileIndexLow);
  return text;
}

std::string OwnerNameOf(const fs::path& path) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (::GetNamedSecurityInfoW(LongPath(path).c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION,
                              &owner, nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
    return {};
  }
  wchar_t name[256];
  wchar_t domain[256];
  DWORD nameLength = 256;
  DWORD domainLength = 256;
  SID_NAME_USE use;
  std::string account;
  if (::LookupAccountSidW(nullptr, owner, name, &nameLength, domain, &domainLength, &use)) {
    std::wstring full = domainLength > 0 ? std::wstring(domain) + L"\\" + name : name;
    account = Utf16ToWindows1252(std::u16string(full.begin(), full.end()));
  }
  ::LocalFree(descriptor);
  return account;
}

namespace {

// Defender's setting, by policy or by the Security app: 1 blocks; 0 is off, 2 only audits,
// 3 and 4 are about disk sectors, not files.
bool ControlledFolderAccessBlocks() {
  for (const wchar_t* key :
       {L"SOFTWARE\\Policies\\Microsoft\\Windows Defender\\Windows Defender Exploit "
        L"Guard\\Controlled Folder Access",
        L"SOFTWARE\\Microsoft\\Windows Defender\\Windows Defender Exploit Guard\\Controlled "
        L"Folder Access"}) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, key, L"EnableControlledFolderAccess", RRF_RT_REG_DWORD,
                       nullptr, &value, &size) == ERROR_SUCCESS) {
      return value == 1;
    }
  }
  return false;
}

// The folders it protects by default.
std::vector<std::wstring> ProtectedByDefault() {
  std::vector<std::wstring> folders;
  for (REFKNOWNFOLDERID id : {FOLDERID_Documents, FOLDERID_Desktop, FOLDERID_Pictures,
                              FOLDERID_Videos, FOLDERID_Music, FOLDERID_Favorites}) {
    PWSTR path = nullptr;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path))) {
      folders.emplace_back(path);
    }
    ::CoTaskMemFree(path);
  }
  return folders;
}

bool Inside(const std::wstring& path, const std::wstring& folder) {
  if (folder.empty() || path.size() < folder.size()) return false;
  return SameName(path.substr(0, folder.size()), folder) &&
         (path.size() == folder.size() || path[folder.size()] == L'\\');
}

}  // namespace

bool ControlledFolderAccessGuards(const fs::path& folder) {
  return system::Disk().ControlledFolderAccessGuards(folder);
}

bool system::SystemFileSystem::ControlledFolderAccessGuards(const fs::path& folder) {
  if (UnderWine() || !ControlledFolderAccessBlocks()) return false;
  const std::wstring path = fs::path(folder).make_preferred().native();
  for (const std::wstring& guarded : ProtectedByDefault()) {
    if (Inside(path, guarded)) return true;
  }
  // Folders a player or a policy added: the value names of ProtectedFolders.
  HKEY added = nullptr;
  if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                      L"SOFTWARE\\Microsoft\\Windows Defender\\Windows Defender Exploit "
                      L"Guard\\Controlled Folder Access\\ProtectedFolders",
                      0, KEY_QUERY_VALUE, &added) != ERROR_SUCCESS) {
    return false;
  }
  bool inside = false;
  for (DWORD index = 0; index < 4096 && !inside; ++index) {
    std::wstring name(32768, L'\0');
    DWORD length = static_cast<DWORD>(name.size());
    if (::RegEnumValueW(added, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS) {
      break;
    }
    name.resize(length);
    inside = Inside(path, name);
  }
  ::RegCloseKey(added);
  return inside;
}

bool OwnedByThisAccount(const fs::path& path) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (::GetNamedSecurityInfoW(LongPath(path).c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION,
                              &owner, nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
    return false;
  }
  // The token's user (GetTokenInformation, TokenUser) against the owner's SID.
  bool same = false;
  HANDLE token = nullptr;
  if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
    const KernelHandle held(token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    if (size > 0 && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
      same = ::EqualSid(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, owner) != 0;
    }
  }
  ::LocalFree(descriptor);
  return same;
}

bool IsLink(const fs::path& path) {
  const std::wstring name = LongPath(path);
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (IsReparsePoint(name, attributes)) return true;
  if (!UnderWine()) return false;
  // Under Wine: the entry's final path against its folder's, which takes in every link
  // above it, and its own name.
  const std::optional<std::wstring> final = FinalPath(path);
  const std::optional<std::wstring> folder = FinalPath(FolderOf(fs::path(name)));
  if (!final || !folder) return false;
  return !SameName(*final, (fs::path(*folder) / fs::path(name).filename()).native());
}

EntryKind KindOf(const fs::path& path) {
  if (IsLink(path)) return EntryKind::Link;
  const DWORD attributes = ::GetFileAttributesW(LongPath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::None;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Folder : EntryKind::File;
}

std::vector<fs::path> EntriesIn(const fs::path& folder) {
  std::vector<fs::path> entries;
  // Listed through the handle of the folder judged as itself (FileIdBothDirectoryInfo, as
  // Windows and Wine both serve it), never a name looked up again.
  const Handle held = HoldFolder(LongPath(folder));
  if (!held.valid()) return entries;
  std::vector<std::byte> buffer(64 * 1024);
  FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;
  while (entries.size() < kMaxListedEntries &&
         ::GetFileInformationByHandleEx(held.get(), kind, buffer.data(),
                                        static_cast<DWORD>(buffer.size()))) {
    kind = FileIdBothDirectoryInfo;
    for (size_t at = 0; entries.size() < kMaxListedEntries;) {
      const auto* entry = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(buffer.data() + at);
      const std::wstring name(entry->FileName, entry->FileNameLength / sizeof(wchar_t));
      if (name != L"." && name != L"..") entries.push_back(folder / name);
      if (entry->NextEntryOffset == 0) break;
      at += entry->NextEntryOffset;
    }
  }
  return entries;
}

bool WrittenAtLeastAgo(const fs::path& path, std::chrono::seconds age) {
  WIN32_FILE_ATTRIBUTE_DATA info;
  return ::GetFileAttributesExW(LongPath(path).c_str(), GetFileExInfoStandard, &info) &&
         AtLeastAgo(info.ftLastWriteTime, age);
}

// A symbolic link or junction is written through to the entry it ends at, as the
// system itself resolves it; a link to nothing is left as it is.
fs::path FollowLinks(const fs::path& path) {
  const DWORD attributes = ::GetFileAttributesW(LongPath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return path;
  const bool reparsePoint = IsReparsePoint(LongPath(path), attributes);
  // Wine shows a Unix link as the entry it leads to, never as a reparse point: there the
  // final path of the file tells whether the name was a link.
  if (!reparsePoint && !UnderWine()) return path;
  const std::optional<std::wstring> name = FinalPath(path);
  if (!name || (!reparsePoint && SameName(*name, LongPath(path)))) return path;
  return fs::path(*name);
}

std::optional<WriteRefusal> ReplaceRefusal(const fs::path& path) {
  const std::wstring folder = LongPath(FolderOf(path));
  const DWORD folderAttributes = ::GetFileAttributesW(folder.c_str());
  if (folderAttributes == INVALID_FILE_ATTRIBUTES ||
      !(folderAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return WriteRefusal::Unknown;
  }
  if (!system::Disk().Grants(folder, FILE_ADD_FILE, FILE_FLAG_BACKUP_SEMANTICS) ||
      !system::Disk().FolderTakesNewFile(path)) {
    return WriteRefusal::NoRight;
  }
  const std::wstring file = LongPath(path);
  const DWORD attributes = ::GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    if (::GetLastError() == ERROR_FILE_NOT_FOUND) return std::nullopt;
    return WriteRefusal::Unknown;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return WriteRefusal::Unknown;
  if (attributes & FILE_ATTRIBUTE_READONLY) return WriteRefusal::ReadOnlyFile;
  if (!system::Disk().Grants(file, FILE_WRITE_DATA, 0)) return WriteRefusal::NoRight;
  // A rename over the file deletes it: Windows asks for DELETE on the file or
  // FILE_DELETE_CHILD on its folder. Without both the file may still be written in place.
  if (!system::Disk().Grants(file, DELETE, 0) &&
      !system::Disk().Grants(folder, FILE_DELETE_CHILD, FILE_FLAG_BACKUP_SEMANTICS)) {
    return WriteRefusal::NoRight;
  }
  return std::nullopt;
}

bool MayWriteInPlace(const fs::path& path) {
  const std::wstring file = LongPath(path);
  const DWORD attributes = ::GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) {
    return false;
  }
  return system::Disk().Grants(file, FILE_WRITE_DATA, 0);
}

namespace system {

WriteResult OverwriteInPlace(const fs::path& path, std::span<const std::string_view> parts) {
  Handle file(OpenItself(path, GENERIC_WRITE, FILE_SHARE_READ));
  FileSystem& disk = Disk();
  return ResultOf(file.valid() && disk.Write(file.get(), parts) && disk.Flush(file.get(), path) &&
                  disk.Cut(file.get()) && disk.Flush(file.get(), path));
}

InPlaceHold::~InPlaceHold() {
  if (open_) ::CloseHandle(file_);
}

bool InPlaceHold::Take(const fs::path& path) {
  // Read access is enough for a lock, and sharing writing lets the write in place open
  // the file beside it; the lock byte lies far past any data, so the game still reads.
  file_ = OpenItself(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  if (file_ == INVALID_HANDLE_VALUE) return false;
  open_ = true;
  return RetriedWhileHeld(
      [this] { return Lock(file_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY); },
      [](DWORD error) { return error == ERROR_LOCK_VIOLATION; });
}

void PreferLargePages(void*, size_t) {}

InputFile::~InputFile() {
  if (open_) ::CloseHandle(file_);
}

ReadOutcome InputFile::Open(const fs::path& path, Links links) {
  const std::wstring name = LongPath(path);
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return FailedOpen(::GetLastError());
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return ReadOutcome::NotAFile;
  if (links == Links::Followed) {
    // Shared for deleting too, so that a save may rename over the file meanwhile.
    file_ = ::CreateFileW(name.c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file_ == INVALID_HANDLE_VALUE) return FailedOpen(::GetLastError());
    open_ = true;
  } else {
    // In the folder held as itself, the file opened relative to it and judged on the
    // handle read: itself, or for a game file, a file of its own name at the end of its
    // link.
    const fs::path file(name);
    const Handle folder = HoldFolder(FolderOf(file).native());
    if (!folder.valid()) {
      return IsMissing(::GetLastError()) ? ReadOutcome::Missing : ReadOutcome::Link;
    }
    NTSTATUS status = 0;
    file_ =
        OpenIn(folder.get(), file.filename().native(), GENERIC_READ,
               FILE_SEQUENTIAL_ONLY | (links == Links::None ? FILE_OPEN_REPARSE_POINT : 0), status);
    if (file_ == INVALID_HANDLE_VALUE) {
      constexpr NTSTATUS kNameNotFound = static_cast<NTSTATUS>(0xC0000034);
      constexpr NTSTATUS kPathNotFound = static_cast<NTSTATUS>(0xC000003A);
      constexpr NTSTATUS kIsAFolder = static_cast<NTSTATUS>(0xC00000BA);
      if (status == kNameNotFound || status == kPathNotFound) return ReadOutcome::Missing;
      if (status == kIsAFolder) return ReadOutcome::NotAFile;
      // OpenIn left the status's system error.
      return FailedOpen(::GetLastError());
    }
    if (links == Links::None) {
      file_ = AsItsData(file_, folder.get(), file.filename().native(), name, GENERIC_READ,
                        FILE_SEQUENTIAL_ONLY | FILE_OPEN_REPARSE_POINT,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
      if (file_ == INVALID_HANDLE_VALUE) return ReadOutcome::Link;
    }
    open_ = true;
    if (links == Links::None && !IsItself(file_, name)) return ReadOutcome::Link;
    if (links == Links::ToOwnName) {
      const std::optional<std::wstring> final = FinalPathOf(file_);
      if (!final || !SameName(fs::path(*final).filename().native(), file.filename().native())) {
        return ReadOutcome::Link;
      }
    }
  }
  if (::GetFileType(file_) != FILE_TYPE_DISK) return ReadOutcome::NotAFile;
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file_, &size)) return ReadOutcome::Failed;
  size_ = static_cast<size_t>(size.QuadPart);
  return ReadOutcome::Read;
}

std::optional<size_t> InputFile::Read(char* buffer, size_t size) {
  DWORD got = 0;
  const DWORD want = static_cast<DWORD>(std::min<size_t>(size, size_t{1} << 30));
  if (!::ReadFile(file_, buffer, want, &got, nullptr)) return std::nullopt;
  return got;
}

PendingFile::~PendingFile() {
  Discard();
  Close();
}

void PendingFile::Discard() {
  if (!open_ || committed_) return;
  const DWORD error = ::GetLastError();
  Close();
  Disk().DeleteByPath(LongPath(path_));
  ::SetLastError(error);
}

WriteResult PendingFile::Create(const fs::path& path, bool) {
  // The folder held as itself while the file is made, written and renamed, shared for
  // reading and writing but not for deleting, so that no other Windows program swaps it; a
  // folder another program holds so cannot be held, and the file then goes by the path.
  const std::wstring folderPath = LongPath(FolderOf(path));
  Handle folder(::CreateFileW(folderPath.c_str(), FILE_LIST_DIRECTORY | FILE_ADD_FILE | SYNCHRONIZE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (folder.valid() && IsItself(folder.get(), folderPath)) folder_ = folder.Release();
  // Shared for the rename, which opens the file again to move it, and for readers: once
  // renamed it is the game's file, which the game and others may read while the saver
  // still holds it. The lock, not the sharing, keeps the clean-up away.
  file_ = Disk().MakeFile(folder_, path);
  if (file_ == INVALID_HANDLE_VALUE) {
    const WriteResult failed = FailedStep();
    Close();
    return failed;
  }
  open_ = true;
  committed_ = false;
  path_ = path;
  // Waits: a clean-up, here or in a program on the Linux side, holds the lock of a file it
  // looks at for an instant.
  if (!Lock(file_, LOCKFILE_EXCLUSIVE_LOCK)) {
    const WriteResult failed = FailedStep();
    Discard();
    return failed;
  }
  // A clean-up that no sharing mode stops (the program on Linux, beside Wine) may have
  // removed the file before it was locked: then another name is needed.
  BY_HANDLE_FILE_INFORMATION info;
  if (!::GetFileInformationByHandle(file_, &info) || info.nNumberOfLinks == 0) {
    Close();
    return WriteResult::Failed(WriteRefusal::Unknown, true);
  }
  return WriteResult::Done();
}

WriteResult PendingFile::Write(std::span<const std::string_view> parts) {
  return ResultOf(Disk().Write(file_, parts));
}

WriteResult PendingFile::KeepMetadataOf(const fs::path& old) {
  const DWORD attributes = ::GetFileAttributesW(LongPath(old).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    return IsMissing(::GetLastError()) ? WriteResult::Done() : FailedStep();
  }
  return ResultOf(Disk().SetAttributes(file_, (attributes & kKeptAttributes)
                                                  ? attributes & kKeptAttributes
                                                  : FILE_ATTRIBUTE_NORMAL));
}

WriteResult PendingFile::Flush() {
  return ResultOf(Disk().Flush(file_, path_));
}

// The name of an existing file as its folder spells it: Windows finds "AIRacers.ini" as
// "AIRACERS.INI", and the new file keeps the old one's spelling.
std::wstring StoredName(const fs::path& path) {
  std::wstring name = LongPath(path);
  WIN32_FIND_DATAW found;
  const FindHandle search(::FindFirstFileW(name.c_str(), &found));
  if (!search.valid()) return name;
  return name.substr(0, name.find_last_of(L'\\') + 1) + found.cFileName;
}

// Whether another program holds path open so that it may not be replaced: denied is
// also what a rename over such a file says, so the file is asked for itself.
bool HeldOpen(const std::wstring& path) {
  Handle file(::CreateFileW(path.c_str(), DELETE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr));
  return !file.valid() && ::GetLastError() == ERROR_SHARING_VIOLATION;
}

namespace {

// FileRenameInfoEx, which mingw-w64's headers name only for a newer target than this one.
constexpr auto kFileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);

// ERROR_FILE_SYSTEM_LIMITATION, which mingw-w64's headers do not name.
constexpr DWORD kFileSystemLimitation = 665;

// The errors of a file system or a Windows that does not know POSIX renames, as
// SetFileInformationByHandle documents them for FileRenameInfoEx.
bool Unsupported(DWORD error) {
  return error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED ||
         error == ERROR_INVALID_FUNCTION || error == kFileSystemLimitation;
}

}  // namespace

// One rename that replaces the target: unlike ReplaceFile, no step of it leaves the old
// file under another name only. Scanners, indexers and the game itself open files for a
// moment all the time, and a file held open refuses the rename: it is tried again with
// growing pauses for a few seconds before the save gives up. After it the file is flushed,
// so that the rename, journalled with it, is on disk.
WriteResult PendingFile::CommitOver(const fs::path& target) {
  const std::wstring from = LongPath(path_);
  const std::wstring to = StoredName(target);
  const bool besideHeld =
      folder_ != nullptr && SameName(LongPath(FolderOf(path_)), LongPath(FolderOf(fs::path(to))));
  const std::wstring name = besideHeld ? fs::path(to).filename().native() : to;
  const bool renamed = Disk().RenameOver(file_, besideHeld ? folder_ : nullptr, from, to, name);
  if (!renamed) {
    // Denied although the right to replace it was there: another program holds it.
    const DWORD error = ::GetLastError();
    const bool heldOpen = HeldOpen(to) || (error == ERROR_ACCESS_DENIED &&
                                           ReplaceRefusal(fs::path(to)) == std::nullopt);
    ::SetLastError(heldOpen ? ERROR_SHARING_VIOLATION : error);
    return FailedStep();
  }
  committed_ = true;
  Disk().Flush(file_, path_);
  return WriteResult::Done();
}

WriteResult PendingFile::CommitAsNew(const fs::path& target) {
  committed_ = Disk().MoveAsNew(LongPath(path_), LongPath(target));
  return ResultOf(committed_);
}

void PendingFile::Close() {
  const DWORD error = ::GetLastError();
  if (folder_) ::CloseHandle(folder_);
  folder_ = nullptr;
  if (open_) ::CloseHandle(file_);
  open_ = false;
  ::SetLastError(error);
}

bool RemoveAbandonedPendingFile(const fs::path& leftover, std::chrono::seconds minAge) {
  // In its folder held as itself; a live saver holds its lock on the file, which tells it
  // apart. Deleted through the handle that was judged, while the lock is held, so that no
  // saver can take the file in between.
  const Handle file = OpenEntryIn(leftover, GENERIC_READ | DELETE, FILE_NON_DIRECTORY_FILE);
  BY_HANDLE_FILE_INFORMATION info;
  if (!file.valid() || !::GetFileInformationByHandle(file.get(), &info) ||
      !IsItself(file.get(), LongPath(leftover)) || !Lock(file.get(), LOCKFILE_FAIL_IMMEDIATELY)) {
    return false;
  }
  return AtLeastAgo(info.ftLastWriteTime, minAge) && Disk().Delete(file.get());
}

WriteResult MakeFolder(const fs::path& folder) {
  return ResultOf(Disk().MakeFolder(LongPath(folder)));
}

// A scanner or indexer that looks at a file just made holds the folder for a moment:
// tried again with growing pauses, as a commit is. The folder is opened in its parent held
// as itself and renamed by its handle into the target's parent held as itself
// (FILE_RENAME_INFO's RootDirectory), so that a folder swapped in either path meanwhile
// plays no part. The caller flushes the target's parent, which makes the rename durable.
WriteResult RenameFolderAsNew(const fs::path& from, const fs::path& target) {
  const Handle source = OpenEntryIn(from, DELETE | SYNCHRONIZE, FILE_DIRECTORY_FILE);
  if (!source.valid()) return FailedStep();
  if (!IsItself(source.get(), LongPath(from))) {
    ::SetLastError(ERROR_CANT_ACCESS_FILE);
    return FailedStep();
  }
  const fs::path destination(LongPath(target));
  const Handle parent = HoldFolder(FolderOf(destination).native());
  if (!parent.valid()) return FailedStep();
  return ResultOf(Disk().RenameInto(source.get(), parent.get(), destination.filename().native()));
}

bool RemoveEntry(const fs::path& path) {
  const Handle entry = OpenEntryIn(path, DELETE);
  return entry.valid() && Disk().Delete(entry.get());
}

void FlushFolder(const fs::path& folder) {
  // A rename is made durable by MOVEFILE_WRITE_THROUGH, or by the flush of the renamed
  // file; an entry a folder gained otherwise (a folder made, a file renamed with POSIX
  // semantics) is in the folder's own index, which FlushFileBuffers writes out for a
  // handle with GENERIC_WRITE, a folder opened with FILE_FLAG_BACKUP_SEMANTICS. Where the
  // folder takes no writes, nothing was renamed into it. Wine fsyncs the Unix folder.
  const KernelHandle handle(::CreateFileW(LongPath(folder).c_str(), GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                          nullptr));
  if (handle.valid()) Disk().Flush(handle.get(), folder);
}

// ---------------------------------------------------------------------------------
// The system's own calls, which every step and every question of the layer above goes
// through.

bool SystemFileSystem::Write(HANDLE file, std::span<const std::string_view> parts) {
  for (std::string_view bytes : parts) {
    while (!bytes.empty()) {
      const DWORD size = static_cast<DWORD>(std::min(bytes.size(), size_t{1} << 30));
      DWORD wrote = 0;
      if (!::WriteFile(file, bytes.data(), size, &wrote, nullptr) || wrote == 0) return false;
      bytes.remove_prefix(wrote);
    }
  }
  return true;
}

bool SystemFileSystem::Flush(HANDLE file, const fs::path&) {
  return ::FlushFileBuffers(file) != 0;
}

bool SystemFileSystem::Cut(HANDLE file) {
  return ::SetEndOfFile(file) != 0;
}

HANDLE SystemFileSystem::MakeFile(HANDLE folder, const fs::path& path) {
  if (folder) {
    // Made relative to the held folder, as a file is opened (see OpenIn).
    NTSTATUS status = 0;
    return OpenIn(folder, path.filename().native(), GENERIC_WRITE | DELETE, 0, status,
                  FILE_SHARE_READ | FILE_SHARE_DELETE, FILE_CREATE);
  }
  return ::CreateFileW(LongPath(path).c_str(), GENERIC_WRITE | DELETE,
                       FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool SystemFileSystem::SetAttributes(HANDLE file, DWORD attributes) {
  FILE_BASIC_INFO info{};  // zero times stay as they are
  info.FileAttributes = attributes;
  return ::SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info) != 0;
}

// A rename with POSIX semantics on NTFS since Windows 10 1607 replaces a file that another
// program holds open with delete sharing (an indexer, a backup, a scanner), which
// MoveFileExW refuses. Where the file system or Windows does not know it (FAT, exFAT, older
// Windows) it fails with one of the errors Unsupported names, and MoveFileExW does the
// rename from then on.
bool SystemFileSystem::RenameOver(HANDLE file, HANDLE folder, const std::wstring& from,
                                  const std::wstring& to, const std::wstring& name) {
  // The POSIX rename of the open file to name, relative to folder when one is held.
  auto posixRename = [&] {
    if (const DWORD refusal = PosixRenameRefusal()) {
      ::SetLastError(refusal);
      return false;
    }
    const size_t nameBytes = name.size() * sizeof(wchar_t);
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    // Flags share the place of ReplaceIfExists, which older headers know alone.
    const DWORD flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
    std::memcpy(buffer.data(), &flags, sizeof flags);
    // A name relative to the held folder: the rename lands in the folder that was judged,
    // whatever stands at its path now (SetFileInformationByHandle's RootDirectory).
    info->RootDirectory = folder;
    info->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(info->FileName, name.c_str(), nameBytes);
    info->FileName[name.size()] = L'\0';
    return ::SetFileInformationByHandle(file, kFileRenameInfoEx, info,
                                        static_cast<DWORD>(buffer.size())) != 0;
  };
  bool posix = true;
  bool triedMove = false;
  return RetriedWhileHeld(
      [&] {
        if (posix && posixRename()) return true;
        const DWORD posixError = ::GetLastError();
        if (posix && Unsupported(posixError)) posix = false;
        // Denied to a POSIX rename (a filter may refuse that kind alone): the classic rename is
        // tried once before the file is taken for held.
        if (posix && posixError == ERROR_ACCESS_DENIED && !triedMove) {
          triedMove = true;
          if (::MoveFileExW(from.c_str(), to.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
          }
          ::SetLastError(posixError);
          return false;
        }
        if (posix) {
          ::SetLastError(posixError);
          return false;
        }
        return ::MoveFileExW(from.c_str(), to.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
      },
      [](DWORD error) {
        return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
               error == ERROR_LOCK_VIOLATION;
      });
}

bool SystemFileSystem::MoveAsNew(const std::wstring& from, const std::wstring& to) {
  return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

bool SystemFileSystem::RenameInto(HANDLE entry, HANDLE folder, const std::wstring& name) {
  std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFORMATION) +
                                    name.size() * sizeof(wchar_t));
  auto* info = reinterpret_cast<FILE_RENAME_INFORMATION*>(buffer.data());
  info->ReplaceIfExists = FALSE;
  info->RootDirectory = folder;
  info->FileNameLength = static_cast<ULONG>(name.size() * sizeof(wchar_t));
  std::memcpy(info->FileName, name.c_str(), info->FileNameLength);
  // NtSetInformationFile itself: Windows' SetFileInformationByHandle hands the name on as
  // it is, relative to RootDirectory, but Wine's makes it a full path first and then refuses
  // it beside a RootDirectory.
  return RetriedWhileHeld(
      [&] {
        IO_STATUS_BLOCK io{};
        const NTSTATUS status = ::NtSetInformationFile(
            entry, &io, info, static_cast<ULONG>(buffer.size()), FileRenameInformation);
        if (status < 0) ::SetLastError(::RtlNtStatusToDosError(status));
        return status >= 0;
      },
      [](DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED; });
}

bool SystemFileSystem::Delete(HANDLE entry) {
  return DeleteOnClose(entry);
}

bool SystemFileSystem::DeleteByPath(const std::wstring& path) {
  return ::DeleteFileW(path.c_str()) != 0;
}

bool SystemFileSystem::MakeFolder(const std::wstring& path) {
  return ::CreateDirectoryW(path.c_str(), nullptr) != 0;
}

DWORD SystemFileSystem::ReparseTag(const std::wstring& path, DWORD attributes, DWORD tag,
                                   bool listed) {
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return 0;
  if (!listed) return tag;
  WIN32_FIND_DATAW found;
  const FindHandle search(::FindFirstFileW(path.c_str(), &found));
  // A reparse point whose tag cannot be read counts as a link: never followed.
  if (!search.valid()) return IO_REPARSE_TAG_SYMLINK;
  return found.dwReserved0;
}

// A file another program holds open is no refusal; the write itself will wait for it or
// fail.
bool SystemFileSystem::Grants(const std::wstring& path, DWORD access, DWORD flags) {
  Handle opened(::CreateFileW(path.c_str(), access,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, flags, nullptr));
  return opened.valid() || ::GetLastError() != ERROR_ACCESS_DENIED;
}

// Windows applies a folder's access list when a folder is opened for FILE_ADD_FILE; Wine
// grants every access on open and leaves the Unix permissions to the write itself. Under
// Wine, whether the folder takes a new file is asked of the file system: a save file of
// path's name made and gone at once (FILE_FLAG_DELETE_ON_CLOSE), which a clean-up removes
// as any save file should a kill leave it. Elsewhere true.
bool SystemFileSystem::FolderTakesNewFile(const fs::path& path) {
  if (!UnderWine()) return true;
  const fs::path name = FolderOf(path) / SaveTempName(path, NewSaveTempNumber());
  const Handle probe(::CreateFileW(LongPath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  return probe.valid() || ::GetLastError() != ERROR_ACCESS_DENIED;
}

}  // namespace system

}  // namespace rivalkit
