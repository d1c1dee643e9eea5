#include <system_error>
#include <vector>

#include "platform/SystemFile.h"

// The removals and folders writing needs beyond a file's own steps, each counted as a
// step of writing.
namespace rivalkit::system {

namespace fs = std::filesystem;

void RemoveTree(const fs::path& folder) {
  if (KindOf(folder) != EntryKind::Folder) {
    RemoveEntry(folder);
    return;
  }
  for (const fs::path& entry : EntriesIn(folder)) RemoveTree(entry);
  RemoveEntry(folder);
}

void MakeFolders(const fs::path& folder) {
  if (folder.empty() || KindOf(folder) != EntryKind::None) return;
  MakeFolders(folder.parent_path());
  // Durable before anything in it is relied on: a power cut must not take the folder,
  // and with it what a later step made durable inside it.
  if (MakeFolder(folder)) FlushFolder(FolderOf(folder));
}

}  // namespace rivalkit::system
