#pragma once

// Windows only. sddl.h needs windows.h first.
// clang-format off
#include <windows.h>
#include <sddl.h>
// clang-format on

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SystemFile.h"
#include "platform/VirtualStore.h"
#include "platform/WindowsHandles.h"
#include "support/ScratchFolder.h"
#include "support/TestDisk.h"

namespace rivalkit::testing {

// A handle closed when it goes.
using WindowsHandle = KernelHandle;

// Whether this process's user may open path for access by the entry's own access list,
// as Windows decides it; where there is no list to read, the open itself decides.
inline bool AccessListGrants(const std::wstring& path, unsigned long access) {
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
  WindowsHandle processToken(process);
  HANDLE impersonation = nullptr;
  if (!::DuplicateToken(process, SecurityImpersonation, &impersonation)) return true;
  WindowsHandle token(impersonation);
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

// Gives a file or folder the access list of a security descriptor string; false when
// the system refused it. Wine keeps the list without applying it: from then on the
// program reads access lists as Windows applies them.
inline bool SetAccess(const std::filesystem::path& path, const wchar_t* descriptor) {
  PSECURITY_DESCRIPTOR security = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(descriptor, SDDL_REVISION_1,
                                                              &security, nullptr)) {
    return false;
  }
  const BOOL set = ::SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, security);
  ::LocalFree(security);
  testing::TestDisk().access = AccessListGrants;
  return set != FALSE;
}

// Everyone may list and read the folder, nobody may add to it.
inline constexpr const wchar_t* kReadOnlyFolder = L"D:P(A;OICI;GRGX;;;WD)";
inline constexpr const wchar_t* kOpenFolder = L"D:P(A;OICI;GA;;;WD)";

// As Windows' access lists below Program Files are for a user: the folder and the files
// in it may be read, not written, and the folder takes no new file. False when the system
// refused an access list.
inline bool DenyWriting(const std::filesystem::path& folder) {
  bool set = SetAccess(folder, kReadOnlyFolder);
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file()) set = SetAccess(it->path(), L"D:P(A;;GRGX;;;WD)") && set;
  }
  return set;
}

// Gives writing back to a folder and its files.
inline void AllowWriting(const std::filesystem::path& folder) {
  SetAccess(folder, kOpenFolder);
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file()) SetAccess(it->path(), L"D:P(A;;GA;;;WD)");
  }
}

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
    AllowWriting(root_ / "Programs" / "Game" / "AI");
  }

  // Where the store keeps a file of the game folder, e.g. "AI/AIRacers.ini".
  std::filesystem::path InStore(const std::filesystem::path& inGame) const {
    return root_ / "VirtualStore" / root_.relative_path() / "Programs" / "Game" / inGame;
  }
  // Windows denies the user writing in the game's AI folder, as under Program Files.
  bool DenyAiFolder() const { return DenyWriting(root_ / "Programs" / "Game" / "AI"); }

 private:
  std::filesystem::path root_;
};

}  // namespace rivalkit::testing
