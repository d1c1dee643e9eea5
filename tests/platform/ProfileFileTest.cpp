#include <gtest/gtest.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileTooLarge.h"
#include "platform/GameFileLink.h"
#include "platform/ProfileFile.h"
#include "platform/ReplaceFile.h"
#include "support/GameFolder.h"
#include "support/GrownFile.h"
#include "support/ScratchFolder.h"

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using testing::FolderEntries;
using testing::kOriginal;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

#ifdef _WIN32
// Windows keeps attributes where POSIX keeps permission bits.
unsigned ModeOf(const fs::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES) << path;
  return attributes;
}
#else
mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}
#endif

// A pass over a file that cannot be written: the error comes at the first write that
// cannot be done, with the path as passed, and nothing on disk changes.
struct FailureCase {
  const char* name;
  const char* path;                                // as the program passes it
  std::function<void()> prepare;                   // builds the folder
  std::vector<std::array<std::string, 3>> writes;  // section, key, value
  size_t failingWrite;                             // index of the write that throws
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class ProfileFailureTest : public ::testing::TestWithParam<FailureCase> {};

std::string Snapshot(const fs::path& root) {
  std::string all;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    all += it->path().string() + "|";
    if (it->is_regular_file() && !it->is_symlink()) all += ReadBytes(it->path());
    all += "|";
    all += std::to_string(ModeOf(it->path())) + "\n";
  }
  return all;
}

TEST_P(ProfileFailureTest, RaisesAtTheWriteAndKeepsEverything) {
  const FailureCase& c = GetParam();
  ScratchFolder folder;
  c.prepare();
  const std::string before = Snapshot(".");

  size_t done = 0;
  try {
    ProfileFile file(WorkingFolder(), c.path);
    for (const auto& [section, key, value] : c.writes) {
      file.WriteString(section, key, value);
      ++done;
    }
    file.UpdateFile();
    ADD_FAILURE() << "no error";
  } catch (const ProfileWriteError& error) {
    EXPECT_EQ(std::string(error.what()), std::string("Unable to write to ") + c.path);
  }
  EXPECT_EQ(done, c.failingWrite);
  EXPECT_EQ(Snapshot("."), before);
}

// Without write bits: on Windows the read-only attribute.
void ReadOnlyFile(unsigned mode) {
  WriteBytes("AI/AIRacers.ini", kOriginal);
  fs::permissions("AI/AIRacers.ini", static_cast<fs::perms>(mode));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileFailureTest,
    ::testing::Values(
        FailureCase{
            "MissingFolder", ".\\AI\\AIRacers.ini", [] {}, {{"entity2", "attitude", "timid"}}, 0},
        FailureCase{"ReadOnlyFile",
                    ".\\AI\\AIRacers.ini",
                    [] { ReadOnlyFile(0444); },
                    {{"entity2", "attitude", "timid"}},
                    0},
        FailureCase{"NoWriteBitEvenForRoot",
                    ".\\AI\\AIRacers.ini",
                    [] { ReadOnlyFile(0500); },
                    {{"entity2", "attitude", "timid"}},
                    0},
        FailureCase{"FolderInPlaceOfFile",
                    ".\\AI\\AIRacers.ini",
                    [] { fs::create_directories("AI/AIRacers.ini"); },
                    {{"entity2", "attitude", "timid"}},
                    0},
        FailureCase{"FileInPlaceOfFolder",
                    ".\\AI\\AIRacers.ini",
                    [] { WriteBytes("AI", kOriginal); },
                    {{"entity2", "attitude", "timid"}},
                    0},
        FailureCase{"CrLfInValue",
                    ".\\AI\\AIRacers.ini",
                    [] { WriteBytes("AI/AIRacers.ini", kOriginal); },
                    {{"entity2", "attitude", "timid"}, {"entity13", "speed", "1\r\n[x]"}},
                    1},
        FailureCase{"LfInKey",
                    ".\\AI\\AIRacers.ini",
                    [] { WriteBytes("AI/AIRacers.ini", kOriginal); },
                    {{"entity2", "attitude", "timid"}, {"entity13", "sp\need", "1"}},
                    1},
        FailureCase{"CrInSection",
                    ".\\AI\\AIRacers.ini",
                    [] { WriteBytes("AI/AIRacers.ini", kOriginal); },
                    {{"entity2", "attitude", "timid"}, {"entity\r13", "speed", "1"}},
                    1},
        FailureCase{"KeyThatReadsAsAHeader",
                    ".\\AI\\AIRacers.ini",
                    [] { WriteBytes("AI/AIRacers.ini", kOriginal); },
                    {{"entity2", "attitude", "timid"}, {"entity13", "\t[x]", "1"}},
                    1},
        FailureCase{
            "NulInValue",
            ".\\AI\\AIRacers.ini",
            [] { WriteBytes("AI/AIRacers.ini", kOriginal); },
            {{"entity2", "attitude", "timid"}, {"entity13", "speed", std::string("1\0", 2)}},
            1}),
    [](const ::testing::TestParamInfo<FailureCase>& testCase) {
      return std::string(testCase.param.name);
    });

