#include "platform/WindowsFinalPath.h"

#include <winternl.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace rivalkit {
namespace {

// The object name of an open entry in its "\\?\" form, where the system names it under
// "\??\": Windows names a file by its device ("\Device\HarddiskVolume1\..."), which this
// does not take; Wine names the drive, and its GetFinalPathNameByHandleW, which reads the
// same name into a buffer of MAX_PATH, fails on a longer path with ERROR_MORE_DATA.
std::optional<std::wstring> DriveNameOf(HANDLE opened) {
  constexpr ULONG kRoom = sizeof(OBJECT_NAME_INFORMATION) + 32768 * sizeof(wchar_t);
  std::vector<std::byte> buffer(kRoom);
  ULONG length = 0;
  if (!NT_SUCCESS(::NtQueryObject(opened, ObjectNameInformation, buffer.data(), kRoom, &length)))
    return std::nullopt;
  UNICODE_STRING name;
  std::memcpy(&name, buffer.data(), sizeof name);
  const std::wstring text(name.Buffer, name.Length / sizeof(wchar_t));
  if (!text.starts_with(L"\\??\\")) return std::nullopt;
  return L"\\\\?\\" + text.substr(4);
}

}  // namespace

std::optional<std::wstring> FinalPathOf(HANDLE opened) {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetFinalPathNameByHandleW(opened, name.data(), static_cast<DWORD>(name.size()),
                                    FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) {
      if (::GetLastError() == ERROR_MORE_DATA) return DriveNameOf(opened);
      return std::nullopt;
    }
    if (length < name.size()) {
      name.resize(length);
      return name;
    }
    name.resize(length);
  }
}

}  // namespace rivalkit
