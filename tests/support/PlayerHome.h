#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace rivalkit::testing {

// The player's home ($HOME) moved to folder for the object's life, and no XDG_STATE_HOME,
// so that the player's data folder, the one in force and the default one alike, is
// folder/.local/state/rivalkit and what Rivalkit puts there stays in a test's own folder.
// Linux only: on Windows it is the Wine prefix's own.
class PlayerHome {
 public:
  explicit PlayerHome(const std::filesystem::path& folder)
      : home_(Get("HOME")), state_(Get("XDG_STATE_HOME")) {
    std::filesystem::create_directories(folder);
    ::setenv("HOME", std::filesystem::absolute(folder).c_str(), 1);
    ::unsetenv("XDG_STATE_HOME");
  }
  ~PlayerHome() {
    Put("HOME", home_);
    Put("XDG_STATE_HOME", state_);
  }
  PlayerHome(const PlayerHome&) = delete;
  PlayerHome& operator=(const PlayerHome&) = delete;

 private:
  static std::optional<std::string> Get(const char* name) {
    if (const char* value = std::getenv(name)) return std::string(value);
    return std::nullopt;
  }
  static void Put(const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }

  std::optional<std::string> home_;
  std::optional<std::string> state_;
};

}  // namespace rivalkit::testing
