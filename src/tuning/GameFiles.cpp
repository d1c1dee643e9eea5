#include "tuning/GameFiles.h"

#include "platform/GamePath.h"

namespace rivalkit {

std::string EntitySection(int entityNumber) {
  return "entity" + std::to_string(entityNumber);
}

bool HoldsGameFiles(const std::filesystem::path& gameFolder) {
  return GameFileExists(gameFolder, kAiRacersPath) && GameFileExists(gameFolder, kRacetunePath);
}

}  // namespace rivalkit
