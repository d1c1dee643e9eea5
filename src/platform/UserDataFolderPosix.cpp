#include <cstdlib>

#include "platform/UserDataFolder.h"

namespace rivalkit {

std::filesystem::path UserDataFolder() {
  // A relative XDG_STATE_HOME is not to be used: only an absolute path counts.
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && *state == '/') return std::filesystem::path(state) / "rivalkit";
  return DefaultUserDataFolder();
}

std::filesystem::path DefaultUserDataFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::filesystem::path(home) / ".local" / "state" / "rivalkit";
  return {};
}

}  // namespace rivalkit
