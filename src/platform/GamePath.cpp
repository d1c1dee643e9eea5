#include "GamePath.h"

// Placeholder until the path resolution lands.
namespace rivalkit {
std::filesystem::path ResolveGamePath(std::string_view windowsPath) {
  return std::filesystem::path(std::string(windowsPath));
}
bool GameFileExists(std::string_view windowsPath) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(ResolveGamePath(windowsPath), ec));
}
}  // namespace rivalkit
