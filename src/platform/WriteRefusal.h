#pragma once

namespace rivalkit {

// Why the system would not let a file be written, as far as it tells: what a player can
// do about a failed save depends on it.
enum class WriteRefusal {
  NoRight,       // the user may not write the file or add one to its folder
  ReadOnlyFile,  // the file, or the volume it is on, is marked read-only
  DiskFull,      // no space left, or the user's quota is used up
  Unknown,       // anything else: a missing folder, a folder in the file's place, ...
};

}  // namespace rivalkit
