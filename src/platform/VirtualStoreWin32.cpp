// What Windows says about this process and this user for the virtual store: the one
// place where the system is asked.
#include <windows.h>
//
#include <knownfolders.h>
#include <shlobj.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/UnderWine.h"
#include "platform/VirtualStore.h"
#include "platform/Windows1252.h"
#include "platform/WindowsHandles.h"

namespace rivalkit {

namespace {

std::optional<DWORD> PolicyValue(const wchar_t* name) {
  DWORD value = 0;
  DWORD size = sizeof value;
  if (::RegGetValueW(HKEY_LOCAL_MACHINE,
                     L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System", name,
                     RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

// User account control with virtualization on by policy (both are the default when the
// values are missing).
bool PolicyVirtualizes() {
  return PolicyValue(L"EnableLUA").value_or(1) != 0 &&
         PolicyValue(L"EnableVirtualization").value_or(1) != 0;
}

// A limited token that Windows would virtualize: not elevated, virtualization allowed
// for it, and user account control with virtualization on by policy (both are the
// default when the values are missing).
bool TokenIsVirtualizable() {
  HANDLE opened = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &opened)) return false;
  const KernelHandle token(opened);
  TOKEN_ELEVATION elevation{};
  DWORD allowed = 0;
  DWORD size = 0;
  const bool known =
      ::GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size) &&
      ::GetTokenInformation(token.get(), TokenVirtualizationAllowed, &allowed, sizeof allowed,
                            &size);
  if (!known || elevation.TokenIsElevated || !allowed) return false;
  return PolicyVirtualizes();
}

// Whether luafv, the file system filter that carries out the virtualization, runs: where
// it is stopped or missing, Windows virtualizes nothing, whatever the token and the policy
// say. Nothing when the system does not tell.
std::optional<bool> FilterDriverRunning() {
  const SC_HANDLE manager = ::OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
  if (!manager) return std::nullopt;
  std::optional<bool> running;
  if (const SC_HANDLE filter = ::OpenServiceW(manager, L"luafv", SERVICE_QUERY_STATUS)) {
    SERVICE_STATUS status{};
    if (::QueryServiceStatus(filter, &status)) running = status.dwCurrentState == SERVICE_RUNNING;
    ::CloseServiceHandle(filter);
  } else if (::GetLastError() == ERROR_SERVICE_DOES_NOT_EXIST) {
    running = false;
  }
  ::CloseServiceHandle(manager);
  return running;
}

std::wstring KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::wstring result;
  if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path))) result = path;
  ::CoTaskMemFree(path);
  return result;
}

// The protected folders and the user's store, whether or not the rule is on for this
// process.
VirtualStoreRule SystemPlaces() {
  VirtualStoreRule rule;
  for (REFKNOWNFOLDERID id :
       {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86, FOLDERID_Windows, FOLDERID_ProgramData}) {
    if (std::wstring folder = KnownFolder(id); !folder.empty()) {
      rule.protectedFolders.push_back(std::move(folder));
    }
  }
  const std::wstring local = KnownFolder(FOLDERID_LocalAppData);
  if (!local.empty()) rule.store = local + L"\\VirtualStore";
  return rule;
}

VirtualStoreRule SystemRule() {
  if (!WindowsVirtualizes({UnderWine(), !UnderWine() && TokenIsVirtualizable(),
                           UnderWine() ? std::nullopt : FilterDriverRunning()})) {
    return {};
  }
  VirtualStoreRule rule = SystemPlaces();
  rule.active = !rule.store.empty();
  return rule;
}

// The program's files are used from the window's thread only.
std::optional<VirtualStoreRule>& Current() {
  static std::optional<VirtualStoreRule> rule;
  return rule;
}

}  // namespace

bool TokenIsElevated() {
  HANDLE opened = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &opened)) return false;
  const KernelHandle token(opened);
  TOKEN_ELEVATION elevation{};
  DWORD size = 0;
  const bool known =
      ::GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size);
  return known && elevation.TokenIsElevated;
}

namespace {

// The user of a token, as its SID in a buffer of its own.
std::vector<unsigned char> TokenUserOf(HANDLE token) {
  DWORD size = 0;
  ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<unsigned char> buffer(size);
  if (size == 0 || !::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) return {};
  return buffer;
}

std::string AccountName(PSID sid) {
  wchar_t name[256];
  wchar_t domain[256];
  DWORD nameLength = 256;
  DWORD domainLength = 256;
  SID_NAME_USE use;
  if (!::LookupAccountSidW(nullptr, sid, name, &nameLength, domain, &domainLength, &use)) {
    return {};
  }
  const std::wstring full = domainLength > 0 ? std::wstring(domain) + L"\\" + name : name;
  return Utf16ToWindows1252(std::u16string(full.begin(), full.end()));
}

}  // namespace

std::optional<std::pair<std::string, std::string>> AccountsIfNotTheDesktops() {
  DWORD shellProcess = 0;
  if (const HWND shell = ::GetShellWindow()) ::GetWindowThreadProcessId(shell, &shellProcess);
  if (shellProcess == 0) return std::nullopt;
  const KernelHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, shellProcess));
  if (!process.valid()) return std::nullopt;
  HANDLE opened = nullptr;
  if (!::OpenProcessToken(process.get(), TOKEN_QUERY, &opened)) return std::nullopt;
  const KernelHandle desktopToken(opened);
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &opened)) return std::nullopt;
  const KernelHandle ownToken(opened);
  std::vector<unsigned char> desktop = TokenUserOf(desktopToken.get());
  std::vector<unsigned char> own = TokenUserOf(ownToken.get());
  if (desktop.empty() || own.empty()) return std::nullopt;
  PSID desktopUser = reinterpret_cast<TOKEN_USER*>(desktop.data())->User.Sid;
  PSID ownUser = reinterpret_cast<TOKEN_USER*>(own.data())->User.Sid;
  if (::EqualSid(desktopUser, ownUser)) return std::nullopt;
  return std::pair{AccountName(ownUser), AccountName(desktopUser)};
}

bool SystemVirtualizesLimitedPrograms() {
  return WindowsVirtualizes(
      {UnderWine(), PolicyVirtualizes(), UnderWine() ? std::nullopt : FilterDriverRunning()});
}

VirtualStoreRule StorePlaces() {
  VirtualStoreRule places = SystemPlaces();
  places.active = !places.store.empty();
  return places;
}

const VirtualStoreRule& CurrentVirtualStoreRule() {
  if (!Current()) Current() = SystemRule();
  return *Current();
}

void SetVirtualStoreRule(VirtualStoreRule rule) {
  Current() = std::move(rule);
}

}  // namespace rivalkit
