// The last game folder used, kept for the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ScratchFolder.h"
#include "window/LastGameFolder.h"

namespace rivalkit::window {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// The last game folder is remembered in a plain settings file; a missing or damaged one
// is none. A folder of any script comes back as it went, the file holding UTF-8.
TEST(LastGameFolder, RememberedInThePlayersSettings) {
  ScratchFolder folder;
#ifndef _WIN32
  EXPECT_EQ(SettingsFile("/xdg", "/home/jo"), "/xdg/rivalkit/rivalkit.conf");
  EXPECT_EQ(SettingsFile(nullptr, "/home/jo"), "/home/jo/.config/rivalkit/rivalkit.conf");
  EXPECT_EQ(SettingsFile("relative", "/home/jo"), "/home/jo/.config/rivalkit/rivalkit.conf");
#endif
  const std::filesystem::path settings = folder.Path() / "config/rivalkit/rivalkit.conf";
  EXPECT_EQ(LastGameFolder(settings), std::nullopt);
  WriteBytes(settings, "\x00\xFF garbage [Start\nLastGameFolder=relative/path\n");
  EXPECT_EQ(LastGameFolder(settings), std::nullopt);
  WriteBytes(settings, "# mine\n[Other]\nkey=1\n");
  ASSERT_TRUE(RememberGameFolder(settings, folder.Path() / "games/NFS HP2/"));
  EXPECT_EQ(LastGameFolder(settings), (folder.Path() / "games/NFS HP2/").lexically_normal());
  EXPECT_NE(ReadBytes(settings).find("# mine\n[Other]\nkey=1\n"), std::string::npos);
  const std::filesystem::path greek = folder.Path() / std::filesystem::path(u8"Παιχνίδια/NFS");
  ASSERT_TRUE(RememberGameFolder(settings, greek));
  EXPECT_EQ(LastGameFolder(settings), greek.lexically_normal());
  EXPECT_NE(ReadBytes(settings).find("\xCE\xA0\xCE\xB1"), std::string::npos);
}

}  // namespace
}  // namespace rivalkit::window
