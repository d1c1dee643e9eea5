#pragma once

#include <chrono>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

namespace rivalkit::testing {

// Makes an entry look last written age ago, so that the clean-up of leftovers takes it
// for abandoned. A folder too: on Windows it is opened as a folder for that, which the
// standard library does not do.
inline void MakeOld(const std::filesystem::path& path, std::chrono::seconds age) {
#ifdef _WIN32
  const HANDLE entry = ::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (entry == INVALID_HANDLE_VALUE) return;
  FILETIME now;
  ::GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER ticks{{now.dwLowDateTime, now.dwHighDateTime}};
  ticks.QuadPart -= static_cast<ULONGLONG>(age.count()) * 10'000'000;
  const FILETIME then{ticks.LowPart, ticks.HighPart};
  ::SetFileTime(entry, nullptr, nullptr, &then);
  ::CloseHandle(entry);
#else
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
#endif
}

}  // namespace rivalkit::testing
