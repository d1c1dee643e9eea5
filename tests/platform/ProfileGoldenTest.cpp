#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ProfileFile.h"
#include "support/ScratchFolder.h"

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

const fs::path kGoldenDir = RIVALKIT_TEST_DATA_DIR "/platform/golden";

// A golden case is a folder: before.ini (the file before; none for a missing file),
// writes.txt (one write a line: section, key and value separated by tabs, in
// Windows-1252) and after.ini (the exact bytes after the writes and UpdateFile).
struct Write {
  std::string section, key, value;
};

std::vector<Write> ReadWrites(const fs::path& file) {
  std::vector<Write> writes;
  std::istringstream lines(ReadBytes(file));
  for (std::string line; std::getline(lines, line);) {
    const size_t first = line.find('\t');
    const size_t second = line.find('\t', first + 1);
    if (first == std::string::npos || second == std::string::npos) {
      ADD_FAILURE() << "malformed write line in " << file << ": " << line;
      continue;
    }
    writes.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1),
                      line.substr(second + 1)});
  }
  return writes;
}

class ProfileGoldenTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ProfileGoldenTest, WritesExactlyTheExpectedBytes) {
  const fs::path dir = kGoldenDir / GetParam();
  ASSERT_TRUE(fs::exists(dir / "writes.txt")) << dir;
  ASSERT_TRUE(fs::exists(dir / "after.ini")) << dir;
  const std::vector<Write> writes = ReadWrites(dir / "writes.txt");
  ASSERT_FALSE(writes.empty());

  ScratchFolder scratch;
  fs::create_directory("AI");
  if (fs::exists(dir / "before.ini")) WriteBytes("AI/test.ini", ReadBytes(dir / "before.ini"));
  {
    ProfileFile file(WorkingFolder(), ".\\AI\\test.ini");
    for (const Write& w : writes) file.WriteString(w.section, w.key, w.value);
    file.UpdateFile();
  }
  EXPECT_EQ(ReadBytes("AI/test.ini"), ReadBytes(dir / "after.ini"));

  // What was written reads back, from a fresh object over the new file.
  ProfileFile reread(WorkingFolder(), ".\\AI\\test.ini");
  for (const Write& w : writes) {
    std::string last;
    for (const Write& other : writes) {
      auto same = [](std::string a, std::string b) {
        for (auto* s : {&a, &b}) {
          for (char& c : *s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
          s->erase(0, s->find_first_not_of(' '));
          s->erase(s->find_last_not_of(' ') + 1);
        }
        return a == b;
      };
      if (same(other.section, w.section) && same(other.key, w.key)) last = other.value;
    }
    const bool quoted = last.size() >= 2 && last.front() == last.back() &&
                        (last.front() == '"' || last.front() == '\'');
    const std::string expected = quoted ? last.substr(1, last.size() - 2) : last;
    // A section hidden behind a mark on line 1 is written anew and then found.
    EXPECT_EQ(reread.ReadString(w.section, w.key, "<none>"), expected) << w.section << "/" << w.key;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Golden, ProfileGoldenTest,
    ::testing::Values("crlf-existing-key", "lf-new-key", "comments-and-blank-lines",
                      "key-spacing-and-case", "quoted-values", "missing-final-break-existing-key",
                      "missing-final-break-new-key", "missing-final-break-new-section",
                      "header-only-at-end", "new-key-after-header", "new-sections", "empty-file",
                      "missing-file", "utf8-mark", "utf8-mark-both-places", "utf16le",
                      "utf16le-empty", "duplicate-section", "duplicate-key", "mixed-line-ends",
                      "cr-only", "other-bytes-kept", "rewrite-same-key", "late-sections",
                      "lone-cr-then-blank-line", "lone-cr-then-blank-line-two-keys"),
    [](const ::testing::TestParamInfo<const char*>& testCase) {
      std::string name = testCase.param;
      for (char& c : name) {
        if (c == '-') c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace rivalkit
