#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "platform/ReplaceFile.h"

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

// The same name the program picks elsewhere: ".<name>.rivalkit-<process>-<tick>-<count>".
std::wstring TempName(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
  std::wstring name = L".";
  name += path.filename().wstring();
  name += L".rivalkit-";
  name += std::to_wstring(::GetCurrentProcessId()) + L"-";
  name += std::to_wstring(tick % 1000000007) + L"-" + std::to_wstring(counter++);
  return name;
}

bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  void Reset(HANDLE handle) {
    Close();
    handle_ = handle;
  }
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  bool Close() {
    if (!valid()) return true;
    const HANDLE closing = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return ::CloseHandle(closing) != 0;
  }

 private:
  HANDLE handle_;
};

// Whether this process's user may open path for access, by the entry's own access
// list. Where the system cannot tell (no access lists on the volume), the write
// itself decides.
bool MayAccess(const fs::path& path, DWORD access) {
  const SECURITY_INFORMATION what =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
  DWORD needed = 0;
  ::GetFileSecurityW(path.c_str(), what, nullptr, 0, &needed);
  if (needed == 0) return true;
  std::vector<BYTE> descriptor(needed);
  if (!::GetFileSecurityW(path.c_str(), what, descriptor.data(), needed, &needed)) return true;

  HANDLE process = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_QUERY, &process)) {
    return true;
  }
  Handle processToken(process);
  HANDLE impersonation = nullptr;
  if (!::DuplicateToken(process, SecurityImpersonation, &impersonation)) return true;
  Handle token(impersonation);

  GENERIC_MAPPING mapping = {FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE,
                             FILE_ALL_ACCESS};
  DWORD wanted = access;
  ::MapGenericMask(&wanted, &mapping);
  PRIVILEGE_SET privileges{};
  DWORD privilegesSize = sizeof privileges;
  DWORD granted = 0;
  BOOL allowed = FALSE;
  if (!::AccessCheck(descriptor.data(), token.get(), wanted, &mapping, &privileges, &privilegesSize,
                     &granted, &allowed)) {
    return true;
  }
  return allowed != FALSE;
}

// Writes the pieces in order; one WriteFile takes at most a DWORD's worth.
bool WritePieces(HANDLE file, std::span<const std::string_view> pieces) {
  constexpr size_t kMaxBytes = size_t{1} << 30;
  for (std::string_view piece : pieces) {
    while (!piece.empty()) {
      const DWORD size = static_cast<DWORD>(std::min(piece.size(), kMaxBytes));
      DWORD wrote = 0;
      if (!::WriteFile(file, piece.data(), size, &wrote, nullptr) || wrote == 0) return false;
      piece.remove_prefix(wrote);
    }
  }
  return true;
}

// The full path of an existing file as the folder spells its name: Windows finds
// "AIRacers.ini" as "AIRACERS.INI", and the replacement keeps the file's own spelling.
// Full, because Wine's ReplaceFileW does not take relative paths.
fs::path StoredPath(const fs::path& path) {
  std::error_code error;
  fs::path full = fs::absolute(path, error);
  if (error) full = path;
  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileW(full.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return full;
  ::FindClose(search);
  return full.parent_path() / found.cFileName;
}

// The attributes a replacement keeps from the file it replaces. Read-only never
// comes along: such a file is refused before, and a read-only temp could not be
// removed after a failure.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool SetAttributes(HANDLE file, DWORD attributes) {
  FILE_BASIC_INFO info{};  // zero times stay as they are
  info.FileAttributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
  return ::SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info) != 0;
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
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    return IsMissing(::GetLastError()) ? ReadOutcome::Missing : ReadOutcome::Failed;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return ReadOutcome::NotAFile;
  Handle file(::CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file.valid()) {
    return IsMissing(::GetLastError()) ? ReadOutcome::Missing : ReadOutcome::Failed;
  }
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) return ReadOutcome::NotAFile;
  LARGE_INTEGER expected{};
  if (!::GetFileSizeEx(file.get(), &expected)) return ReadOutcome::Failed;

  // Straight into memory of the size the folder reports; a file that grows meanwhile
  // is read on in pieces.
  const size_t size = static_cast<size_t>(expected.QuadPart);
  auto data = std::make_unique_for_overwrite<char[]>(size);
  size_t done = 0;
  while (done < size) {
    const DWORD want = static_cast<DWORD>(std::min<size_t>(size - done, size_t{1} << 30));
    DWORD got = 0;
    if (!::ReadFile(file.get(), data.get() + done, want, &got, nullptr)) {
      return ReadOutcome::Failed;
    }
    if (got == 0) break;  // it shrank
    done += got;
  }
  std::string more;
  if (done == size) {
    char buffer[1 << 16];
    DWORD got = 0;
    do {
      if (!::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) {
        return ReadOutcome::Failed;
      }
      more.append(buffer, got);
    } while (got > 0);
  }
  if (more.empty()) {
    bytes.data = std::move(data);
    bytes.size = done;
    return ReadOutcome::Read;
  }
  bytes.data = std::make_unique_for_overwrite<char[]>(done + more.size());
  std::copy_n(data.get(), done, bytes.data.get());
  std::copy(more.begin(), more.end(), bytes.data.get() + done);
  bytes.size = done + more.size();
  return ReadOutcome::Read;
}

