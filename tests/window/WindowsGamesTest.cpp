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

using testing::LayOutGameAt;

// Drives as folders of the scratch folder; each row a place the game may be, or a trap.
TEST(WindowsGames, FoundWhereTheSystemLeadsAndNowhereElse) {
  ScratchFolder scratch;
  const fs::path c = scratch.Path() / "C";
  const fs::path d = scratch.Path() / "D";
  const fs::path e = scratch.Path() / "E";
  const fs::path f = scratch.Path() / "F";
  LayOutGameAt(c / "Program Files (x86)/EA GAMES/Need For Speed Hot Pursuit 2");
  LayOutGameAt(d / "Games/NFS HP2");
  fs::create_directories(e / "Users");                        // a drive with no EA folder
  LayOutGameAt(c / "Games/collection/NFS HP2");                   // two levels down: not looked at
  LayOutGameAt(f / "Elsewhere/NFS");                              // only the list leads here
  LayOutGameAt(f / "Iconed/NFS");                                 // by its icon
  LayOutGameAt(f / "Unrelated");                                  // another program's folder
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
  LayOutGameAt(scratch.Path() / "EA GAMES/NFS HP2");
  LayOutGameAt(scratch.Path() / "Mine");
  LayOutGameAt(scratch.Path() / "a/b/c");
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
