// Where Rivalkit.exe finds the game on Windows: the installed programs' list and the usual
// folders of the fixed drives, given as the system would tell them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameFolder.h"
#include "support/ScratchFolder.h"
#include "window/WindowsGames.h"

namespace rivalkit::window {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;
using testing::WriteBytes;

void MakeGame(const fs::path& folder) {
  WriteBytes(folder / "AI" / "AIRacers.ini", "[entity2]\r\n");
  WriteBytes(folder / "AI" / "racetune.ini", "[Advanced]\r\n");
}

// Drives as folders of the scratch folder; each row a place the game may be, or a trap.
TEST(WindowsGames, FoundWhereTheSystemLeadsAndNowhereElse) {
  ScratchFolder scratch;
  const fs::path c = scratch.Path() / "C";
  const fs::path d = scratch.Path() / "D";
  const fs::path e = scratch.Path() / "E";
  const fs::path f = scratch.Path() / "F";
  MakeGame(c / "Program Files (x86)/EA GAMES/Need For Speed Hot Pursuit 2");
  MakeGame(d / "Games/NFS HP2");
  fs::create_directories(e / "Users");                        // a drive with no EA folder
  MakeGame(c / "Games/collection/NFS HP2");                   // two levels down: not looked at
  MakeGame(f / "Elsewhere/NFS");                              // only the list leads here
  MakeGame(f / "Iconed/NFS");                                 // by its icon
  MakeGame(f / "Unrelated");                                  // another program's folder
  fs::create_directories(f / "Uninstalled");                  // an entry without the game
  // Quoted with its icon's index, as installers write it; built by appending, since GCC 12
  // takes '"' + text for an overlapping copy (-Wrestrict), which it is not.
  std::string icon = "\"";
  icon += (f / "Iconed/NFS/nfshp2.exe").string();
  icon += "\",0";
  WindowsGameSources sources;
  sources.installed = {
      {"Need for Speed(TM) Hot Pursuit 2", f / "Elsewhere/NFS", {}},
      {"NFS HP2 (GOG)", {}, icon},
      {"Need For Speed Hot Pursuit 2", f / "Uninstalled", {}},
      {"Some Other Game", f / "Unrelated", {}},
      {"Need for Speed Hot Pursuit 2", c / "Program Files (x86)/EA GAMES/Need For Speed Hot Pursuit 2", {}},
  };
  sources.fixedDrives = {c, d, e};
  const std::vector<FoundGame> found = FindWindowsGames(sources);
  const std::vector<fs::path> expected = {
      f / "Elsewhere/NFS", f / "Iconed/NFS",
      c / "Program Files (x86)/EA GAMES/Need For Speed Hot Pursuit 2", d / "Games/NFS HP2"};
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(found[i].folder.lexically_normal(), expected[i].lexically_normal()) << i;
  }
  EXPECT_EQ(found[0].where, "Need for Speed(TM) Hot Pursuit 2");
  EXPECT_EQ(found[3].where, (d / "Games").string());
}

// A folder the player chose: up to two levels below it, never deeper.
TEST(WindowsGames, BelowAChosenFolderTwoLevelsDown) {
  ScratchFolder scratch;
  MakeGame(scratch.Path() / "EA GAMES/NFS HP2");
  MakeGame(scratch.Path() / "Mine");
  MakeGame(scratch.Path() / "a/b/c");
  const std::vector<FoundGame> found = FindWindowsGamesBelow(scratch.Path());
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].folder, scratch.Path() / "EA GAMES/NFS HP2");
  EXPECT_EQ(found[1].folder, scratch.Path() / "Mine");
}

TEST(WindowsGames, AnIconNamesItsFolder) {
  EXPECT_EQ(IconFolder("\"C:/Games/NFS/nfshp2.exe\",0"), fs::path("C:/Games/NFS"));
  EXPECT_EQ(IconFolder("C:/Games/NFS/nfshp2.exe"), fs::path("C:/Games/NFS"));
  EXPECT_EQ(IconFolder("C:/Games/NFS, Deluxe/nfshp2.exe,-101"), fs::path("C:/Games/NFS, Deluxe"));
  EXPECT_EQ(IconFolder(""), fs::path());
}

}  // namespace
}  // namespace rivalkit::window
