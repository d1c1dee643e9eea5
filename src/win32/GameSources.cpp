#include "win32/GameSources.h"

#include <windows.h>
//
#include <knownfolders.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "win32/WideText.h"

namespace rivalkit::win32 {

namespace {

constexpr const wchar_t* kUninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
// Bounds on what is read: a list of programs, not a registry.
constexpr DWORD kMaxEntries = 4096;
constexpr DWORD kMaxValueChars = 2048;

// A string value of an entry; REG_EXPAND_SZ comes expanded (RegGetValueW with RRF_RT_REG_SZ
// and without RRF_NOEXPAND). Empty when it is missing, of another type or too long.
std::wstring StringValue(HKEY entry, const wchar_t* name) {
  std::wstring value(kMaxValueChars, L'\0');
  DWORD bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
  if (RegGetValueW(entry, nullptr, name, RRF_RT_REG_SZ, nullptr, value.data(), &bytes) !=
      ERROR_SUCCESS) {
    return {};
  }
  value.resize(bytes / sizeof(wchar_t));
  while (!value.empty() && value.back() == L'\0') value.pop_back();
  return value;
}

void ReadUninstallEntries(HKEY root, REGSAM view, std::vector<window::InstalledProgram>& programs) {
  HKEY list = nullptr;
  if (RegOpenKeyExW(root, kUninstallKey, 0, KEY_READ | view, &list) != ERROR_SUCCESS) return;
  for (DWORD index = 0; index < kMaxEntries; ++index) {
    wchar_t name[256];
    DWORD length = 256;
    const LSTATUS status =
        RegEnumKeyExW(list, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) break;
    if (status != ERROR_SUCCESS) continue;
    HKEY entry = nullptr;
    if (RegOpenKeyExW(list, name, 0, KEY_READ | view, &entry) != ERROR_SUCCESS) continue;
    const std::wstring displayName = StringValue(entry, L"DisplayName");
    if (!displayName.empty()) {
      programs.push_back({Utf8FromWide(displayName),
                          std::filesystem::path(StringValue(entry, L"InstallLocation")),
                          std::filesystem::path(StringValue(entry, L"DisplayIcon"))});
    }
    RegCloseKey(entry);
  }
  RegCloseKey(list);
}

}  // namespace

window::WindowsGameSources GameSourcesOfThisSystem() {
  window::WindowsGameSources sources;
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
      ReadUninstallEntries(root, view, sources.installed);
    }
  }
  wchar_t drives[512] = {};
  const DWORD length = GetLogicalDriveStringsW(511, drives);
  for (const wchar_t* drive = drives; length > 0 && length < 512 && *drive;
       drive += wcslen(drive) + 1) {
    if (GetDriveTypeW(drive) == DRIVE_FIXED) sources.fixedDrives.emplace_back(drive);
  }
  return sources;
}

std::filesystem::path SettingsFileOfThePlayer() {
  PWSTR folder = nullptr;
  std::filesystem::path file;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder))) {
    file = std::filesystem::path(folder) / L"Rivalkit" / L"rivalkit.conf";
  }
  CoTaskMemFree(folder);
  return file;
}

}  // namespace rivalkit::win32
