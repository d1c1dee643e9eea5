#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace rivalkit {

// What a player must know when the game and Rivalkit would not see the same files: Windows
// does not virtualize a program that runs with administrative rights, so the game and
// Rivalkit must both run elevated or both not.
struct StoreNotice {
  enum class Kind {
    // The game is set to run as administrator (a compatibility layer RUNASADMIN): it reads
    // the game folder, while Rivalkit writes the player's VirtualStore copies.
    GameRunsAsAdministrator,
    // Rivalkit runs elevated and writes the game folder, while a game started normally
    // reads the player's VirtualStore copies.
    ElevatedBesideStoreCopies,
    // Rivalkit runs as another account than the desktop's ("Run as administrator" with
    // another account's password): it edits that account's files, not the player's.
    OtherAccount,
    // Rivalkit edits the player's VirtualStore copies, and the game folder's own files
    // differ from them: a game started as administrator (by a shortcut, or each time it is
    // asked) reads those instead.
    CopiesDifferFromTheGameFolder,
  };
  Kind kind;
  std::filesystem::path named;  // the game's exe, or the folder of the store's copies
  std::string account;          // for OtherAccount: the account Rivalkit runs as
  std::string desktopAccount;   // and the desktop's
};

// The facts, as the system tells them.
struct StoreFacts {
  bool virtualized = false;  // Rivalkit follows the store rule for this game folder
  std::optional<std::filesystem::path> gameRunsAsAdministrator;  // the exe so set
  bool elevated = false;                                         // Rivalkit's own token
  std::optional<std::filesystem::path> storeCopies;  // the store's folder holding copies
  // Whether a game started normally would be virtualized and read those copies: user
  // account control and virtualization on by policy, and luafv running, as for the store
  // rule itself; where not, the copies are stale, and no advice about them can be followed.
  bool storeInForce = true;
  // The account Rivalkit runs as and the desktop's (the shell's), when they differ: the game
  // a player starts runs as the desktop's and reads its own copies. Windows-1252.
  std::optional<std::pair<std::string, std::string>> otherAccount;
  // Where Rivalkit edits the store's copies: the folder of those copies, when a game file in
  // the game folder differs from its copy.
  std::optional<std::filesystem::path> copiesDiffer;
};

// The notice the facts call for, if any.
std::optional<StoreNotice> StoreNoticeFor(const StoreFacts& facts);

// The facts for the game folder: on Windows from the registry, the token and the store;
// elsewhere none.
StoreFacts StoreFactsOf(const std::filesystem::path& gameFolder);

#ifdef _WIN32
struct VirtualStoreRule;
// An exe in the game folder set to run as administrator, for this user or for all, in
// either view of the registry.
std::optional<std::filesystem::path> ExeSetToRunAsAdministrator(
    const std::filesystem::path& gameFolder);
// The folder in the store, under places, whose AI folder holds a copy of a game file.
std::optional<std::filesystem::path> StoreCopiesOf(const std::filesystem::path& gameFolder,
                                                   const VirtualStoreRule& places);
// The folder in the store, under places, whose copy of a game file differs from the game
// folder's own file; nothing when each is missing on one side or the same.
std::optional<std::filesystem::path> CopiesDifferingFromTheGameFolder(
    const std::filesystem::path& gameFolder, const VirtualStoreRule& places);
#endif

}  // namespace rivalkit
