#include <windows.h>
//
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/UserDataFolder.h"

namespace rivalkit {

std::filesystem::path UserDataFolder() {
  PWSTR path = nullptr;
  std::filesystem::path folder;
  if (SUCCEEDED(
          ::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DONT_VERIFY, nullptr, &path))) {
    folder = std::filesystem::path(path) / L"Rivalkit";
  }
  ::CoTaskMemFree(path);
  return folder;
}

}  // namespace rivalkit
