#pragma once

// Windows only. sddl.h needs windows.h first.
// clang-format off
#include <windows.h>
#include <sddl.h>
// clang-format on

#include <filesystem>
#include <string_view>

#include "platform/VirtualStore.h"
#include "support/ScratchFolder.h"

namespace rivalkit::testing {

// Gives a file or folder the access list of a security descriptor string; false when
// the system refused it.
inline bool SetAccess(const std::filesystem::path& path, const wchar_t* descriptor) {
  PSECURITY_DESCRIPTOR security = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(descriptor, SDDL_REVISION_1,
                                                              &security, nullptr)) {
    return false;
  }
  const BOOL set = ::SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, security);
  ::LocalFree(security);
  return set != FALSE;
}

// Everyone may list and read the folder, nobody may add to it.
inline constexpr const wchar_t* kReadOnlyFolder = L"D:P(A;OICI;GRGX;;;WD)";
inline constexpr const wchar_t* kOpenFolder = L"D:P(A;OICI;GA;;;WD)";

// A game installed below a protected folder, with Windows' file virtualization on for
// this process as for the game under a limited token: the working folder is
// <scratch>\Programs\Game, everything below <scratch>\Programs is protected and the
// user's store is <scratch>\VirtualStore. Wine virtualizes nothing, so the test switches
// the rule on itself; the shipped program asks the system.
class VirtualStoreFolder : public ScratchFolder {
 public:
  VirtualStoreFolder() : root_(Path()) {
    std::filesystem::create_directories(root_ / "Programs" / "Game");
    std::filesystem::current_path(root_ / "Programs" / "Game");
    SetVirtualStoreRule(
        {true, {(root_ / "Programs").wstring()}, (root_ / "VirtualStore").wstring()});
  }
  ~VirtualStoreFolder() {
    SetVirtualStoreRule({});
    SetAccess(root_ / "Programs" / "Game" / "AI", kOpenFolder);
  }

  // Where the store keeps a file of the game folder, e.g. "AI/AIRacers.ini".
  std::filesystem::path InStore(const std::filesystem::path& inGame) const {
    return root_ / "VirtualStore" / root_.relative_path() / "Programs" / "Game" / inGame;
  }
  // Windows denies the user adding files to the game's AI folder, as under Program Files.
  bool DenyAiFolder() const {
    return SetAccess(root_ / "Programs" / "Game" / "AI", kReadOnlyFolder);
  }

 private:
  std::filesystem::path root_;
};

}  // namespace rivalkit::testing
