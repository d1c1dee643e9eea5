#include "tuning/GameFiles.h"

#include "platform/GamePath.h"

namespace rivalkit {

std::string EntitySection(int entityNumber) {
  return "entity" + std::to_string(entityNumber);
}

bool InGameFolder() {
  return GameFileExists(kAiRacersPath) && GameFileExists(kRacetunePath);
}

}  // namespace rivalkit
