// Windows never virtualizes a program with administrative rights: the game and Rivalkit
// must both run elevated or both not, or they see different files. The player is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/StoreNotice.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/VirtualStore.h"
#include "support/ScratchFolder.h"
#endif

namespace rivalkit {
namespace {

namespace fs = std::filesystem;
using Kind = StoreNotice::Kind;

struct NoticeCase {
  const char* name;
  StoreFacts facts;
  std::optional<Kind> kind;
};

using Accounts = std::optional<std::pair<std::string, std::string>>;

StoreFacts Facts(bool virtualized, std::optional<fs::path> gameAsAdministrator, bool elevated,
                 std::optional<fs::path> copies, bool inForce = true, Accounts accounts = {}) {
  StoreFacts facts;
  facts.virtualized = virtualized;
  facts.gameRunsAsAdministrator = std::move(gameAsAdministrator);
  facts.elevated = elevated;
  facts.storeCopies = std::move(copies);
  facts.storeInForce = inForce;
  facts.otherAccount = std::move(accounts);
  return facts;
}

TEST(StoreNoticeTest, TellsWhereTheGameAndRivalkitSeeDifferentFiles) {
  const fs::path exe = "C:\\Games\\HP2\\NFSHP2.exe";
  const fs::path copies = "C:\\Users\\jo\\AppData\\Local\\VirtualStore\\Games\\HP2";
  const NoticeCase cases[] = {
      {"NothingToTell", {}, std::nullopt},
      {"VirtualizedGameAsAdministrator", Facts(true, exe, false, std::nullopt),
       Kind::GameRunsAsAdministrator},
      // Without virtualization both read the game folder, whoever is elevated.
      {"GameAsAdministratorNotVirtualized", Facts(false, exe, false, std::nullopt), std::nullopt},
      {"ElevatedBesideCopies", Facts(false, std::nullopt, true, copies),
       Kind::ElevatedBesideStoreCopies},
      {"ElevatedWithoutCopies", Facts(false, std::nullopt, true, std::nullopt), std::nullopt},
      {"CopiesButNotElevated", Facts(true, std::nullopt, false, copies), std::nullopt},
      // Copies left from when Windows virtualized: no game reads them now (no UAC, no
      // virtualization by policy, or luafv stopped), so nothing is to be said.
      {"ElevatedBesideStaleCopies", Facts(false, std::nullopt, true, copies, false), std::nullopt},
      // "Run as administrator" with another account's password: that account's files are
      // edited, whatever else is true; said first.
      // Rivalkit edits the store's copies, and the game folder's files are others: a game
      // elevated by its shortcut, or asked each time, reads those.
      {"CopiesDifferFromTheGameFolder",
       [&] {
         StoreFacts facts = Facts(true, std::nullopt, false, std::nullopt);
         facts.copiesDiffer = copies;
         return facts;
       }(),
       Kind::CopiesDifferFromTheGameFolder},
      {"AnotherAccount", Facts(true, exe, true, copies, true, Accounts{{"PC\\admin", "PC\\kid"}}),
       Kind::OtherAccount},
  };
  for (const NoticeCase& row : cases) {
    const std::optional<StoreNotice> notice = StoreNoticeFor(row.facts);
    ASSERT_EQ(notice.has_value(), row.kind.has_value()) << row.name;
    if (!notice) continue;
    EXPECT_EQ(notice->kind, *row.kind) << row.name;
    if (*row.kind == Kind::OtherAccount) {
      EXPECT_EQ(notice->account, "PC\\admin");
      EXPECT_EQ(notice->desktopAccount, "PC\\kid");
      continue;
    }
    EXPECT_EQ(notice->named, *row.kind == Kind::GameRunsAsAdministrator ? exe : copies) << row.name;
  }
  // The layer set on the exe is said before the copies that differ.
  StoreFacts both = Facts(true, exe, false, std::nullopt);
  both.copiesDiffer = copies;
  EXPECT_EQ(StoreNoticeFor(both)->kind, Kind::GameRunsAsAdministrator);
}

#ifdef _WIN32
// The compatibility layers are values under AppCompatFlags\Layers, named by the exe's path,
// holding its layers ("~ RUNASADMIN WIN98"), as Windows' Compatibility page writes them;
// they are written here into Wine's registry, which keeps them without acting on them.
TEST(StoreNoticeTest, FindsAnExeOfTheGameSetToRunAsAdministrator) {
  testing::ScratchFolder scratch;
  const fs::path game = scratch.Path() / L"Game";
  const wchar_t* kLayers =
      L"Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
  HKEY layers = nullptr;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kLayers, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &layers, nullptr),
            ERROR_SUCCESS);
  auto set = [&](const std::wstring& name, const std::wstring& data) {
    ::RegSetValueExW(layers, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                     static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
  };
  const std::wstring elsewhere = (scratch.Path() / L"Other\\NFSHP2.exe").native();
  const std::wstring exe = (game / L"NFSHP2.exe").native();
  set(elsewhere, L"~ RUNASADMIN");
  set(exe, L"~ WIN98 HIGHDPIAWARE");
  EXPECT_EQ(ExeSetToRunAsAdministrator(game), std::nullopt);
  set(exe, L"~ WIN98 RUNASADMIN");
  EXPECT_EQ(ExeSetToRunAsAdministrator(game), fs::path(exe));
  // Written in another case: Windows compares paths ignoring it.
  ::RegDeleteValueW(layers, exe.c_str());
  std::wstring upper = exe;
  for (wchar_t& c : upper) c = static_cast<wchar_t>(::towupper(c));
  set(upper, L"RUNASADMIN");
  EXPECT_EQ(ExeSetToRunAsAdministrator(game), fs::path(upper));
  ::RegDeleteValueW(layers, upper.c_str());
  ::RegDeleteValueW(layers, elsewhere.c_str());
  ::RegCloseKey(layers);
}

// Copies of the game's files in the user's store, which a game started normally reads.
TEST(StoreNoticeTest, FindsTheStoresCopies) {
  testing::ScratchFolder scratch;
  const fs::path game = scratch.Path() / L"Programs\\Game";
  const VirtualStoreRule places{
      true, {(scratch.Path() / L"Programs").native()}, (scratch.Path() / L"VirtualStore").native()};
  EXPECT_EQ(StoreCopiesOf(game, places), std::nullopt);
  const fs::path stored =
      scratch.Path() / L"VirtualStore" / scratch.Path().relative_path() / L"Programs\\Game";
  testing::WriteBytes(stored / L"AI\\racetune.ini", "[Advanced]\r\n");
  EXPECT_EQ(StoreCopiesOf(game, places), stored);
  // Differing from the game folder's own only where both are there and not the same.
  EXPECT_EQ(CopiesDifferingFromTheGameFolder(game, places), std::nullopt);
  testing::WriteBytes(game / L"AI\\racetune.ini", "[Advanced]\r\n");
  EXPECT_EQ(CopiesDifferingFromTheGameFolder(game, places), std::nullopt);
  testing::WriteBytes(game / L"AI\\racetune.ini", "[Advanced]\r\nRacer.ClassFactor=0.05\r\n");
  EXPECT_EQ(CopiesDifferingFromTheGameFolder(game, places), stored);
}
#endif

}  // namespace
}  // namespace rivalkit
