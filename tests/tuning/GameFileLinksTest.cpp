// A game file that is a link is read and written through only to a regular file of the
// game file's own name; every other link is refused before anything is read, kept or
// written. Nothing is followed in the kept set's folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/GameFileLink.h"
#include "platform/GameFileWriter.h"
#include "platform/ProfileFile.h"
#include "platform/ReplaceFile.h"
#include "platform/SystemFile.h"
#include "support/FileAge.h"
#include "support/GameFolder.h"
#include "support/RecordingNotices.h"
#include "support/ScratchFolder.h"
#include "support/TestDisk.h"
#ifndef _WIN32
#include "support/PlayerHome.h"
#endif
#include "tuning/KeptSet.h"
#include "tuning/SettingValues.h"
#include "tuning/TuningPasses.h"

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using testing::kGoodAiRacers;
using testing::kGoodRacetune;
using testing::ReadBytes;
using testing::WriteBytes;

constexpr const char kPlayersFile[] = "# the player's own file\n";

struct LinkCase {
  const char* name;
  const char* target;  // what AI/AIRacers.ini links to, relative to AI
  void (*lay)();       // lays out what the link leads to, in the scratch folder
  bool followed;
};

void PrintTo(const LinkCase& row, std::ostream* out) {
  *out << row.name;
}

class GameFileLinksTest : public ::testing::TestWithParam<LinkCase> {};

// A save where the player set the helicopter's speed.
void SaveAChange() {
  SettingValues settings;
  testing::RecordingNotices notices;
  LoadSettings(WorkingFolder(), settings, notices);
  settings.SetPosition(Slider::Heli, 180);
  SaveSettings(WorkingFolder(), settings, notices);
}

