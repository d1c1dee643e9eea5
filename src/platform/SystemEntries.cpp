#include <system_error>
#include <vector>

#include "platform/SystemFile.h"
#include "platform/WritingSteps.h"

// The removals and folders writing needs beyond a file's own steps, each counted as a
// step of writing.
namespace rivalkit::system {

namespace fs = std::filesystem;

void RemoveTree(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(folder, ec))) {
    RemoveEntry(folder);
    return;
  }
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    entries.push_back(it->path());
  }
  for (const fs::path& entry : entries) RemoveTree(entry);
  RemoveEntry(folder);
}

void MakeFolders(const fs::path& folder) {
  std::error_code ec;
  if (folder.empty() || fs::exists(fs::symlink_status(folder, ec))) return;
  MakeFolders(folder.parent_path());
  // Durable before anything in it is relied on: a power cut must not take the folder,
  // and with it what a later step made durable inside it.
  if (MakeFolder(folder)) FlushFolder(FolderOf(folder));
}

}  // namespace rivalkit::system
