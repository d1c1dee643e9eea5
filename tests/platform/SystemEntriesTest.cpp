// What an entry is and what a folder holds, as the writer and the kept set look at them:
// never through a link.
#ifdef _WIN32
#include <windows.h>
#endif
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/SystemFile.h"
#include "support/GameFolder.h"
#include "support/ScratchFolder.h"
#include "support/TestDisk.h"

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;
using testing::WriteBytes;

// A link at name: a symbolic link on Linux; on Windows the system's rule marks the entry a
// symbolic link's reparse point, as Windows shows one and Wine, which shows a Unix link as
// the entry it leads to, does not.
class LinkAt {
 public:
  explicit LinkAt(const fs::path& name, const fs::path& target) {
#ifdef _WIN32
    fs::create_directories(target);
    fs::create_directory(name);
    const std::wstring marked = name.filename().wstring();
    testing::TestDisk().reparseTags = [marked](const std::wstring& path) -> unsigned long {
      return fs::path(path).filename() == marked ? IO_REPARSE_TAG_SYMLINK : 0;
    };
#else
    fs::create_directories(target);
    fs::create_directory_symlink(fs::absolute(target), name);
#endif
  }
#ifdef _WIN32
  ~LinkAt() {
    testing::TestDisk().reparseTags = nullptr;
  }
#endif
  LinkAt(const LinkAt&) = delete;
  LinkAt& operator=(const LinkAt&) = delete;
};

TEST(SystemEntriesTest, TellsWhatAnEntryIsWithoutFollowingIt) {
  ScratchFolder folder;
  WriteBytes("AI/AIRacers.ini", "x");
  const LinkAt link("AI/linked", "elsewhere");
  WriteBytes("elsewhere/AIRacers.ini", "y");
  struct Row {
    const char* path;
    EntryKind kind;
  };
  const Row rows[] = {{"AI/AIRacers.ini", EntryKind::File},
                      {"AI", EntryKind::Folder},
                      {"AI/missing.ini", EntryKind::None},
                      {"missing/AIRacers.ini", EntryKind::None},
                      {"AI/linked", EntryKind::Link}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(KindOf(fs::absolute(row.path)), row.kind);
  }
#ifndef _WIN32
  // An entry reached through a link on the way is reached only through it.
  EXPECT_EQ(KindOf(fs::absolute("AI/linked/AIRacers.ini")), EntryKind::Link);
#endif
}

TEST(SystemEntriesTest, ListsAFoldersEntriesButNoLinkedFolders) {
  ScratchFolder folder;
  WriteBytes("AI/AIRacers.ini", "x");
  WriteBytes("AI/Before Rivalkit/AIRacers.ini", "y");
  const LinkAt link("linked", "elsewhere");
  WriteBytes("elsewhere/racetune.ini", "z");
  std::vector<fs::path> names;
  for (const fs::path& entry : EntriesIn(fs::absolute("AI"))) {
    EXPECT_EQ(entry.parent_path(), fs::absolute("AI"));
    names.push_back(entry.filename());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<fs::path>{"AIRacers.ini", "Before Rivalkit"}));
  EXPECT_TRUE(EntriesIn(fs::absolute("linked")).empty());
  EXPECT_TRUE(EntriesIn(fs::absolute("AI/AIRacers.ini")).empty());
  EXPECT_TRUE(EntriesIn(fs::absolute("missing")).empty());
}

}  // namespace
}  // namespace rivalkit
