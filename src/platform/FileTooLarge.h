#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/ReplaceFile.h"

namespace rivalkit {

// Raised when a file is larger than Rivalkit reads (see kMaxGameFileBytes), before any of
// it is in memory: the file as the caller spelled it (".\AI\AIRacers.ini") and the size
// found. Nothing was read or written.
class FileTooLarge : public std::runtime_error {
 public:
  FileTooLarge(std::string_view windowsPath, uintmax_t size)
      : std::runtime_error(std::string(windowsPath) + " is " + SizeText(size) +
                           ", larger than a game file can be (" + SizeText(kMaxGameFileBytes) +
                           " at most)"),
        path_(windowsPath),
        size_(size) {}

  const std::string& Path() const { return path_; }
  uintmax_t Size() const { return size_; }

 private:
  std::string path_;
  uintmax_t size_;
};

}  // namespace rivalkit
