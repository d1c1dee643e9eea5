#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/GamePath.h"
#include "support/ScratchFolder.h"

namespace rivalkit {
namespace {

namespace fs = std::filesystem;

struct PathCase {
  const char* name;
  std::vector<std::string> files;  // relative, "/" separated; a trailing "/" is a folder
  std::string windowsPath;
  std::string expected;  // as this system spells it
};

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.name;
}

class GamePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(GamePathTest, ResolvesIgnoringCaseWhereNeeded) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows finds names ignoring case itself and takes the path as written";
#endif
  const PathCase& c = GetParam();
  testing::ScratchFolder folder;
  for (const std::string& file : c.files) {
    if (file.back() == '/') {
      fs::create_directories(file);
    } else {
      testing::WriteBytes(file, file);
    }
  }
  // Below the game folder, however the working folder moves afterwards.
  fs::current_path(fs::temp_directory_path());
  EXPECT_EQ(ResolveGamePath(folder.Path(), c.windowsPath).lexically_normal(),
            (folder.Path() / c.expected).lexically_normal());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GamePathTest,
    ::testing::Values(
        PathCase{"ExactName", {"AI/AIRacers.ini"}, ".\\AI\\AIRacers.ini", "AI/AIRacers.ini"},
        PathCase{"OtherCase", {"ai/AIRACERS.INI"}, ".\\AI\\AIRacers.ini", "ai/AIRACERS.INI"},
        PathCase{"ExactPreferred",
                 {"ai/AIRACERS.INI", "AI/AIRacers.ini"},
                 ".\\AI\\AIRacers.ini",
                 "AI/AIRacers.ini"},
        PathCase{"SeveralMatchesSmallestWins",
                 {"ai/x.ini", "aI/x.ini", "Ai/x.ini"},
                 ".\\AI\\x.ini",
                 "Ai/x.ini"},
        PathCase{
            "MissingFileKeepsProgramSpelling", {"ai/"}, ".\\AI\\AIRacers.ini", "ai/AIRacers.ini"},
        PathCase{"MissingFolderKeepsProgramSpelling", {}, ".\\AI\\AIRacers.ini", "AI/AIRacers.ini"},
        PathCase{"DeeperFolders",
                 {"game/Ai/RaceTune.INI"},
                 "Game\\AI\\racetune.ini",
                 "game/Ai/RaceTune.INI"},
        PathCase{"SlashesToo", {"ai/racetune.ini"}, "./AI/RACETUNE.ini", "ai/racetune.ini"},
        PathCase{
            "DoubledSeparators", {"ai/racetune.ini"}, ".\\\\AI\\racetune.ini", "ai/racetune.ini"}),
    [](const ::testing::TestParamInfo<PathCase>& testCase) {
      return std::string(testCase.param.name);
    });

// POSIX symbolic links; Windows makes links only with a privilege, and the C++ library
// there does not make them at all.
void Symlink(const fs::path& target, const fs::path& link) {
#ifdef _WIN32
  GTEST_SKIP() << "POSIX symbolic links";
#endif
  fs::create_symlink(target, link);
}

struct ExistsCase {
  const char* name;
  void (*make)();
  bool expected;
};

void PrintTo(const ExistsCase& c, std::ostream* os) {
  *os << c.name;
}

class GameFileExistsTest : public ::testing::TestWithParam<ExistsCase> {};

TEST_P(GameFileExistsTest, CountsAnyEntry) {
  testing::ScratchFolder folder;
  fs::create_directory("ai");
  GetParam().make();
  if (IsSkipped()) return;
  EXPECT_EQ(GameFileExists(WorkingFolder(), ".\\AI\\AIRacers.ini"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, GameFileExistsTest,
    ::testing::Values(
        ExistsCase{"File", [] { testing::WriteBytes("ai/aiRacers.ini", ""); }, true},
        ExistsCase{"Folder", [] { fs::create_directory("ai/AIRacers.ini"); }, true},
        ExistsCase{"Link",
                   [] {
                     testing::WriteBytes("target", "");
                     Symlink("../target", "ai/AIRacers.ini");
                   },
                   true},
        ExistsCase{"DanglingLink", [] { Symlink("nowhere", "ai/AIRACERS.INI"); }, true},
        ExistsCase{"Nothing", [] {}, false},
        ExistsCase{"OtherName", [] { testing::WriteBytes("ai/AIRacers.ini.bak", ""); }, false}),
    [](const ::testing::TestParamInfo<ExistsCase>& testCase) {
      return std::string(testCase.param.name);
    });

}  // namespace
}  // namespace rivalkit
