// Another program at work in the game folder swaps an entry for a link between any two of
// a write's steps, as a shared or group-writable game folder allows: a game file for a
// link to a file of another name, the kept set's folder or a kept copy for a link to
// files outside, the AI folder for a link to a folder of another name. At every step of
// every write path, nothing outside the game's own places changes and no byte from outside
// reaches the game files, the set or the player's data folder. This is the exhaustive form
// of the race, as KillAtEveryStepTest is of a kill.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "WritePathUnderTest.h"
#include "platform/Sha256.h"
#include "support/ScratchFolder.h"
#include "support/TestDisk.h"
#ifndef _WIN32
#include "support/PlayerHome.h"
#endif

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using testing::PathUnderTest;
using testing::ReadBytes;
using testing::Tree;
using testing::TreeOf;
using testing::WriteBytes;
using testing::WritePath;

// Every byte that lies outside carries this mark.
constexpr std::string_view kMark = "OUTSIDE";
const fs::path kOutside = "outside";

enum class Swapped { GameFile, SetFolder, KeptCopy, AiFolder };

struct SwapCase {
  const char* name;
  WritePath path;
  Swapped swapped;
};

void PrintTo(const SwapCase& row, std::ostream* out) {
  *out << row.name;
}

// What a link in the entry's place leads to: outside, and never to a file of the
// game file's own name, which the rule would follow.
struct Swap {
  fs::path entry;
  fs::path leadsTo;
};

Swap SwapOf(Swapped swapped) {
  const fs::path outside = WorkingFolder() / kOutside;
  switch (swapped) {
    case Swapped::GameFile:
      return {"AI/racetune.ini", outside / "victim.ini"};
    case Swapped::SetFolder:
      return {fs::path("AI") / kKeptSetFolderName, outside / "set"};
    case Swapped::KeptCopy:
      return {fs::path("AI") / kKeptSetFolderName / "racetune.ini", outside / "racetune.ini"};
    case Swapped::AiFolder:
      break;
  }
  return {"AI", outside / "elsewhere"};
}

// The outside: a file of another name, a whole set of other files with its record, a copy
// of another text, and a folder of another name holding game files of other texts.
void LayOutOutside() {
  const std::string aiRacers = "[entity2]\r\nattitude=timid\r\n; " + std::string(kMark) + "\r\n";
  const std::string racetune =
      "[Advanced]\r\nRacer.OverallSpeedFactor=1.10\r\n; " + std::string(kMark) + "\r\n";
  WriteBytes(kOutside / "victim.ini", racetune);
  WriteBytes(kOutside / "racetune.ini", racetune);
  WriteBytes(kOutside / "set" / "AIRacers.ini", aiRacers);
  WriteBytes(kOutside / "set" / "racetune.ini", racetune);
  WriteBytes(kOutside / "set" / kKeptSetRecordName,
             "Rivalkit kept copies 1\n" + std::to_string(aiRacers.size()) + " " +
                 Sha256Hex(aiRacers) + " AIRacers.ini\n" + std::to_string(racetune.size()) + " " +
                 Sha256Hex(racetune) + " racetune.ini\n");
  WriteBytes(kOutside / "elsewhere" / "AIRacers.ini", aiRacers);
  WriteBytes(kOutside / "elsewhere" / "racetune.ini", racetune);
}

const fs::path kMovedAway = "moved-away";

// Puts the link in the entry's place, keeping what stood there aside.
void SwapIn(const Swap& swap) {
  std::error_code ec;
  if (!fs::is_directory(swap.entry.parent_path().empty() ? "." : swap.entry.parent_path(), ec)) {
    return;
  }
  fs::rename(swap.entry, kMovedAway, ec);
  fs::create_symlink(swap.leadsTo, swap.entry, ec);
}

// Takes the link away again, and puts back what stood there unless the write put a file
// of its own in the link's place.
void SwapOut(const Swap& swap) {
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(swap.entry, ec))) {
    fs::remove(swap.entry, ec);
    if (fs::exists(fs::symlink_status(kMovedAway, ec))) fs::rename(kMovedAway, swap.entry, ec);
  }
  fs::remove_all(kMovedAway, ec);
}

// The first file under folder that holds the mark, or nothing.
std::string MarkedIn(const fs::path& folder) {
  for (const auto& [name, bytes] : TreeOf(folder)) {
    if (bytes && bytes->find(kMark) != std::string::npos) return (folder / name).string();
  }
  return {};
}

// Swaps the entry in before step 1, 2, ... until the write runs past the last step; the
// first fault, or nothing.
std::string SwapAtEveryStep(const SwapCase& row, size_t& steps) {
  PathUnderTest test(row.path);
  if (std::string failed = test.Prepare(); !failed.empty()) return failed;
  LayOutOutside();
  const Tree outside = TreeOf(kOutside);
  const Swap swap = SwapOf(row.swapped);
  constexpr uint64_t kMostSteps = 5000;
  for (uint64_t step = 1; step < kMostSteps; ++step) {
    test.Reset();
    bool swapped = false;
    testing::TestDisk().BeforeStep(step, [&] {
      swapped = true;
      SwapIn(swap);
    });
    try {
      test.Write();
    } catch (const std::exception&) {
      // Refusing is right; what matters is where the write went.
    }
    testing::TestDisk().BeforeStep(testing::StepDisk::kNever, {});
    SwapOut(swap);
    if (!swapped) {
      steps = step - 1;
      return {};
    }
    const std::string at = " after the swap before step " + std::to_string(step);
    if (TreeOf(kOutside) != outside) return "a write changed a file outside" + at;
    for (const fs::path& own : {fs::path("AI"), UserDataFolder()}) {
      if (std::string marked = MarkedIn(own); !marked.empty()) {
        return "an outside text reached " + marked + at;
      }
    }
  }
  return "the write takes more than " + std::to_string(kMostSteps) + " steps";
}

class SwapAtEveryStepTest : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwapAtEveryStepTest, NothingOutsideChangesOrComesIn) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows makes links only with a privilege: links-under-wine.sh runs these";
#endif
  const SwapCase& row = GetParam();
  testing::ScratchFolder folder;
#ifndef _WIN32
  const testing::PlayerHome home(folder.Path() / "state");
#endif
  size_t steps = 0;
  EXPECT_EQ(SwapAtEveryStep(row, steps), "");
  EXPECT_GT(steps, 0u);
}

// The paths that replace files: a write in place needs a folder shut to the player, where
// a swapper of the player's rights can put no link either.
INSTANTIATE_TEST_SUITE_P(
    Paths, SwapAtEveryStepTest,
    ::testing::Values(SwapCase{"LaterSaveGameFile", WritePath::LaterSave, Swapped::GameFile},
                      SwapCase{"LaterSaveSetFolder", WritePath::LaterSave, Swapped::SetFolder},
                      SwapCase{"LaterSaveAiFolder", WritePath::LaterSave, Swapped::AiFolder},
                      SwapCase{"FirstSaveGameFile", WritePath::FirstSave, Swapped::GameFile},
                      SwapCase{"FirstSaveSetFolder", WritePath::FirstSave, Swapped::SetFolder},
                      SwapCase{"FirstSaveAiFolder", WritePath::FirstSave, Swapped::AiFolder},
                      SwapCase{"RestoreGameFile", WritePath::Restore, Swapped::GameFile},
                      SwapCase{"RestoreSetFolder", WritePath::Restore, Swapped::SetFolder},
                      SwapCase{"RestoreKeptCopy", WritePath::Restore, Swapped::KeptCopy},
                      SwapCase{"RestoreAiFolder", WritePath::Restore, Swapped::AiFolder}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace rivalkit
