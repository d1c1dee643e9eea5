#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace rivalkit::testing {

// The player's data folder ($XDG_STATE_HOME) moved to folder for the object's life, so
// that what Rivalkit puts there stays in a test's own folder. Linux only: on Windows it
// is the Wine prefix's own.
class PlayerHome {
 public:
  explicit PlayerHome(const std::filesystem::path& folder) {
    if (const char* previous = std::getenv("XDG_STATE_HOME")) previous_ = previous;
    std::filesystem::create_directories(folder);
    ::setenv("XDG_STATE_HOME", std::filesystem::absolute(folder).c_str(), 1);
  }
  ~PlayerHome() {
    if (previous_) {
      ::setenv("XDG_STATE_HOME", previous_->c_str(), 1);
    } else {
      ::unsetenv("XDG_STATE_HOME");
    }
  }
  PlayerHome(const PlayerHome&) = delete;
  PlayerHome& operator=(const PlayerHome&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace rivalkit::testing
