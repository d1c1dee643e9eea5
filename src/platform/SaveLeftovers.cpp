#include "platform/SaveLeftovers.h"

#include <limits>
#include <system_error>

#ifndef _WIN32
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#else
#include <windows.h>
#endif

namespace rivalkit {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMark = ".rivalkit-";

// Appended piece by piece: GCC 12 warns falsely about operator+ on strings here.
std::string Prefix(const fs::path& path) {
  std::string prefix = ".";
  prefix += path.filename().string();
  prefix += kMark;
  return prefix;
}

// Reads a run of decimal digits at the front of text; nothing when there is none or
// the number does not fit.
std::optional<uint64_t> TakeNumber(std::string_view& text) {
  size_t length = 0;
  uint64_t value = 0;
  while (length < text.size() && text[length] >= '0' && text[length] <= '9') {
    const uint64_t digit = static_cast<uint64_t>(text[length] - '0');
    if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
    ++length;
  }
  if (length == 0) return std::nullopt;
  text.remove_prefix(length);
  return value;
}

bool TakeDash(std::string_view& text) {
  if (text.empty() || text.front() != '-') return false;
  text.remove_prefix(1);
  return true;
}

#ifndef _WIN32
constexpr uint64_t kMaxProcessId = static_cast<uint64_t>(std::numeric_limits<pid_t>::max());
#else
constexpr uint64_t kMaxProcessId = std::numeric_limits<DWORD>::max();
#endif

}  // namespace

uint64_t CurrentProcessId() {
#ifndef _WIN32
  return static_cast<uint64_t>(::getpid());
#else
  return ::GetCurrentProcessId();
#endif
}

std::string SaveTempName(const fs::path& path, std::string_view unique) {
  std::string name = Prefix(path);
  name += std::to_string(CurrentProcessId());
  name += '-';
  name += unique;
  return name;
}

std::optional<uint64_t> SaveTempOwner(const fs::path& path, std::string_view entryName) {
  const std::string prefix = Prefix(path);
  if (entryName.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view rest = entryName.substr(prefix.size());
  const std::optional<uint64_t> owner = TakeNumber(rest);
  if (!owner || !TakeDash(rest) || !TakeNumber(rest) || !TakeDash(rest) || !TakeNumber(rest) ||
      !rest.empty()) {
    return std::nullopt;
  }
  // No process has id 0, and kill(0, ...) would mean this process's whole group.
  if (*owner == 0 || *owner > kMaxProcessId) return std::nullopt;
  return owner;
}

bool ProcessIsRunning(uint64_t processId) {
#ifndef _WIN32
  if (::kill(static_cast<pid_t>(processId), 0) == 0) return true;
  // EPERM: it runs under another user. Only ESRCH says it is gone.
  return errno != ESRCH;
#else
  HANDLE process =
      ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processId));
  if (process == nullptr) {
    // Windows answers an id that names no process with "the parameter is incorrect";
    // access denied means it runs.
    return ::GetLastError() != ERROR_INVALID_PARAMETER;
  }
  DWORD exitCode = 0;
  const bool ended = ::GetExitCodeProcess(process, &exitCode) && exitCode != STILL_ACTIVE;
  ::CloseHandle(process);
  return !ended;
#endif
}

size_t RemoveSaveLeftovers(const fs::path& path) {
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const uint64_t self = CurrentProcessId();
  size_t removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::optional<uint64_t> owner = SaveTempOwner(path, it->path().filename().string());
    if (!owner || *owner == self || ProcessIsRunning(*owner)) continue;
    // A link or a folder of that name was not made by a save.
    std::error_code statusError;
    if (!fs::is_regular_file(it->symlink_status(statusError)) || statusError) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

}  // namespace rivalkit