TEST(ProfileFileTest, OpensNothingUntilTheFirstRead) {
  ScratchFolder folder;
  ProfileFile file(WorkingFolder(), ".\\AI\\AIRacers.ini");
  EXPECT_FALSE(fs::exists("AI"));
  WriteBytes("AI/AIRacers.ini", kOriginal);
  EXPECT_EQ(file.ReadString("entity2", "attitude", "none"), "neutral");
}

TEST(ProfileFileTest, ReadsTheFileOnceAndSeesItsOwnWrites) {
  ScratchFolder folder;
  WriteBytes("AI/AIRacers.ini", kOriginal);
  ProfileFile file(WorkingFolder(), ".\\AI\\AIRacers.ini");
  EXPECT_EQ(file.ReadString("entity13", "speed", ""), "35");
  WriteBytes("AI/AIRacers.ini", "[entity13]\r\nspeed=99\r\n");
  EXPECT_EQ(file.ReadInteger("entity13", "speed", 0), 35);
  file.WriteInteger("entity13", "speed", -40);
  EXPECT_EQ(file.ReadInteger("entity13", "speed", 0), -40);
}

TEST(ProfileFileTest, DiscardsWritesWithoutUpdateFile) {
  ScratchFolder folder;
  WriteBytes("AI/AIRacers.ini", kOriginal);
  {
    ProfileFile file(WorkingFolder(), ".\\AI\\AIRacers.ini");
    file.WriteString("entity2", "attitude", "timid");
  }
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kOriginal);
}

TEST(ProfileFileTest, UpdateFileWithoutWritesTouchesNothing) {
  ScratchFolder folder;
  fs::create_directory("AI");
  ProfileFile file(WorkingFolder(), ".\\AI\\AIRacers.ini");
  EXPECT_EQ(file.ReadString("entity2", "attitude", "x"), "x");
  file.UpdateFile();
  EXPECT_TRUE(FolderEntries("AI").empty());
}

#ifdef _WIN32
constexpr const char* kNoPosixLinks =
    "POSIX links: Windows makes links only with a privilege, and the C++ library here does not";
#endif

TEST(ProfileFileTest, WritesThroughSymbolicLinks) {
#ifdef _WIN32
  GTEST_SKIP() << kNoPosixLinks;
#endif
  ScratchFolder folder;
  WriteBytes("real/AIRacers.ini", kOriginal);
  fs::create_directory("AI");
  fs::create_symlink("../real/AIRacers.ini", "AI/AIRacers.ini");
  ProfileFile file(WorkingFolder(), ".\\AI\\AIRacers.ini");
  file.WriteString("entity2", "attitude", "timid");
  file.UpdateFile();
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("AI/AIRacers.ini")));
  EXPECT_EQ(fs::read_symlink("AI/AIRacers.ini"), "../real/AIRacers.ini");
  EXPECT_EQ(ReadBytes("real/AIRacers.ini"),
            "[entity2]\r\nattitude=timid\r\n\r\n[entity13]\r\nspeed=35\r\n");
  EXPECT_EQ(FolderEntries("AI"), std::vector<std::string>{"AIRacers.ini"});
  EXPECT_EQ(FolderEntries("real"), std::vector<std::string>{"AIRacers.ini"});
}

