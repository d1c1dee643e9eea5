#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rivalkit {

// A tuning file a player names: its bytes, at most one byte past a tuning's size (so
// that the reader refuses a larger one), or why it cannot be read.
struct TuningFileRead {
  enum class Problem { None, NotAFile, Unreadable };
  std::optional<std::string> bytes;
  Problem problem = Problem::None;
};
TuningFileRead ReadTuningFile(const std::filesystem::path& path);

// Writes a tuning to a file the player chose, through the one replacement every file
// Rivalkit makes goes through: a new file of its own beside it, flushed, renamed over the
// old one; a link at that name is replaced, never written through. A kill leaves the old
// file or the new one. False, writing nothing, when it cannot, and for a game file of
// gameFolder or a place in its kept set's folder, which only the game file writer writes.
bool WriteTuningFile(const std::filesystem::path& gameFolder, const std::filesystem::path& path,
                     std::string_view text);

}  // namespace rivalkit
