#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/SystemFile.h"
#include "platform/Windows1252.h"

namespace rivalkit {

// Raised when a game file is there but cannot be read (no right, held by another program,
// an error of the system), before anything is written: the file as the
// caller spelled it (".\AI\AIRacers.ini"), where it is, and what the read found. Nothing
// that stands for its values is invented, and nothing is written over it.
class UnreadableGameFile : public std::runtime_error {
 public:
  UnreadableGameFile(std::string_view windowsPath, const std::filesystem::path& place,
                     ReadOutcome read)
      : std::runtime_error(PathText(place) + " cannot be read"),
        path_(windowsPath),
        place_(place),
        read_(read) {}

  const std::string& Path() const { return path_; }
  const std::filesystem::path& Place() const { return place_; }
  ReadOutcome Read() const { return read_; }

 private:
  std::string path_;
  std::filesystem::path place_;
  ReadOutcome read_;
};

}  // namespace rivalkit
