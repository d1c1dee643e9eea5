#pragma once

#include <QString>
#include <array>

namespace rivalkit::ui {

// The program's title on the task bar and on the error boxes.
inline constexpr char kApplicationTitle[] = "Rivalkit for Need for Speed(TM) Hot Pursuit 2";
inline constexpr char kWindowCaption[] = "Rivalkit 1.20";

inline constexpr char kContactAddress[] = "rivalkit@example.org";
inline constexpr char kPartnerSiteName[] = "Example Racing";
inline constexpr char kPartnerSiteAddress[] = "http://example.org";

// The 26 texts the language file replaces, built-in German, in the order of its keys
// "str01" to "str26".
inline constexpr size_t kLanguageTextCount = 26;
const std::array<QString, kLanguageTextCount>& BuiltInLanguageTexts();

// "str01" ... "str26" for index 0 ... 25.
QString LanguageKey(size_t index);

// The ten value labels' prefixes as built in, in the order of the sliders.
inline constexpr size_t kValueLabelCount = 10;
const std::array<QString, kValueLabelCount>& BuiltInCaptionPrefixes();

// Program-wide: the prefixes in front of each slider's value, replaced by a language
// switch, and the texts the last switch read from the language file.
inline std::array<QString, kValueLabelCount> CaptionPrefixes = BuiltInCaptionPrefixes();
inline std::array<QString, kLanguageTextCount> LanguageStrings;

// The 46 lines of the credits box on the info tab.
QString CreditsText();

}  // namespace rivalkit::ui
