#include "platform/GamePlaces.h"

#include "platform/GameFileLink.h"
#include "platform/GamePath.h"
#include "platform/ReplaceFile.h"
#include "platform/SystemFile.h"
#include "platform/VirtualStore.h"
#include "platform/Windows1252.h"

namespace rivalkit {

#ifdef _WIN32
// Windows takes the program's paths as they are written; the bytes are Windows-1252,
// handed to the wide functions so that no other code page changes them. The store mirrors
// the path as the game names it.
GamePlaces GamePlacesOf(const std::filesystem::path& gameFolder, std::string_view windowsPath) {
  const std::u16string text = Windows1252ToUtf16(windowsPath);
  const std::filesystem::path named =
      (gameFolder / std::wstring(text.begin(), text.end())).lexically_normal();
  GamePlaces places{WithGameFolderLinkFollowed(gameFolder, named), std::nullopt};
  const VirtualStoreRule& rule = CurrentVirtualStoreRule();
  if (!rule.active) return places;
  if (std::optional<std::wstring> store = VirtualStorePlace(named.native(), rule)) {
    places.store = std::filesystem::path(*store);
  }
  return places;
}
#else
// Nothing is virtualized here, not even under Wine.
GamePlaces GamePlacesOf(const std::filesystem::path& gameFolder, std::string_view windowsPath) {
  return {ResolveGamePath(gameFolder, windowsPath), std::nullopt};
}
#endif

std::filesystem::path ReadPlaceOf(const GamePlaces& places) {
  std::error_code ec;
  const bool copyInStore =
      places.store && std::filesystem::exists(std::filesystem::symlink_status(*places.store, ec));
  return PlaceToRead({places.store.has_value(), copyInStore, std::nullopt}) == FilePlace::Store
             ? *places.store
             : places.gameFolder;
}

WritePlace WritePlaceOf(const GamePlaces& places) {
  const std::filesystem::path read = ReadPlaceOf(places);
  const bool copyInStore = places.store && read == *places.store;
  // The link rule again, on the link the write now follows: another program may have put
  // one in the file's place since the file was read.
  const GameFileLink link = GameFileLinkOf(read);
  WritePlace place{link.isLink ? link.leadsTo : read, std::nullopt};
  place.refusal = link.followed ? ReplaceRefusal(place.path) : WriteRefusal::Unknown;
  // A file in a folder yet to be made: denied when the folder would be.
  std::error_code ec;
  const std::filesystem::path folder = place.path.parent_path();
  if (place.refusal && !folder.empty() && !std::filesystem::exists(folder, ec) &&
      ReplaceRefusal(folder) == WriteRefusal::NoRight) {
    place.refusal = WriteRefusal::NoRight;
  }
  if (place.refusal == WriteRefusal::NoRight && MayWriteInPlace(place.path)) {
    place.refusal.reset();
    place.inPlace = true;
  }
  if (!copyInStore &&
      PlaceToWrite({places.store.has_value(), false, place.refusal}) == FilePlace::Store) {
    // Denied in the game folder: a new copy in the store, which the game reads from then on.
    system::MakeFolders(places.store->parent_path());
    place.path = *places.store;
    place.refusal = ReplaceRefusal(place.path);
  }
  return place;
}

}  // namespace rivalkit
