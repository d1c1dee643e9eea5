#include <cstdlib>

#include "platform/UserDataFolder.h"

namespace rivalkit {

std::filesystem::path UserDataFolder() {
  // A relative XDG path is to be ignored, as the base directory specification says.
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && *state == '/') return std::filesystem::path(state) / "rivalkit";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::filesystem::path(home) / ".local" / "state" / "rivalkit";
  return {};
}

}  // namespace rivalkit
