#include "window/StartFolder.h"

#include "tuning/GameFiles.h"
#include "tuning/GameOriginals.h"

namespace rivalkit::window {

namespace {

bool HoldsWhatIsNeeded(const std::filesystem::path& folder, bool forRestore) {
  return HoldsGameFiles(folder) || (forRestore && GameOriginalsKept(folder));
}

}  // namespace

std::filesystem::path GameFolderToOpen(const std::filesystem::path& startedIn,
                                       const std::filesystem::path& programFolder,
                                       bool forRestore) {
  if (HoldsWhatIsNeeded(startedIn, forRestore) || programFolder.empty()) return startedIn;
  // Not there either: the design's box speaks of the folder it was started in.
  return HoldsWhatIsNeeded(programFolder, forRestore) ? programFolder : startedIn;
}

}  // namespace rivalkit::window
