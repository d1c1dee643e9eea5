// Finding the game in the usual Wine and Proton prefixes of a home folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameFinder.h"
#include "support/ScratchFolder.h"

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;
using testing::WriteBytes;

const fs::path kGame = "Program Files (x86)/EA GAMES/Need For Speed Hot Pursuit 2";

void MakeGame(const fs::path& folder, const char* ai = "AI", const char* aiRacers = "AIRacers.ini",
              const char* racetune = "racetune.ini") {
  WriteBytes(folder / ai / aiRacers, "[entity2]\r\n");
  WriteBytes(folder / ai / racetune, "[Advanced]\r\n");
}

struct Expected {
  fs::path folder;  // below the home folder, or absolute
  std::string where;
};

// A home with every kind of prefix, several Steam libraries, links and a few traps.
class GameFinderTest : public ::testing::Test {
 protected:
  GameFinderTest()
      : home_(fs::absolute(scratch_.Path()) / "home"), other_(scratch_.Path() / "data") {
    fs::create_directories(home_);
    // Wine's default prefix, with its links: to the root and out to the home folder.
    MakeGame(home_ / ".wine/drive_c" / kGame);
    fs::create_directories(home_ / ".wine/dosdevices");
    fs::create_directory_symlink("/", home_ / ".wine/dosdevices/z:");
    fs::create_directories(home_ / ".wine/drive_c/users/me");
    MakeGame(home_ / "Documents/Copy of NFS");
    fs::create_directory_symlink(home_ / "Documents", home_ / ".wine/drive_c/users/me/Documents");
    // A loop and a link within the prefix.
    fs::create_directory_symlink("..", home_ / ".wine/drive_c/users/loop");
    // $WINEPREFIX, with names in other case.
    MakeGame(other_ / "prefix/drive_c/GAMES/NFS", "ai", "AIRACERS.INI", "RaceTune.ini");
    // Steam: the native root, its link, and a second library it lists.
    const fs::path steam = home_ / ".local/share/Steam";
    fs::create_directories(steam / "steamapps/compatdata/228980/pfx/drive_c/windows");
    fs::create_directories(home_ / ".steam");
    fs::create_directory_symlink(steam, home_ / ".steam/steam");
    WriteBytes(steam / "steamapps/libraryfolders.vdf",
               "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.string() +
                   "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" +
                   (other_ / "SteamLibrary").string() + "\"\n\t}\n}\n");
    MakeGame(other_ / "SteamLibrary/steamapps/compatdata/2147483650/pfx/drive_c" / kGame);
    // Heroic, Bottles, Lutris in ~/Games, and the Flatpak Steam.
    MakeGame(home_ / "Games/Heroic/Prefixes/default/NFS HP2/drive_c/Games/NFS");
    MakeGame(home_ / ".local/share/bottles/bottles/Racing/drive_c" / kGame);
    MakeGame(home_ / "Games/need-for-speed-hot-pursuit-2/drive_c/EA/NFS");
    MakeGame(home_ /
             ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/1/pfx/"
             "drive_c/NFS");
    // Traps: a prefix without the game, half a game, a game too deep, and one outside any
    // prefix.
    fs::create_directories(home_ / ".local/share/bottles/bottles/Empty/drive_c/windows");
    WriteBytes(home_ / "Games/half/drive_c/NFS/AI/AIRacers.ini", "");
    MakeGame(home_ / "Games/deep/drive_c/a/b/c/d/e/f/g");
    MakeGame(home_ / "NFS outside");
  }

  ScratchFolder scratch_;
  fs::path home_;
  fs::path other_;
};

TEST_F(GameFinderTest, FindsEachGameOnceInAStableOrder) {
  const std::vector<app::FoundGame> found =
      app::FindGames({home_, other_ / "prefix"}, std::chrono::seconds(10));
  const std::vector<Expected> expected = {
      {".wine/drive_c" / kGame, "Wine, default prefix"},
      {other_ / "prefix/drive_c/GAMES/NFS", "Wine, $WINEPREFIX"},
      {other_ / "SteamLibrary/steamapps/compatdata/2147483650/pfx/drive_c" / kGame,
       "Steam (Proton), library " + (other_ / "SteamLibrary").string()},
      {".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/1/pfx/drive_c/NFS",
       "Steam (Proton, Flatpak), library " +
           (home_ / ".var/app/com.valvesoftware.Steam/.local/share/Steam").string()},
      {"Games/Heroic/Prefixes/default/NFS HP2/drive_c/Games/NFS", "Heroic"},
      {".local/share/bottles/bottles/Racing/drive_c" / kGame, "Bottles"},
      {"Games/need-for-speed-hot-pursuit-2/drive_c/EA/NFS", "Games folder"},
  };
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].folder,
              expected[i].folder.is_absolute() ? expected[i].folder : home_ / expected[i].folder)
        << i;
    EXPECT_EQ(found[i].where, expected[i].where) << i;
  }
  EXPECT_EQ(app::FindGames({home_, other_ / "prefix"}, std::chrono::seconds(10)).size(),
            found.size());
}

TEST_F(GameFinderTest, StopsAtTheTimeLimit) {
  EXPECT_TRUE(app::FindGames({home_, std::nullopt}, std::chrono::milliseconds(0)).empty());
}

TEST_F(GameFinderTest, PassesOverUnreadableFolders) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  fs::permissions(home_ / ".wine/drive_c/Program Files (x86)", fs::perms::none);
  const std::vector<app::FoundGame> found = app::FindGames({home_, std::nullopt});
  fs::permissions(home_ / ".wine/drive_c/Program Files (x86)", fs::perms::owner_all);
  EXPECT_EQ(found.front().where,
            "Steam (Proton, Flatpak), library " +
                (home_ / ".var/app/com.valvesoftware.Steam/.local/share/Steam").string());
}

// A Steam library, or Steam's own folder, chosen in the dialog or named: its prefixes lie
// in steamapps/compatdata/<id>/pfx, and Steam's own folder leads to its other libraries.
TEST_F(GameFinderTest, BelowASteamLibraryFindsItsPrefixes) {
  const std::vector<app::FoundGame> library = app::FindGamesBelow(other_ / "SteamLibrary");
  ASSERT_EQ(library.size(), 1u);
  EXPECT_EQ(library.front().folder,
            other_ / "SteamLibrary/steamapps/compatdata/2147483650/pfx/drive_c" / kGame);
  const std::vector<app::FoundGame> steam = app::FindGamesBelow(home_ / ".local/share/Steam");
  ASSERT_EQ(steam.size(), 1u);
  EXPECT_EQ(steam.front().folder, library.front().folder);
  EXPECT_TRUE(app::FindGamesBelow(home_ / ".local/share/bottles/bottles/Empty").empty());
}

TEST(IsGameFolder, BothFilesInAnyCase) {
  ScratchFolder scratch;
  EXPECT_FALSE(app::IsGameFolder("."));
  WriteBytes("ai/AIRACERS.INI", "");
  EXPECT_FALSE(app::IsGameFolder("."));
  WriteBytes("ai/racetune.INI", "");
  EXPECT_TRUE(app::IsGameFolder("."));
}

}  // namespace
}  // namespace rivalkit
