#pragma once

#include <stdexcept>
#include <string>

#include "platform/WriteRefusal.h"

namespace rivalkit {

// Raised when a write into a profile file cannot be done. The text is
// "Unable to write to " followed by the path exactly as the caller passed it; the
// refusal says why, as far as the system told.
class ProfileWriteError : public std::runtime_error {
 public:
  explicit ProfileWriteError(const std::string& text, WriteRefusal refusal = WriteRefusal::Unknown)
      : std::runtime_error(text), refusal_(refusal) {}
  WriteRefusal Refusal() const { return refusal_; }

 private:
  WriteRefusal refusal_;
};

// The error for a write of the file at windowsPath.
inline ProfileWriteError UnableToWrite(std::string_view windowsPath,
                                       WriteRefusal refusal = WriteRefusal::Unknown) {
  return ProfileWriteError("Unable to write to " + std::string(windowsPath), refusal);
}

}  // namespace rivalkit
