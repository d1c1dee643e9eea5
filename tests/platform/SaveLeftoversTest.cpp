#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ProfileFile.h"
#include "platform/ReplaceFile.h"
#include "platform/SaveLeftovers.h"
#include "support/ScratchFolder.h"

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// The id of a process that has ended and been reaped.
uint64_t EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return static_cast<uint64_t>(child);
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct EntryCase {
  const char* name;
  std::string entry;  // made in AI/ beside test.ini; "{ended}" and "{self}" stand for ids
  bool removed;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.name;
}

class SaveLeftoversTest : public ::testing::TestWithParam<EntryCase> {};

std::string WithIds(std::string text, uint64_t ended) {
  for (const auto& [mark, id] : {std::pair<std::string, uint64_t>{"{ended}", ended},
                                 {"{self}", CurrentProcessId()},
                                 {"{parent}", static_cast<uint64_t>(::getppid())}}) {
    for (size_t at; (at = text.find(mark)) != std::string::npos;) {
      text.replace(at, mark.size(), std::to_string(id));
    }
  }
  return text;
}

TEST_P(SaveLeftoversTest, TheNextSaveRemovesOnlyLeftoversOfEndedSaves) {
  const EntryCase& c = GetParam();
  ScratchFolder scratch;
  WriteBytes("AI/test.ini", "[s]\r\nk=1\r\n");
  const std::string entry = WithIds(c.entry, EndedProcessId());
  WriteBytes("AI/" + entry, "[s]\r\nk=half");

  ProfileFile file(".\\AI\\test.ini");
  file.WriteString("s", "k", "2");
  file.UpdateFile();

  EXPECT_EQ(ReadBytes("AI/test.ini"), "[s]\r\nk=2\r\n");
  std::vector<std::string> expected = {"test.ini"};
  if (!c.removed) expected.push_back(entry);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderEntries("AI"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SaveLeftoversTest,
    ::testing::Values(EntryCase{"EndedProcess", ".test.ini.rivalkit-{ended}-123456-0", true},
                      EntryCase{"ThisProcess", ".test.ini.rivalkit-{self}-123456-0", false},
                      EntryCase{"RunningProcess", ".test.ini.rivalkit-{parent}-123456-0", false},
                      EntryCase{"FirstProcess", ".test.ini.rivalkit-1-123456-0", false},
                      EntryCase{"AnotherFile", ".racetune.ini.rivalkit-{ended}-123456-0", false},
                      EntryCase{"OtherCase", ".TEST.ini.rivalkit-{ended}-123456-0", false},
                      EntryCase{"NoLeadingDot", "test.ini.rivalkit-{ended}-123456-0", false},
                      EntryCase{"MoreAfter", ".test.ini.rivalkit-{ended}-123456-0.bak", false},
                      EntryCase{"OneNumberAfterTheId", ".test.ini.rivalkit-{ended}-123456", false},
                      EntryCase{"ThreeNumbersAfterTheId", ".test.ini.rivalkit-{ended}-1-2-3",
                                false},
                      EntryCase{"NoId", ".test.ini.rivalkit--123456-0", false},
                      EntryCase{"IdZero", ".test.ini.rivalkit-0-123456-0", false},
                      EntryCase{"IdTooLarge", ".test.ini.rivalkit-99999999999999999999-1-0", false},
                      EntryCase{"SignedId", ".test.ini.rivalkit-+{ended}-123456-0", false},
                      EntryCase{"OtherProgram", ".test.ini.other-{ended}-123456-0", false}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST(SaveLeftoversTest, LeavesAFolderOrALinkOfThatName) {
  ScratchFolder scratch;
  WriteBytes("AI/test.ini", "[s]\r\nk=1\r\n");
  WriteBytes("AI/kept.ini", "x");
  const std::string ended = std::to_string(EndedProcessId());
  fs::create_directory("AI/.test.ini.rivalkit-" + ended + "-1-0");
  fs::create_symlink("kept.ini", "AI/.test.ini.rivalkit-" + ended + "-2-0");

  EXPECT_EQ(RemoveSaveLeftovers("AI/test.ini"), 0u);

  EXPECT_TRUE(fs::is_directory("AI/.test.ini.rivalkit-" + ended + "-1-0"));
  EXPECT_TRUE(fs::is_symlink("AI/.test.ini.rivalkit-" + ended + "-2-0"));
  EXPECT_EQ(ReadBytes("AI/kept.ini"), "x");
}

TEST(SaveLeftoversTest, TheNameASaveWritesIsKnownAsThisProcesssOwn) {
  ScratchFolder scratch;
  fs::create_directory("AI");
  std::vector<std::string> temps;
  const bool replaced = ReplaceFileContents("AI/test.ini", "[s]\r\n", [&](ReplaceStep step) {
    if (step == ReplaceStep::TempCreated) temps = FolderEntries("AI");
    return true;
  });

  ASSERT_TRUE(replaced);
  ASSERT_EQ(temps.size(), 1u);
  EXPECT_EQ(SaveTempOwner("AI/test.ini", temps[0]), CurrentProcessId()) << temps[0];
  EXPECT_EQ(SaveTempOwner("AI/other.ini", temps[0]), std::nullopt) << temps[0];
}

TEST(ProcessIsRunningTest, TellsRunningFromEndedProcesses) {
  EXPECT_TRUE(ProcessIsRunning(CurrentProcessId()));
  EXPECT_TRUE(ProcessIsRunning(static_cast<uint64_t>(::getppid())));
  EXPECT_FALSE(ProcessIsRunning(EndedProcessId()));
}

}  // namespace
}  // namespace rivalkit
