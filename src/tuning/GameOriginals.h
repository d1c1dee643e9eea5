#pragma once

#include <string>
#include <string_view>

namespace rivalkit {

// The game's own AI files as they were before Rivalkit first changed one, kept once in a
// folder of the game's AI folder, so that a player can always go back to them. Where the
// game's files are virtualized (see platform/VirtualStore.h), the copies follow the same
// rule as the game's files.
inline constexpr std::string_view kOriginalsFolderPath = ".\\AI\\Before Rivalkit";
inline constexpr std::string_view kOriginalAiRacersPath = ".\\AI\\Before Rivalkit\\AIRacers.ini";
inline constexpr std::string_view kOriginalRacetunePath = ".\\AI\\Before Rivalkit\\racetune.ini";

// Keeps a copy of each game file as it is now, each made whole or not at all, unless
// one is kept already: a copy is never overwritten or removed. A missing game file has
// nothing to keep. Throws ProfileWriteError naming the copy that cannot be made.
void KeepGameOriginals();

// Whether a kept copy is there to go back to.
bool GameOriginalsKept();

// Puts each game file back as its kept copy holds it, in one whole replacement each; a
// file that already holds those bytes is left alone. Throws ProfileWriteError naming the
// game file that cannot be written; the files before it are put back.
void RestoreGameOriginals();

// Going back without the window ("--restore"), in the working folder.
enum class RestoreOutcome { Restored, NotAGameFolder, NothingKept, Failed };
struct RestoreResult {
  RestoreOutcome outcome;
  std::string error;  // for Failed: the error's text
};
RestoreResult RestoreGameFiles();

}  // namespace rivalkit
