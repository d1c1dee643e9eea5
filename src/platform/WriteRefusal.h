#pragma once

namespace rivalkit {

// Why the system would not let a file be written, as far as it tells: what a player can
// do about a failed save depends on it.
enum class WriteRefusal {
  NoRight,               // the user may not write the file or add one to its folder
  ReadOnlyFile,          // the file is marked read-only
  ReadOnlyVolume,        // the file system, mount or medium it is on takes no writes
  DiskFull,              // no space left, or the user's quota is used up
  HeldByAnotherProgram,  // another program holds the file open and shuts writers out
  KeptSetPlaceTaken,     // something other than a folder stands where the kept copies go
  TooLarge,              // the file would grow past what Rivalkit reads (kMaxGameFileBytes)
  Unknown,               // anything else: a missing folder, a folder in the file's place, ...
};

// What a write, or a step of one, did: done, or why not, as the system said where the step
// failed; nameTaken tells a failure because the name asked for was taken.
struct WriteResult {
  bool done = true;
  WriteRefusal refusal = WriteRefusal::Unknown;
  bool nameTaken = false;

  explicit operator bool() const { return done; }
  static WriteResult Done() { return {}; }
  static WriteResult Failed(WriteRefusal refusal, bool nameTaken = false) {
    return {false, refusal, nameTaken};
  }
};

}  // namespace rivalkit