// A symbolic link or junction is written through to the entry it ends at, as the
// system itself resolves it; a link to nothing is left as it is.
fs::path FollowLinks(const fs::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return path;
  }
  Handle target(::CreateFileW(path.c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!target.valid()) return path;
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetFinalPathNameByHandleW(target.get(), name.data(), static_cast<DWORD>(name.size()),
                                    FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return path;
    if (length < name.size()) {
      name.resize(length);
      return fs::path(name);
    }
    name.resize(length);
  }
}

bool CanReplaceFile(const fs::path& path) {
  const fs::path folder = FolderOf(path);
  const DWORD folderAttributes = ::GetFileAttributesW(folder.c_str());
  if (folderAttributes == INVALID_FILE_ATTRIBUTES ||
      !(folderAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return false;
  }
  if (!MayAccess(folder, FILE_ADD_FILE)) return false;
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return false;
  return MayAccess(path, FILE_WRITE_DATA);
}

bool ReplaceFileContents(const fs::path& path, std::string_view bytes, const ReplaceProbe& probe) {
  return ReplaceFileContents(path, std::span<const std::string_view>(&bytes, 1), probe);
}

bool ReplaceFileContents(const fs::path& path, std::span<const std::string_view> pieces,
                         const ReplaceProbe& probe) {
  const fs::path folder = FolderOf(path);
  const DWORD oldAttributes = ::GetFileAttributesW(path.c_str());
  const bool hadOld =
      oldAttributes != INVALID_FILE_ATTRIBUTES && !(oldAttributes & FILE_ATTRIBUTE_DIRECTORY);

  fs::path temp;
  Handle file;
  for (int attempt = 0; attempt < 100 && !file.valid(); ++attempt) {
    temp = folder / TempName(path);
    file.Reset(::CreateFileW(temp.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
      const DWORD error = ::GetLastError();
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return false;
    }
  }
  if (!file.valid()) return false;

  auto fail = [&] {
    file.Close();
    ::DeleteFileW(temp.c_str());
    return false;
  };
  if (!Passes(probe, ReplaceStep::TempCreated)) return fail();

  if (!WritePieces(file.get(), pieces)) return fail();
  if (!Passes(probe, ReplaceStep::DataWritten)) return fail();

  if (hadOld && !SetAttributes(file.get(), oldAttributes & kKeptAttributes)) return fail();
  if (!::FlushFileBuffers(file.get())) return fail();
  if (!Passes(probe, ReplaceStep::Flushed)) return fail();
  if (!file.Close()) return fail();
  if (!Passes(probe, ReplaceStep::BeforeRename)) return fail();

  if (!hadOld) {
    if (!::MoveFileExW(temp.c_str(), path.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return fail();
    }
    return true;
  }
  // ReplaceFile also carries over the old file's access list and streams.
  const fs::path target = StoredPath(path);
  std::error_code error;
  const fs::path fullTemp = fs::absolute(temp, error);
  if (error) return fail();
  if (::ReplaceFileW(target.c_str(), fullTemp.c_str(), nullptr, 0, nullptr, nullptr)) {
    return true;
  }
  // The documentation allows one failure that leaves the old file gone and the new one
  // under its temporary name: then the new bytes are put in place rather than lost.
  if (::GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT &&
      ::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES &&
      ::MoveFileExW(fullTemp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  return fail();
}

}  // namespace rivalkit
