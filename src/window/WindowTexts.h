#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tuning/Settings.h"
#include "window/Version.h"

namespace rivalkit::window {

// Every text here is Windows-1252, as the game files and the language file are.

// The program's title on the task bar and on the error boxes.
inline constexpr std::string_view kApplicationTitle =
    "Rivalkit for Need for Speed(TM) Hot Pursuit 2";
inline constexpr std::string_view kWindowCaption = "Rivalkit " RIVALKIT_CAPTION_VERSION;

inline constexpr std::string_view kContactAddress = "rivalkit@example.org";
inline constexpr std::string_view kMailLink = "mailto:rivalkit@example.org";
inline constexpr std::string_view kPartnerSiteAddress = "http://example.org";
inline constexpr std::string_view kSpecialInfo = "SpecialEdition for Example Racing";

inline constexpr std::string_view kCopyrightLine = "Copyright \xA9 2026 die Rivalkit-Autoren";
inline constexpr std::string_view kShortCopyrightLine = "\xA9 2026 Rivalkit-Autoren";

// The boxes of the window's own events.
inline constexpr std::string_view kStartErrorCaption = "Fehler / Error";
inline constexpr std::string_view kNotInGameFolder =
    "Kopieren Sie dieses Tool in Ihr NfS HP2 Verzeichnis / Please copy this tool into your "
    "NfS HP2 directory!";
inline constexpr std::string_view kLanguageErrorCaption = "Error";
inline constexpr std::string_view kLanguageFileNotFound = "File not found: rivalkit.ini";
inline constexpr std::string_view kLanguageFileErrors = "Errors in rivalkit.ini";

// The boxes of saving, for a list the player set to no attitude word. The race opponents
// and the cop-mode opponents share one; the missing blank is the program's own text.
inline constexpr std::string_view kSavingErrorCaption = "Fehler";
inline constexpr std::string_view kOpponentsNotChanged =
    "Gegnerverhalten konnte nicht ge\xE4ndert werden!";
inline constexpr std::string_view kTrafficNotChanged =
    "Gegenverkehrsverhalten konnte nicht ge\xE4ndertwerden!";
constexpr std::string_view ListNotSavedText(AttitudeList list) {
  return list == AttitudeList::Traffic ? kTrafficNotChanged : kOpponentsNotChanged;
}

// The language file beside the tool, and its two sections.
inline constexpr std::string_view kLanguageFilePath = ".\\rivalkit.ini";
inline constexpr std::string_view kGermanSection = "Deutsch";
inline constexpr std::string_view kEnglishSection = "English";

// "str01" ... "str26" for index 0 ... 25.
std::string LanguageKey(size_t index);

// A caption as shown and as a screen reader reads it: an "&" marks the character after
// it as the control's key and is not shown, "&&" shows one "&".
std::string ShownCaption(std::string_view caption);

// The 46 lines of the credits box on the info tab.
std::vector<std::string> CreditsLines();

}  // namespace rivalkit::window
