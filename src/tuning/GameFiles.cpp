#include "tuning/GameFiles.h"

namespace rivalkit {

std::string EntitySection(int entityNumber) {
  return "entity" + std::to_string(entityNumber);
}

}  // namespace rivalkit
