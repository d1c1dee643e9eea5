#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace rivalkit {

// The final path of an open entry, as the system resolved every link on the way to it, in
// the "\\?\" form (GetFinalPathNameByHandleW with the drive's letter), whatever its length.
// Nothing where the system names no drive for it.
std::optional<std::wstring> FinalPathOf(HANDLE opened);

}  // namespace rivalkit
