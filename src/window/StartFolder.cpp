#include "window/StartFolder.h"

#include <system_error>

#include "tuning/GameFiles.h"
#include "tuning/GameOriginals.h"

namespace rivalkit::window {

namespace {

bool HoldsWhatIsNeeded(bool forRestore) {
  return InGameFolder() || (forRestore && GameOriginalsKept());
}

}  // namespace

bool EnterProgramFolderIfGame(const std::filesystem::path& programFolder, bool forRestore) {
  if (HoldsWhatIsNeeded(forRestore) || programFolder.empty()) return false;
  std::error_code error;
  const std::filesystem::path started = std::filesystem::current_path(error);
  if (error) return false;
  std::filesystem::current_path(programFolder, error);
  if (error) return false;
  if (HoldsWhatIsNeeded(forRestore)) return true;
  // Not there either: the design's box speaks of the folder it was started in.
  std::filesystem::current_path(started, error);
  return false;
}

}  // namespace rivalkit::window
