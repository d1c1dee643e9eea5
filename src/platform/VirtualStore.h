#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/WriteRefusal.h"

namespace rivalkit {

// Windows' file virtualization, as it works for the game: a 32-bit program without an
// execution level, run with a limited token, that is denied a write below a protected
// folder (Program Files, Windows, ProgramData) writes a copy in the user's VirtualStore
// instead, and from then on reads that copy. Rivalkit.exe is a 64-bit program, which
// Windows never virtualizes, so it follows the same rule itself to see and change the
// files the game sees.
struct VirtualStoreRule {
  // Whether Windows would virtualize the game: a limited token and virtualization
  // allowed. Never under Wine, which virtualizes nothing.
  bool active = false;
  // Full Windows paths ("C:\Program Files (x86)") below which writes are virtualized.
  std::vector<std::wstring> protectedFolders;
  // The user's store, "%LOCALAPPDATA%\VirtualStore".
  std::wstring store;
};

// Where the store keeps its copy of fullPath, a full Windows path without "." or ".."
// parts ("C:\Program Files (x86)\EA GAMES\NFS\AI\AIRacers.ini" becomes
// "<store>\Program Files (x86)\EA GAMES\NFS\AI\AIRacers.ini"); nothing when the rule is
// off or the path lies below no protected folder. Names are compared ignoring case, as
// Windows does; "\\?\" in front of either path is ignored.
std::optional<std::wstring> VirtualStorePlace(std::wstring_view fullPath,
                                              const VirtualStoreRule& rule);

// Which of the two places a file is read or written at.
enum class FilePlace { GameFolder, Store };

struct FilePlaceFacts {
  bool virtualized = false;  // the rule is on and the file has a place in the store
  bool copyInStore = false;  // a copy is there
  // Whether the file in the game folder may be written, and if not why (for a write).
  std::optional<WriteRefusal> gameFolderRefusal;
};

// A copy in the store is read and written there. Otherwise the file in the game folder
// is read, and written there unless Windows denies it the right to, when the write makes
// a new copy in the store. Any other refusal (a read-only file, a full disk) stays.
FilePlace PlaceToRead(const FilePlaceFacts& facts);
FilePlace PlaceToWrite(const FilePlaceFacts& facts);

// Whether Windows would virtualize the game for this user: never under Wine; only for a
// limited token that allows it, with user account control and virtualization on by
// policy; and only while luafv, the filter driver that does it, runs (unknown counts as
// running, as it is by default).
struct VirtualizationFacts {
  bool underWine = false;
  bool tokenVirtualizable = false;
  std::optional<bool> filterRunning;
};
constexpr bool WindowsVirtualizes(const VirtualizationFacts& facts) {
  return !facts.underWine && facts.tokenVirtualizable && facts.filterRunning.value_or(true);
}

#ifdef _WIN32
// The rule this process follows: at first what the system says (asked once), unless a
// test program set another.
const VirtualStoreRule& CurrentVirtualStoreRule();
void SetVirtualStoreRule(VirtualStoreRule rule);

// Where the store would keep the game's copies for this user, whether or not Windows
// virtualizes this process: the rule switched on over the system's own folders.
VirtualStoreRule StorePlaces();
// Whether this process runs with administrative rights, which Windows never virtualizes.
bool TokenIsElevated();
// Whether Windows virtualizes a program started with a limited token here: user account
// control and virtualization on by policy, and luafv running (or not telling).
bool SystemVirtualizesLimitedPrograms();
// The account this process runs as and the desktop's (the account of the shell's process),
// as "DOMAIN\name" in Windows-1252, when they differ; nothing when they are one or the
// system does not tell (GetShellWindow, then the shell process's token).
std::optional<std::pair<std::string, std::string>> AccountsIfNotTheDesktops();
#endif

}  // namespace rivalkit
