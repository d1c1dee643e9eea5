// Started elsewhere, the program works on its own folder when that holds the game and
// the working folder does not; otherwise it stays where it was started.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameFolder.h"
#include "support/ScratchFolder.h"
#include "window/StartFolder.h"

namespace rivalkit::testing {
namespace {

namespace fs = std::filesystem;

struct StartFolderCase {
  const char* name;
  const char* here;     // the working folder holds: "game", "part" (AIRacers.ini), "set", ""
  const char* program;  // the program's folder holds the same kinds of things
  bool forRestore;
  bool moves;
};

void PrintTo(const StartFolderCase& row, std::ostream* out) {
  *out << row.name;
}

void Fill(const fs::path& folder, std::string_view holds) {
  fs::create_directories(folder);
  if (holds == "game" || holds == "part") WriteBytes(folder / "AI/AIRacers.ini", kGoodAiRacers);
  if (holds == "game") WriteBytes(folder / "AI/racetune.ini", kGoodRacetune);
  if (holds == "set") {
    WriteBytes(folder / "AI/Before Rivalkit/AIRacers.ini", kGoodAiRacers);
    WriteBytes(folder / "AI/Before Rivalkit/racetune.ini", kGoodRacetune);
  }
}

class StartFolderTest : public ::testing::TestWithParam<StartFolderCase> {};

TEST_P(StartFolderTest, TheProgramsOwnFolderOnlyWhenItHoldsTheGame) {
  const StartFolderCase& row = GetParam();
  ScratchFolder folder;
  Fill(folder.Path() / "here", row.here);
  Fill(folder.Path() / "program", row.program);
  EXPECT_EQ(
      window::GameFolderToOpen(folder.Path() / "here", folder.Path() / "program", row.forRestore),
      folder.Path() / (row.moves ? "program" : "here"));
}

INSTANTIATE_TEST_SUITE_P(
    Starts, StartFolderTest,
    ::testing::Values(StartFolderCase{"GameHere", "game", "game", false, false},
                      StartFolderCase{"GameOnlyInTheProgramsFolder", "", "game", false, true},
                      StartFolderCase{"PartHereGameThere", "part", "game", false, true},
                      StartFolderCase{"NoGameAnywhere", "", "part", false, false},
                      StartFolderCase{"ASetThereForARestore", "", "set", true, true},
                      StartFolderCase{"ASetThereIsNoGameToOpen", "", "set", false, false},
                      StartFolderCase{"ASetHereForARestore", "set", "game", true, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace rivalkit::testing
