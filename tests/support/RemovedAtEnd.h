#pragma once

#include <filesystem>
#include <system_error>
#include <utility>

namespace rivalkit::testing {

// Removes a file or a folder with all it holds when the test ends: the player's data folder
// is shared by every test under Wine, whose prefix is the same for all of them.
class RemovedAtEnd {
 public:
  explicit RemovedAtEnd(std::filesystem::path path) : path_(std::move(path)) {}
  ~RemovedAtEnd() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  RemovedAtEnd(const RemovedAtEnd&) = delete;
  RemovedAtEnd& operator=(const RemovedAtEnd&) = delete;

 private:
  std::filesystem::path path_;
};

}  // namespace rivalkit::testing
