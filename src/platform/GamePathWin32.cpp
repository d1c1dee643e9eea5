#include <windows.h>

#include <string>
#include <system_error>

#include "platform/GamePath.h"
#include "platform/GamePlaces.h"
#include "platform/VirtualStore.h"
#include "platform/Windows1252.h"
#include "platform/WindowsFinalPath.h"
#include "platform/WindowsFullPath.h"
#include "platform/WindowsHandles.h"

namespace rivalkit {

namespace fs = std::filesystem;

namespace {

// "\\?\C:\Games" as "C:\Games", "\\?\UNC\server\share" as "\\server\share": the names a
// player knows, and the ones the virtualization rule compares.
std::wstring WithoutLongPrefix(std::wstring path) {
  constexpr std::wstring_view kUnc = L"\\\\?\\UNC\\";
  constexpr std::wstring_view kLong = L"\\\\?\\";
  if (path.starts_with(kUnc)) return L"\\" + path.substr(kUnc.size() - 1);
  if (path.starts_with(kLong)) return path.substr(kLong.size());
  return path;
}

std::string SystemMessage(DWORD code) {
  return std::system_category().message(static_cast<int>(code));
}

}  // namespace

std::optional<fs::path> ResolveGameFolder(const fs::path& given, std::string& error) {
  const std::optional<std::wstring> made = WindowsFullPath(given.native());
  if (!made) {
    error = SystemMessage(::GetLastError());
    return std::nullopt;
  }
  const fs::path full(*made);
  // Opened with the long prefix, so that a folder deeper than MAX_PATH opens too.
  const std::wstring opened = made->starts_with(L"\\\\") ? *made : L"\\\\?\\" + *made;
  // Windows opens a folder only with backup semantics; reading its attributes needs no
  // right on the folder's contents, and sharing everything lets others go on.
  const KernelHandle folder(::CreateFileW(
      opened.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!folder.valid()) {
    error = SystemMessage(::GetLastError());
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(folder.get(), &info) ||
      !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    error = SystemMessage(ERROR_DIRECTORY);
    return std::nullopt;
  }
  // The final path: links and junctions resolved, short names long, the case the folder has
  // on disk; with its drive letter.
  const std::optional<std::wstring> final = FinalPathOf(folder.get());
  // A drive the system gives no name for: the path as given, made absolute.
  if (!final) return fs::path(WithoutLongPrefix(full.native()));
  return fs::path(WithoutLongPrefix(*final));
}

fs::path ResolveGamePath(const fs::path& gameFolder, std::string_view windowsPath) {
  return ReadPlaceOf(GamePlacesOf(gameFolder, windowsPath));
}

// What FindFirstFile finds: any directory entry, whatever its attributes.
bool GameFileExists(const fs::path& gameFolder, std::string_view windowsPath) {
  const std::wstring path = ResolveGamePath(gameFolder, windowsPath).native();
  WIN32_FIND_DATAW found;
  // With the long prefix, so that a file deeper than MAX_PATH is found too.
  const FindHandle search(
      ::FindFirstFileW((path.starts_with(L"\\\\") ? path : L"\\\\?\\" + path).c_str(), &found));
  return search.valid();
}

}  // namespace rivalkit
