// A save killed between writing its new file and renaming it leaves that file behind.
// The next save removes such files, but never one a live saver is still writing, in this
// process or another, whatever process ids say.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ProfileFile.h"
#include "platform/ReplaceFile.h"
#include "platform/SaveTempName.h"
#include "platform/SystemFile.h"
#include "support/ScratchFolder.h"

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::FolderEntries;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// As if it had been written that long ago.
void Age(const fs::path& path, std::chrono::seconds age) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

struct NameCase {
  const char* name;
  const char* entry;
  bool isSaveFile;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.name;
}

class SaveTempNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SaveTempNameTest, KnowsTheSaveFilesOfAFile) {
  EXPECT_EQ(IsSaveTempName("AI/test.ini", GetParam().entry), GetParam().isSaveFile);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SaveTempNameTest,
    ::testing::Values(NameCase{"Current", ".test.ini.rivalkit-0123456789abcdef", true},
                      NameCase{"NumbersAndDashes", ".test.ini.rivalkit-4242-123456-0", false},
                      NameCase{"AnotherFile", ".racetune.ini.rivalkit-0123456789abcdef", false},
                      NameCase{"OtherCase", ".TEST.ini.rivalkit-0123456789abcdef", false},
                      NameCase{"NoLeadingDot", "test.ini.rivalkit-0123456789abcdef", false},
                      NameCase{"CapitalDigits", ".test.ini.rivalkit-0123456789ABCDEF", false},
                      NameCase{"FifteenDigits", ".test.ini.rivalkit-0123456789abcde", false},
                      NameCase{"MoreAfter", ".test.ini.rivalkit-0123456789abcdef.bak", false},
                      NameCase{"Windows", "rf1A2B.tmp", false},
                      NameCase{"OtherProgram", ".test.ini.other-0123456789abcdef", false}),
    [](const ::testing::TestParamInfo<NameCase>& testCase) { return testCase.param.name; });

// A folder entry has at most 255 units (bytes here, UTF-16 units on Windows); a save of
// a file with a long name must still find a name, cut between characters, and know it
// again.
TEST(SaveTempNameTest, StaysWithinTheNameLimitForAnyName) {
  std::u8string longNonAscii;
  while (longNonAscii.size() < 250) longNonAscii += u8"\u00e4\u20ac\U0001F3CE";  // "ä€🏎"
  const fs::path names[] = {"test.ini", std::string(255, 'a'), longNonAscii};
  for (const fs::path& name : names) {
    const fs::path temp = SaveTempName(fs::path("AI") / name, 0xfedcba9876543210);
    const auto& units = temp.native();
    EXPECT_LE(units.size(), 255u);
    const std::string text = temp.string();
    EXPECT_TRUE(text.ends_with(".rivalkit-fedcba9876543210")) << text;
    EXPECT_TRUE(IsSaveTempName(fs::path("AI") / name, temp));
    // The unit before the mark ends a character.
    using Unit = fs::path::value_type;
    const uint32_t last = static_cast<std::make_unsigned_t<Unit>>(units[units.size() - 27]);
    if constexpr (sizeof(units[0]) == 1) {
      const std::u8string shortened = temp.u8string();
      EXPECT_TRUE(last < 0x80 || (shortened.size() > 27 && last >= 0x80 && last < 0xC0));
      // Cut at a character's end: the name still reads as UTF-8 throughout.
      EXPECT_TRUE(fs::path(shortened).u8string() == shortened);
    } else {
      EXPECT_FALSE(last >= 0xD800 && last <= 0xDBFF) << "a surrogate pair was cut";
    }
  }
}

TEST(SaveTempNameTest, NumbersDiffer) {
  std::vector<uint64_t> numbers;
  for (int i = 0; i < 1000; ++i) numbers.push_back(NewSaveTempNumber());
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
}

TEST(ReplaceFileTest, ReplacesAFileWithTheLongestName) {
  ScratchFolder scratch;
  const fs::path path = fs::path("AI") / std::string(255, 'a');
  WriteBytes(path, "old");
  EXPECT_TRUE(ReplaceFileContents(path, "new"));
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(FolderEntries("AI").size(), 1u);
}

struct LeftoverCase {
  const char* name;
  std::chrono::seconds minAge;
  bool held;  // a live saver has it open
  bool removed;
};

void PrintTo(const LeftoverCase& c, std::ostream* os) {
  *os << c.name;
}

