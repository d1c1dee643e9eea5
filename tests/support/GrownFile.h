#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace rivalkit::testing {

// Sets the file's size, growing it without writing its bytes (a sparse file where the
// file system makes one). On Windows through SetEndOfFile: mingw-w64's
// std::filesystem::resize_file goes through the C runtime, which under Wine refuses a size
// beyond the disk's free space ("File too large"), so the test would depend on the disk.
inline void GrowFile(const std::filesystem::path& path, std::uintmax_t size) {
#ifdef _WIN32
  const HANDLE file =
      ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  LARGE_INTEGER end;
  end.QuadPart = static_cast<LONGLONG>(size);
  const bool grown = file != INVALID_HANDLE_VALUE &&
                     ::SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(file);
  const DWORD error = ::GetLastError();
  if (file != INVALID_HANDLE_VALUE) ::CloseHandle(file);
  if (!grown) {
    throw std::filesystem::filesystem_error(
        "cannot grow file", path, std::error_code(static_cast<int>(error), std::system_category()));
  }
#else
  std::filesystem::resize_file(path, size);
#endif
}

}  // namespace rivalkit::testing
