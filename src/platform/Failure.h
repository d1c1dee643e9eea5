#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/SystemFile.h"
#include "platform/WriteRefusal.h"

namespace rivalkit {

// Why reading or writing a file failed, as a value carried from where it happened to the
// words the player reads: what failed (kind, and the program's own text), where (the file
// as the program names it, and its full path on this system), and why, which tells the
// player what to do.
struct Failure {
  enum class Kind : uint8_t {
    WriteRefused,  // a file or a kept copy could not be written; refusal says why
    TooLarge,      // a file larger than Rivalkit reads; size says how large
    Link,          // a game file behind a link the rule refuses; leadsTo says where to
    Unreadable,    // a game file that is there but cannot be read; read says why
    OutOfMemory,   // memory ran out
    Other,         // anything else: only its text
  };
  Kind kind = Kind::Other;
  // "Unable to write to .\AI\racetune.ini", or the text of what else ended the step.
  std::string text;
  std::string file;             // ".\AI\AIRacers.ini", when known
  std::filesystem::path place;  // the file's full path, when known
  WriteRefusal refusal = WriteRefusal::Unknown;
  uintmax_t size = 0;
  std::filesystem::path leadsTo;
  ReadOutcome read = ReadOutcome::Read;

  // Whether the failure leaves the game folder unusable: a game file too large to read,
  // behind a link the rule refuses, or unreadable. Nothing may then be written there.
  bool RefusesTheGameFolder() const {
    return kind == Kind::TooLarge || kind == Kind::Link || kind == Kind::Unreadable;
  }
};

class ProfileWriteError;

// The failure of a write refused.
Failure FailureOf(const ProfileWriteError& error);

// The failure the exception being handled stands for. Call it only in a catch block: the
// passes raise their failures, and the step that catches one carries it on as this value.
Failure CurrentFailure();

}  // namespace rivalkit
