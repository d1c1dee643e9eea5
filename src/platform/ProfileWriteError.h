#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/WriteRefusal.h"

namespace rivalkit {

// Raised when a write into a profile file cannot be done. The text is
// "Unable to write to " followed by the path exactly as the caller passed it; the
// refusal says why, as far as the system told, and where: the file's full path on this
// system, for the texts that tell the player what to do there (empty when not known).
class ProfileWriteError : public std::runtime_error {
 public:
  explicit ProfileWriteError(const std::string& text, WriteRefusal refusal = WriteRefusal::Unknown,
                             std::filesystem::path where = {})
      : std::runtime_error(text), refusal_(refusal), where_(std::move(where)) {}
  WriteRefusal Refusal() const { return refusal_; }
  const std::filesystem::path& Where() const { return where_; }

 private:
  WriteRefusal refusal_;
  std::filesystem::path where_;
};

// The error for a write of the file at windowsPath, whose full path is where.
inline ProfileWriteError UnableToWrite(std::string_view windowsPath,
                                       WriteRefusal refusal = WriteRefusal::Unknown,
                                       std::filesystem::path where = {}) {
  return ProfileWriteError("Unable to write to " + std::string(windowsPath), refusal,
                           std::move(where));
}

}  // namespace rivalkit
