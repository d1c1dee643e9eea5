#pragma once

#include <string_view>

namespace rivalkit {

// The boxes of the saving pass, Windows-1252 like every text of the program. The
// window's own texts are in window/WindowTexts.h, which shows these beside them.
inline constexpr std::string_view kSavingErrorCaption = "Fehler";
// Shown for the race opponents and for the cop-mode opponents alike.
inline constexpr std::string_view kOpponentsNotChanged =
    "Gegnerverhalten konnte nicht ge\xE4ndert werden!";
// The missing blank is the program's own text.
inline constexpr std::string_view kTrafficNotChanged =
    "Gegenverkehrsverhalten konnte nicht ge\xE4ndertwerden!";

}  // namespace rivalkit
