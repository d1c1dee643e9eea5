#include <windows.h>
//
#include <knownfolders.h>
#include <shlobj.h>

#include <utility>

#include "platform/UserDataFolder.h"

namespace rivalkit {

namespace {

std::filesystem::path& TestDataFolder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

void SetUserDataFolderForTests(std::filesystem::path folder) {
  TestDataFolder() = std::move(folder);
}

std::filesystem::path UserDataFolder() {
  if (!TestDataFolder().empty()) return TestDataFolder();
  // Asked once: the answer stays while the program runs, and each asking reads the
  // registry several times (under Wine a dozen requests to its server).
  static const std::filesystem::path folder = [] {
    PWSTR path = nullptr;
    std::filesystem::path found;
    if (SUCCEEDED(
            ::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DONT_VERIFY, nullptr, &path))) {
      found = std::filesystem::path(path) / L"Rivalkit";
    }
    ::CoTaskMemFree(path);
    return found;
  }();
  return folder;
}

std::filesystem::path DefaultUserDataFolder() {
  return UserDataFolder();
}

}  // namespace rivalkit