TEST_P(GameFileLinksTest, FollowedOnlyToAFileOfItsOwnName) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows makes links only with a privilege: links-under-wine.sh runs these";
#endif
  const LinkCase& row = GetParam();
  testing::ScratchFolder folder;
  WriteBytes("AI/racetune.ini", kGoodRacetune);
  row.lay();
  fs::create_symlink(row.target, "AI/AIRacers.ini");
  if (row.followed) {
    SaveAChange();
    EXPECT_NE(ReadBytes("AI/AIRacers.ini").find("maxspeed=180.0f"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("AI/AIRacers.ini")));
    EXPECT_EQ(ReadBytes("AI/Before Rivalkit/AIRacers.ini"), kGoodAiRacers);
    return;
  }
  // Where the link leads, as it was: it must stay so.
  const fs::path end = fs::path("AI") / row.target;
  std::error_code ec;
  const bool endWasAFile = fs::is_regular_file(end, ec);
  const std::string endBytes = endWasAFile ? ReadBytes(end) : std::string();
  const std::string racetune = ReadBytes("AI/racetune.ini");
  SettingValues settings;
  testing::RecordingNotices notices;
  EXPECT_THROW(LoadSettings(WorkingFolder(), settings, notices), RefusedLink);
  settings.SetPosition(Slider::Heli, 180);
  try {
    SaveSettings(WorkingFolder(), settings, notices);
    ADD_FAILURE() << "saved through " << row.target;
  } catch (const RefusedLink& refused) {
    EXPECT_EQ(refused.Path(), ".\\AI\\AIRacers.ini");
  }
  EXPECT_EQ(ReadBytes("AI/racetune.ini"), racetune);
  EXPECT_FALSE(fs::exists("AI/Before Rivalkit"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("AI/AIRacers.ini")));
  EXPECT_EQ(fs::is_regular_file(end, ec), endWasAFile);
  if (endWasAFile) {
    EXPECT_EQ(ReadBytes(end), endBytes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, GameFileLinksTest,
    ::testing::Values(LinkCase{"ToItsOwnName", "../real/AIRacers.ini",
                               [] { WriteBytes("real/AIRacers.ini", kGoodAiRacers); }, true},
                      LinkCase{"ToItsOwnNameInOtherCase", "../real/airacers.INI",
                               [] { WriteBytes("real/airacers.INI", kGoodAiRacers); }, true},
                      LinkCase{"ThroughTwoLinks", "../hop",
                               [] {
                                 WriteBytes("real/AIRacers.ini", kGoodAiRacers);
                                 fs::create_symlink("real/AIRacers.ini", "hop");
                               },
                               true},
                      LinkCase{"ToAnotherName", "../home/.bashrc",
                               [] { WriteBytes("home/.bashrc", kPlayersFile); }, false},
                      LinkCase{"ToAFolder", "../real/AIRacers.ini",
                               [] { fs::create_directories("real/AIRacers.ini"); }, false},
                      LinkCase{"ToNothing", "../real/AIRacers.ini",
                               [] { fs::create_directory("real"); }, false},
                      LinkCase{"ToADevice", "/dev/null", [] {}, false},
                      LinkCase{"InALoop", "../loop/AIRacers.ini",
                               [] {
                                 fs::create_directory("loop");
                                 fs::create_symlink("AIRacers.ini", "loop/AIRacers.ini");
                               },
                               false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A link another program puts in a game file's place after it was read is judged again
// before the write: the write is refused, and where the link leads stays as it was.
TEST(GameFileLinksTest, ALinkSwappedInAfterTheReadIsNotWrittenThrough) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows makes links only with a privilege: links-under-wine.sh runs these";
#endif
  testing::ScratchFolder folder;
  WriteBytes("AI/AIRacers.ini", kGoodAiRacers);
  WriteBytes("home/.bashrc", kPlayersFile);
  ProfileFile file(WorkingFolder(), ".\\AI\\AIRacers.ini");
  EXPECT_EQ(file.ReadString("entity2", "attitude", ""), "neutral");
  fs::rename("AI/AIRacers.ini", "AI/moved-away");
  fs::create_symlink("../home/.bashrc", "AI/AIRacers.ini");
  EXPECT_THROW(
      {
        file.WriteString("entity2", "attitude", "timid");
        file.UpdateFile();
      },
      ProfileWriteError);
  EXPECT_EQ(ReadBytes("home/.bashrc"), kPlayersFile);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("AI/AIRacers.ini")));
}

// The AI folder as a link, as a mod tool stages it: followed to a folder of its own name,
// where the files and the set are then written; a link to a folder of another name is
// refused by name, and nothing there is read or written.
TEST(GameFileLinksTest, TheAiFolderIsFollowedOnlyToAFolderOfItsOwnName) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows makes links only with a privilege: links-under-wine.sh runs these";
#endif
  testing::ScratchFolder folder;
  WriteBytes("staged/ai/AIRacers.ini", kGoodAiRacers);
  WriteBytes("staged/ai/racetune.ini", kGoodRacetune);
  fs::create_directory_symlink("staged/ai", "AI");
  SaveAChange();
  EXPECT_NE(ReadBytes("staged/ai/AIRacers.ini").find("maxspeed=180.0f"), std::string::npos);
  EXPECT_EQ(ReadBytes("staged/ai/Before Rivalkit/AIRacers.ini"), kGoodAiRacers);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("AI")));

  fs::remove("AI");
  WriteBytes("elsewhere/AIRacers.ini", kGoodAiRacers);
  WriteBytes("elsewhere/racetune.ini", kGoodRacetune);
  fs::create_directory_symlink("elsewhere", "AI");
  SettingValues settings;
  testing::RecordingNotices notices;
  try {
    LoadSettings(WorkingFolder(), settings, notices);
    ADD_FAILURE() << "read through a link to another folder";
  } catch (const RefusedLink& refused) {
    EXPECT_EQ(refused.Path(), ".\\AI");
    EXPECT_EQ(refused.LeadsTo(), WorkingFolder() / "elsewhere");
  }
  settings.SetPosition(Slider::Heli, 180);
  EXPECT_THROW(SaveSettings(WorkingFolder(), settings, notices), RefusedLink);
  EXPECT_EQ(testing::FolderEntries("elsewhere"),
            (std::vector<std::string>{"AIRacers.ini", "racetune.ini"}));
  EXPECT_EQ(ReadBytes("elsewhere/AIRacers.ini"), kGoodAiRacers);
}

// A player's home reached through a link (as /home is on some systems) still takes the
// records and sets of the data folder: the links above it are followed once.
TEST(GameFileLinksTest, ADataFolderBelowALinkIsUsed) {
#ifdef _WIN32
  GTEST_SKIP() << "the data folder is the prefix's own under Wine";
#else
  testing::ScratchFolder folder;
  fs::create_directories("real-home");
  fs::create_directory_symlink("real-home", "home");
  const testing::PlayerHome home(folder.Path() / "home" / "state");
  WriteBytes("AI/AIRacers.ini", kGoodAiRacers);
  const fs::path record = UnfinishedWritePlacesOf(WorkingFolder() / "AI" / "AIRacers.ini").atHome;
  EXPECT_EQ(record.parent_path(),
            WorkingFolder() / "real-home" / "state" / ".local" / "state" / "rivalkit");
  system::MakeFolders(record.parent_path());
  EXPECT_TRUE(ReplaceFileContents(record, "a record"));
  EXPECT_EQ(ReadBytes("real-home/state/.local/state/rivalkit" / record.filename()), "a record");
  EXPECT_EQ(KeptSetInDataFolder(WorkingFolder() / "AI").parent_path(), record.parent_path());
#endif
}

