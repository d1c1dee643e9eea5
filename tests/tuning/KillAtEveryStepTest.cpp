// Every write path ended at every one of its file-system steps, as a kill would end it
// there: after the next start each game file holds the bytes it had before or the bytes
// the write gives it, never a mix; the kept set is whole and checked, or not there; and
// the next save leaves nothing of the ended write behind. The steps are counted by the test
// file system every step goes through (support/TestDisk.h), on both systems, so that no moment
// is left to chance. The real process kills of the other kill tests check that this
// count sees every step.
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

#include "PowerCut.h"
#include "support/PlayerAccount.h"
#include "support/PlayerHome.h"
#endif

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "WritePathUnderTest.h"
#include "support/ScratchFolder.h"
#include "support/TestDisk.h"

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using testing::InPlace;
using testing::PathUnderTest;
using testing::Shut;
using testing::WritePath;

struct StepCase {
  const char* name;
  WritePath path;
};

void PrintTo(const StepCase& row, std::ostream* out) {
  *out << row.name;
}

// Ends the write at step 1, 2, ... until it runs to its end unhindered; the first failure,
// or nothing.
std::string EndAtEveryStep(WritePath path, size_t& steps,
                           const fs::path& example = RIVALKIT_EXAMPLES_DIR "/demo-game") {
  PathUnderTest test(path);
  if (std::string failed = test.Prepare(example); !failed.empty()) return failed;
  constexpr uint64_t kMostSteps = 5000;
  for (uint64_t step = 1; step < kMostSteps; ++step) {
    test.Reset();
    testing::TestDisk().EndAtStep(step);
    try {
      test.Write();
    } catch (const std::exception&) {
      // A dead process throws nothing; what the ended steps made of the write plays no part.
    }
    const bool ended = testing::TestDisk().Ended();
    testing::TestDisk().EndAtStep(std::nullopt);
    if (!ended) {
      steps = step - 1;
      return test.EndsWithTheNewFiles() ? std::string() : "the unhindered write did not end well";
    }
    if (std::string failed = test.Check(step); !failed.empty()) return failed;
    if (std::string failed = test.CheckNoLeftover(step); !failed.empty()) return failed;
#ifndef _WIN32
    // The same end as a power cut: the disk holds only what was synced by then.
    test.Reset();
    {
      // The game's AI folder, and the test's home with the data folder.
      const testing::PowerCut cut(WorkingFolder(), {"AI", "state"});
      testing::TestDisk().EndAtStep(step);
      try {
        test.Write();
      } catch (const std::exception&) {
      }
      testing::TestDisk().EndAtStep(std::nullopt);
      cut.LayOut();
    }
    test.ShutAsPrepared();
    if (std::string failed = test.Check(step); !failed.empty()) return failed + ", a power cut";
    if (std::string failed = test.CheckNoLeftover(step); !failed.empty()) {
      return failed + ", a power cut";
    }
#endif
  }
  return "the write takes more than " + std::to_string(kMostSteps) + " steps";
}

class KillAtEveryStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(KillAtEveryStepTest, LeavesEachFileWholeAndNothingBehind) {
  const StepCase& row = GetParam();
  testing::ScratchFolder folder;
  size_t steps = 0;
  std::string failed;
#ifdef _WIN32
  failed = EndAtEveryStep(row.path, steps);
  Shut("AI/" + std::string(kKeptSetFolderName), false);
  Shut("AI", false);
#else
  const testing::PlayerHome home(folder.Path() / "state");
  if (InPlace(row.path) && testing::RunsAsRoot()) {
    // Root writes into any folder: the player's account meets the folder as a player does.
    // The demo is copied first, while root may read the checkout, which may lie where the
    // player may not (a private folder of root's).
    const fs::path example = folder.Path() / "example";
    fs::copy(RIVALKIT_EXAMPLES_DIR "/demo-game", example, fs::copy_options::recursive);
    std::error_code ec;
    for (const fs::path& shared : {folder.Path(), folder.Path() / "state"}) {
      fs::permissions(shared, fs::perms::all, ec);
    }
    for (const auto& entry : fs::recursive_directory_iterator(example)) {
      fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec,
                      fs::perm_options::add, ec);
    }
    const pid_t child = ::fork();
    if (child == 0) {
      if (!testing::BecomePlayer()) ::_exit(3);
      const std::string result = EndAtEveryStep(row.path, steps, example);
      if (!result.empty()) std::fprintf(stderr, "%s\n", result.c_str());
      ::_exit(result.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "no player's account to run as";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the line above";
    Shut("AI/" + std::string(kKeptSetFolderName), false);
    Shut("AI", false);
    return;
  }
  failed = EndAtEveryStep(row.path, steps);
  Shut("AI/" + std::string(kKeptSetFolderName), false);
  Shut("AI", false);
#endif
  EXPECT_EQ(failed, "");
  EXPECT_GT(steps, 0u);
  RecordProperty("Steps", static_cast<int>(steps));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, KillAtEveryStepTest,
    ::testing::Values(StepCase{"LaterSave", WritePath::LaterSave},
                      StepCase{"FirstSave", WritePath::FirstSave},
                      StepCase{"InPlaceRecordBeside", WritePath::InPlaceRecordBeside},
                      StepCase{"InPlaceRecordAtHome", WritePath::InPlaceRecordAtHome},
                      StepCase{"FirstSaveInPlace", WritePath::FirstSaveInPlace},
                      StepCase{"Restore", WritePath::Restore}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace rivalkit