// A link to nothing leads to no game file: refused, and nothing is made at its end.
TEST(ProfileFileTest, DanglingLinkIsRefused) {
#ifdef _WIN32
  GTEST_SKIP() << kNoPosixLinks;
#endif
  ScratchFolder folder;
  fs::create_directories("AI");
  fs::create_directories("real");
  fs::create_symlink("../real/new.ini", "AI/new.ini");
  ProfileFile file(WorkingFolder(), ".\\AI\\new.ini");
  EXPECT_THROW(file.WriteString("s", "k", "v"), RefusedLink);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("AI/new.ini")));
  EXPECT_FALSE(fs::exists("real/new.ini"));
}

TEST(ProfileFileTest, KeepsPermissionBits) {
#ifdef _WIN32
  GTEST_SKIP() << "POSIX permission bits; Windows files keep their attributes instead";
#else
  ScratchFolder folder;
  for (mode_t mode : {0600, 0640, 0604, 0220, 02664}) {
    WriteBytes("AI/AIRacers.ini", kOriginal);
    fs::permissions("AI/AIRacers.ini", static_cast<fs::perms>(mode));
    ProfileFile file(WorkingFolder(), ".\\AI\\AIRacers.ini");
    file.WriteString("entity2", "attitude", "timid");
    file.UpdateFile();
    EXPECT_EQ(ModeOf("AI/AIRacers.ini"), mode) << std::oct << mode;
    fs::permissions("AI/AIRacers.ini", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(ReadBytes("AI/AIRacers.ini"), kOriginal);
  }
#endif
}

TEST(ProfileFileTest, NewFileGetsTheUsualPermissions) {
#ifdef _WIN32
  GTEST_SKIP() << "POSIX umask; a new Windows file inherits its folder's access list";
#else
  ScratchFolder folder;
  fs::create_directory("AI");
  const mode_t previous = ::umask(022);
  {
    ProfileFile file(WorkingFolder(), ".\\AI\\AIRacers.ini");
    file.WriteString("s", "k", "v");
    file.UpdateFile();
  }
  ::umask(previous);
  EXPECT_EQ(ModeOf("AI/AIRacers.ini"), 0644u);
#endif
}

TEST(ProfileFileTest, WritesTheFileFoundIgnoringCase) {
  ScratchFolder folder;
  WriteBytes("ai/AIRACERS.INI", kOriginal);
  ProfileFile file(WorkingFolder(), ".\\AI\\AIRacers.ini");
  EXPECT_EQ(file.ReadString("entity13", "speed", ""), "35");
  file.WriteString("entity13", "speed", "40");
  file.UpdateFile();
  EXPECT_EQ(FolderEntries("."), std::vector<std::string>{"ai"});
  EXPECT_EQ(FolderEntries("ai"), std::vector<std::string>{"AIRACERS.INI"});
  EXPECT_EQ(ReadBytes("ai/AIRACERS.INI"),
            "[entity2]\r\nattitude=neutral\r\n\r\n[entity13]\r\nspeed=40\r\n");
}

TEST(ProfileFileTest, FailedUpdateLeavesNoTemporaryFile) {
  ScratchFolder folder;
  WriteBytes("AI/AIRacers.ini", kOriginal);
  ProfileFile file(WorkingFolder(), ".\\AI\\AIRacers.ini");
  file.WriteString("entity2", "attitude", "timid");
  // Something else puts a folder in the file's place before the pass ends.
  fs::remove("AI/AIRacers.ini");
  WriteBytes("AI/AIRacers.ini/inside.txt", "kept");
  try {
    file.UpdateFile();
    ADD_FAILURE() << "no error";
  } catch (const ProfileWriteError& error) {
    EXPECT_STREQ(error.what(), "Unable to write to .\\AI\\AIRacers.ini");
  }
  EXPECT_EQ(FolderEntries("AI"), std::vector<std::string>{"AIRacers.ini"});
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini/inside.txt"), "kept");
}

// Whatever step of a replacement fails, the old bytes stay and no new file is left.
class ReplaceFailureTest : public ::testing::TestWithParam<ReplaceStep> {};

TEST_P(ReplaceFailureTest, LeavesTheOldFileWhole) {
  ScratchFolder folder;
  WriteBytes("AI/AIRacers.ini", kOriginal);
  fs::permissions("AI/AIRacers.ini", static_cast<fs::perms>(0640));
  const auto mode = ModeOf("AI/AIRacers.ini");
  std::vector<ReplaceStep> seen;
  const bool replaced =
      ReplaceFileContents("AI/AIRacers.ini", std::string(100000, 'n'), [&](ReplaceStep step) {
        seen.push_back(step);
        return step != GetParam();
      }).done;
  EXPECT_FALSE(replaced);
  EXPECT_EQ(seen.back(), GetParam());
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), kOriginal);
  EXPECT_EQ(ModeOf("AI/AIRacers.ini"), mode);
  EXPECT_EQ(FolderEntries("AI"), std::vector<std::string>{"AIRacers.ini"});
}

