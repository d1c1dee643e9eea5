#include "tuning/TuningFile.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/GamePlaces.h"
#include "platform/ReplaceFile.h"
#include "tuning/GameFiles.h"
#include "tuning/KeptSet.h"
#include "tuning/Tuning.h"

namespace rivalkit {

TuningFileRead ReadTuningFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    return {std::nullopt, TuningFileRead::Problem::NotAFile};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, TuningFileRead::Problem::Unreadable};
  std::string bytes(kMaxTuningBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return {std::nullopt, TuningFileRead::Problem::Unreadable};
  bytes.resize(static_cast<size_t>(in.gcount()));
  return {std::move(bytes), TuningFileRead::Problem::None};
}

namespace {

bool SameOrInside(const std::filesystem::path& target, const std::filesystem::path& place) {
  std::error_code ec;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(place, ec);
  if (ec) return false;
  std::error_code same;
  if (std::filesystem::equivalent(target, resolved, same)) return true;
  const auto [placeEnd, targetAt] =
      std::mismatch(resolved.begin(), resolved.end(), target.begin(), target.end());
  return placeEnd == resolved.end();
}

// Whether path is one of the game's files or lies in the kept set's folder, in the game
// folder or, where Windows virtualizes the game's writes, in the player's VirtualStore.
bool IsTheGames(const std::filesystem::path& gameFolder, const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
  if (ec) return true;
  for (std::string_view game : {kAiRacersPath, kRacetunePath, kKeptSetFolderPath}) {
    const GamePlaces places = GamePlacesOf(gameFolder, game);
    if (SameOrInside(target, places.gameFolder)) return true;
    if (places.store && SameOrInside(target, *places.store)) return true;
  }
  return false;
}

}  // namespace

bool WriteTuningFile(const std::filesystem::path& gameFolder, const std::filesystem::path& named,
                     std::string_view text) {
  const std::filesystem::path path = WithFolderLinksFollowed(named);
  if (IsTheGames(gameFolder, path)) return false;
  std::error_code ec;
  // A folder, or anything else that is no file or link, is not the player's tuning.
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
      !std::filesystem::is_symlink(status)) {
    return false;
  }
  return ReplaceFileContents(path, text).done;
}

}  // namespace rivalkit
