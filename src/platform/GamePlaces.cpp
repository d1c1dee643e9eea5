#include "platform/GamePath.h"
#include "platform/VirtualStore.h"

namespace rivalkit {

std::filesystem::path PlaceToReadOf(const GamePlaces& places) {
  std::error_code ec;
  const bool copyInStore =
      places.store && std::filesystem::exists(std::filesystem::symlink_status(*places.store, ec));
  return PlaceToRead({places.store.has_value(), copyInStore, std::nullopt}) == FilePlace::Store
             ? *places.store
             : places.gameFolder;
}

}  // namespace rivalkit