class SaveLeftoversTest : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(SaveLeftoversTest, RemovesOnlyAbandonedFilesOfTheAge) {
  const LeftoverCase& c = GetParam();
  ScratchFolder scratch;
  WriteBytes("AI/test.ini", "[s]\r\nk=1\r\n");
  const fs::path leftover = fs::path("AI") / SaveTempName("AI/test.ini", 42);
  // A live saver holds its file; a killed one left it behind, half written.
  system::PendingFile saver;
  if (c.held) {
    ASSERT_TRUE(saver.Create(leftover, true));
    ASSERT_TRUE(saver.Write("[s]\r\nk=half"));
  } else {
    WriteBytes(leftover, "[s]\r\nk=half");
  }

  EXPECT_EQ(RemoveLeftoversBeside("AI/test.ini", c.minAge), c.removed ? 1u : 0u);

  EXPECT_EQ(fs::exists(leftover), !c.removed);
  EXPECT_EQ(ReadBytes("AI/test.ini"), "[s]\r\nk=1\r\n");
}

// A save file never committed goes with its object, on every way out.
TEST(SaveFileTest, GoesUnlessCommitted) {
  ScratchFolder scratch;
  WriteBytes("AI/test.ini", "old");
  const fs::path temp = fs::path("AI") / SaveTempName("AI/test.ini", 7);
  {
    system::PendingFile dropped;
    ASSERT_TRUE(dropped.Create(temp, true));
    ASSERT_TRUE(dropped.Write("new"));
    EXPECT_TRUE(fs::exists(temp));
  }
  EXPECT_EQ(FolderEntries("AI"), std::vector<std::string>{"test.ini"});
  {
    system::PendingFile kept;
    ASSERT_TRUE(kept.Create(temp, true));
    ASSERT_TRUE(kept.Write("new"));
    ASSERT_TRUE(kept.CommitOver("AI/test.ini"));
  }
  EXPECT_EQ(FolderEntries("AI"), std::vector<std::string>{"test.ini"});
  EXPECT_EQ(ReadBytes("AI/test.ini"), "new");
}

INSTANTIATE_TEST_SUITE_P(Leftovers, SaveLeftoversTest,
                         ::testing::Values(LeftoverCase{"Abandoned", 0s, false, true},
                                           LeftoverCase{"Young", 60s, false, false},
                                           LeftoverCase{"HeldByALiveSaver", 0s, true, false}),
                         [](const ::testing::TestParamInfo<LeftoverCase>& testCase) {
                           return testCase.param.name;
                         });

// A save takes a file for abandoned once it has been left alone for a few minutes.
TEST(SaveLeftoversTest, TheNextSaveRemovesAFileLeftLongEnough) {
  struct Case {
    const char* name;
    std::chrono::seconds age;
    bool removed;
  };
  const Case cases[] = {{"OldEnough", kLeftoverAge + 1s, true},
                        {"LongAgo", 24h * 30, true},
                        {"Young", kLeftoverAge - 10s, false},
                        {"WrittenInTheFuture", -1h, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder scratch;
    WriteBytes("AI/test.ini", "[s]\r\nk=1\r\n");
    const fs::path leftover = fs::path("AI") / SaveTempName("AI/test.ini", 42);
    WriteBytes(leftover, "[s]\r\nk=half");
    Age(leftover, c.age);

    ProfileFile file(WorkingFolder(), ".\\AI\\test.ini");
    file.WriteString("s", "k", "2");
    file.UpdateFile();

    EXPECT_EQ(ReadBytes("AI/test.ini"), "[s]\r\nk=2\r\n");
    EXPECT_EQ(fs::exists(leftover), !c.removed);
    EXPECT_EQ(FolderEntries("AI").size(), c.removed ? 1u : 2u);
  }
}

TEST(SaveLeftoversTest, LeavesOtherFilesAndAFolderOfThatName) {
  ScratchFolder scratch;
  WriteBytes("AI/test.ini", "[s]\r\nk=1\r\n");
  WriteBytes("AI/kept.ini", "x");
  WriteBytes("AI/.racetune.ini.rivalkit-0123456789abcdef", "other file's");
  const fs::path folder = fs::path("AI") / SaveTempName("AI/test.ini", 7);
  fs::create_directory(folder);

  EXPECT_EQ(RemoveLeftoversBeside("AI/test.ini", 0s), 0u);

  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(FolderEntries("AI").size(), 4u);
}

}  // namespace
}  // namespace rivalkit
