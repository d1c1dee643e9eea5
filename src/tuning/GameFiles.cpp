#include "tuning/GameFiles.h"

#include "platform/GameFileWriter.h"
#include "platform/GamePath.h"
#include "platform/GamePlaces.h"

namespace rivalkit {

std::string EntitySection(int entityNumber) {
  return "entity" + std::to_string(entityNumber);
}

std::filesystem::path FolderTheGameReads(const std::filesystem::path& gameFolder) {
  for (std::string_view file : {kAiRacersPath, kRacetunePath}) {
    const GamePlaces places = GamePlacesOf(gameFolder, file);
    if (places.store && ReadPlaceOf(places) == *places.store) {
      return places.store->parent_path().parent_path();
    }
  }
  return gameFolder;
}

bool InterruptedSaveStands(const std::filesystem::path& gameFolder) {
  return InterruptedWriteStands(ResolveGamePath(gameFolder, kAiRacersPath)) ||
         InterruptedWriteStands(ResolveGamePath(gameFolder, kRacetunePath));
}

bool HoldsGameFiles(const std::filesystem::path& gameFolder) {
  return GameFileExists(gameFolder, kAiRacersPath) && GameFileExists(gameFolder, kRacetunePath);
}

}  // namespace rivalkit
