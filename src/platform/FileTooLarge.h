#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ReplaceFile.h"

namespace rivalkit {

// Raised when a file is larger than Rivalkit reads (see kMaxGameFileBytes), before any of
// it is in memory: the file as the caller spelled it (".\AI\AIRacers.ini") and the size
// found. Nothing was read or written.
class FileTooLarge : public std::runtime_error {
 public:
  FileTooLarge(std::string_view windowsPath, uintmax_t size, std::filesystem::path place = {})
      : std::runtime_error(std::string(windowsPath) + " is " + SizeText(size) +
                           ", larger than a game file can be (" + SizeText(kMaxGameFileBytes) +
                           " at most)"),
        path_(windowsPath),
        place_(std::move(place)),
        size_(size) {}

  const std::string& Path() const { return path_; }
  // Where the file is; empty when only its game path is known.
  const std::filesystem::path& Place() const { return place_; }
  uintmax_t Size() const { return size_; }

 private:
  std::string path_;
  std::filesystem::path place_;
  uintmax_t size_;
};

}  // namespace rivalkit