std::string StepName(const ::testing::TestParamInfo<ReplaceStep>& testCase) {
  switch (testCase.param) {
    case ReplaceStep::TempCreated:
      return "TempCreated";
    case ReplaceStep::DataWritten:
      return "DataWritten";
    case ReplaceStep::Flushed:
      return "Flushed";
  }
  return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Steps, ReplaceFailureTest,
                         ::testing::Values(ReplaceStep::TempCreated, ReplaceStep::DataWritten,
                                           ReplaceStep::Flushed),
                         StepName);

TEST(ReplaceFileTest, ReplacesWholeAfterEveryStep) {
  ScratchFolder folder;
  WriteBytes("f.ini", kOriginal);
  std::vector<ReplaceStep> seen;
  EXPECT_TRUE(ReplaceFileContents("f.ini", "new", [&](ReplaceStep step) {
    seen.push_back(step);
    // Until the rename the old file is whole.
    EXPECT_EQ(ReadBytes("f.ini"), kOriginal);
    return true;
  }));
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(ReadBytes("f.ini"), "new");
  EXPECT_EQ(FolderEntries("."), std::vector<std::string>{"f.ini"});
}

// The new bytes go to a hidden file of the same folder whose name no other writer
// picks: ".<name>.rivalkit-<16 hexadecimal digits>".
// A file made only when its name is free: what another program made first stays, and a
// name taken leaves no temporary file behind.
TEST(ReplaceFileTest, CreatesOnlyANewFile) {
  ScratchFolder scratch;
  fs::create_directory("AI");
  EXPECT_TRUE(CreateFileContents("AI/kept.ini", "first"));
  const WriteResult second = CreateFileContents("AI/kept.ini", "second");
  EXPECT_FALSE(second);
  EXPECT_TRUE(second.nameTaken);
  EXPECT_EQ(ReadBytes("AI/kept.ini"), "first");
  EXPECT_EQ(FolderEntries("AI"), std::vector<std::string>{"kept.ini"});
}