// The kept set's folder is a real folder with real files: a link in the folder's place, or
// in the place of a copy or the record, is never followed; the set is refused by name,
// and its target neither read, written nor cleaned.
struct KeptLinkCase {
  const char* name;
  void (*lay)();
  KeptSet::State state;
  const char* file = "";
  CopyProblem problem = CopyProblem::Missing;
};

void PrintTo(const KeptLinkCase& row, std::ostream* out) {
  *out << row.name;
}

class KeptSetLinksTest : public ::testing::TestWithParam<KeptLinkCase> {};

TEST_P(KeptSetLinksTest, NeverFollowed) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows makes links only with a privilege: links-under-wine.sh runs these";
#endif
  const KeptLinkCase& row = GetParam();
  testing::ScratchFolder folder;
  testing::WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  SaveAChange();
  WriteBytes("elsewhere/racetune.ini", kPlayersFile);
  // What looks like a killed save's leftover, old enough for the clean-up to take.
  WriteBytes("elsewhere/.AIRacers.ini.rivalkit-0123456789abcdef", "");
  testing::MakeOld("elsewhere/.AIRacers.ini.rivalkit-0123456789abcdef", std::chrono::hours(1));
  row.lay();
  const std::string aiRacers = ReadBytes("AI/AIRacers.ini");
  const KeptSet kept = CheckKeptSet(WorkingFolder());
  EXPECT_EQ(kept.state, row.state);
  EXPECT_EQ(kept.file, row.file);
  if (row.state == KeptSet::State::Damaged) {
    EXPECT_EQ(kept.problem, row.problem);
  }
  EXPECT_NE(RestoreGameFiles(WorkingFolder()).outcome, RestoreOutcome::Restored);
  SaveAChange();  // the same values again: only the clean-up runs
  EXPECT_EQ(ReadBytes("AI/AIRacers.ini"), aiRacers);
  EXPECT_EQ(ReadBytes("elsewhere/racetune.ini"), kPlayersFile);
  EXPECT_TRUE(fs::exists("elsewhere/.AIRacers.ini.rivalkit-0123456789abcdef"));
}

INSTANTIATE_TEST_SUITE_P(
    Links, KeptSetLinksTest,
    ::testing::Values(KeptLinkCase{"TheFolderALink",
                                   [] {
                                     fs::remove_all("AI/Before Rivalkit");
                                     fs::create_directory_symlink("../elsewhere",
                                                                  "AI/Before Rivalkit");
                                   },
                                   KeptSet::State::PlaceTaken},
                      KeptLinkCase{"ACopyALink",
                                   [] {
                                     fs::remove("AI/Before Rivalkit/racetune.ini");
                                     fs::create_symlink("../../elsewhere/racetune.ini",
                                                        "AI/Before Rivalkit/racetune.ini");
                                   },
                                   KeptSet::State::Damaged, "racetune.ini", CopyProblem::Link},
                      KeptLinkCase{"TheRecordALink",
                                   [] {
                                     fs::rename("AI/Before Rivalkit/Rivalkit-copies.txt",
                                                "elsewhere/Rivalkit-copies.txt");
                                     fs::create_symlink("../../elsewhere/Rivalkit-copies.txt",
                                                        "AI/Before Rivalkit/Rivalkit-copies.txt");
                                   },
                                   KeptSet::State::Damaged, "Rivalkit-copies.txt",
                                   CopyProblem::Link}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

#ifdef _WIN32
// Windows marks junctions and symbolic links as reparse points; Wine makes none, so the
// test marks them through the system's rule. A junction in the kept set's folder's place,
// or a copy that is a reparse point, is never followed.
TEST(KeptSetLinksTest, JunctionsAndReparsePointsAreNeverFollowed) {
  testing::ScratchFolder folder;
  testing::WriteGameFiles(kGoodAiRacers, kGoodRacetune);
  SaveAChange();
  for (const std::wstring marked : {L"Before Rivalkit", L"racetune.ini"}) {
    testing::TestDisk().reparseTags = [&marked](const std::wstring& path) -> unsigned long {
      const bool junction =
          fs::path(path).filename() == marked && path.find(L"Before Rivalkit") != path.npos;
      return junction ? IO_REPARSE_TAG_MOUNT_POINT : 0;
    };
    const KeptSet kept = CheckKeptSet(WorkingFolder());
    testing::TestDisk().reparseTags = nullptr;
    if (marked == L"Before Rivalkit") {
      EXPECT_EQ(kept.state, KeptSet::State::PlaceTaken);
    } else {
      EXPECT_EQ(kept.state, KeptSet::State::Damaged);
      EXPECT_EQ(kept.file, "racetune.ini");
      EXPECT_EQ(kept.problem, CopyProblem::Link);
    }
  }
  EXPECT_EQ(CheckKeptSet(WorkingFolder()).state, KeptSet::State::Checked);
}
#endif

}  // namespace
}  // namespace rivalkit