// Written in place: the same file, with the new text whether it is longer or shorter.
TEST(ReplaceFileTest, OverwritesInPlace) {
  ScratchFolder scratch;
  WriteBytes("f.ini", "[s]\r\nk=old value\r\n");
  struct ::stat before {};
  ASSERT_EQ(::stat("f.ini", &before), 0);
  for (const char* text : {"[s]\r\nk=a much longer new value\r\n", "[s]\r\n"}) {
    ASSERT_TRUE(OverwriteFileContents("f.ini", text));
    EXPECT_EQ(ReadBytes("f.ini"), text);
  }
  struct ::stat after {};
  ASSERT_EQ(::stat("f.ini", &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_FALSE(OverwriteFileContents("missing.ini", "x"));
  EXPECT_FALSE(fs::exists("missing.ini"));
}

TEST(ReplaceFileTest, WritesATempFileBesideTheTarget) {
  ScratchFolder folder;
  WriteBytes("AI/f.ini", kOriginal);
  const std::string prefix = ".f.ini.rivalkit-";
  std::vector<std::string> during;
  EXPECT_TRUE(ReplaceFileContents("AI/f.ini", "new", [&](ReplaceStep step) {
    if (step == ReplaceStep::Flushed) during = FolderEntries("AI");
    return true;
  }));
  ASSERT_EQ(during.size(), 2u);
  EXPECT_EQ(during[0].substr(0, prefix.size()), prefix);
  EXPECT_EQ(during[0].size(), prefix.size() + 16);
  EXPECT_EQ(during[1], "f.ini");
  EXPECT_EQ(FolderEntries("AI"), std::vector<std::string>{"f.ini"});
  EXPECT_EQ(ReadBytes("AI/f.ini"), "new");
}

TEST(ReadFileTest, ReadsEveryByte) {
  ScratchFolder folder;
  std::string text;
  // Past the first read, which takes the size the folder reports and one byte more.
  for (int i = 0; text.size() < 5000; ++i) text += static_cast<char>(i * 7 % 256);
  WriteBytes("f.ini", text);
  std::string bytes;
  ASSERT_EQ(ReadFileBytes("f.ini", bytes), ReadOutcome::Read);
  EXPECT_EQ(bytes, text);
  EXPECT_EQ(ReadFileBytes("missing.ini", bytes), ReadOutcome::Missing);
  EXPECT_EQ(bytes, "");
  WriteBytes("empty.ini", "");
  EXPECT_EQ(ReadFileBytes("empty.ini", bytes), ReadOutcome::Read);
  EXPECT_EQ(bytes, "");
  fs::create_directory("folder.ini");
  EXPECT_EQ(ReadFileBytes("folder.ini", bytes), ReadOutcome::NotAFile);
}

// A file past its limit is found too large before its bytes are in memory: a sparse game
// file of 300 MB, or one of 64 GB, costs no memory and raises FileTooLarge naming it.
TEST(ReadFileTest, StopsAtItsLimit) {
  ScratchFolder folder;
  WriteBytes("f.ini", "0123456789");
  std::string bytes = "left";
  EXPECT_EQ(ReadFileBytes("f.ini", bytes, 9), ReadOutcome::TooLarge);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(ReadFileBytes("f.ini", bytes, 10), ReadOutcome::Read);
  EXPECT_EQ(bytes, "0123456789");
  fs::create_directory("AI");
  for (const uintmax_t size : {uintmax_t{kMaxGameFileBytes} + 1, uintmax_t{64} << 30}) {
    WriteBytes("AI/AIRacers.ini", "");
    testing::GrowFile("AI/AIRacers.ini", size);
    EXPECT_EQ(ReadFileBytes("AI/AIRacers.ini", bytes), ReadOutcome::TooLarge);
    ProfileFile file{WorkingFolder(), ".\\AI\\AIRacers.ini"};
    try {
      file.ReadString("entity2", "attitude", "");
      ADD_FAILURE() << "read a file of " << size << " bytes";
    } catch (const FileTooLarge& error) {
      EXPECT_EQ(error.Path(), ".\\AI\\AIRacers.ini");
      EXPECT_EQ(error.Size(), size);
    }
    EXPECT_EQ(fs::file_size("AI/AIRacers.ini"), size);
  }
  EXPECT_EQ(SizeText(uintmax_t{64} << 30), "64 GB");
  EXPECT_EQ(SizeText(kMaxGameFileBytes + 1), "256 MB");
  EXPECT_EQ(SizeText(5000), "5000 B");
}

}  // namespace
}  // namespace rivalkit
