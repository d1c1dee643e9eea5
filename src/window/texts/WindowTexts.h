#pragma once

#include <array>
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

// The window's built-in German texts, Windows-1252. The first table is indexed by the
// language file's keys: entry n - 1 is what "strNN" replaces.
inline constexpr std::array<std::string_view, 26> kBuiltInTexts = {
    // str01 to str04: the tabs.
    "Gegnerverhalten",
    "Schwierigkeitsgrad",
    "Geschwindigkeitsdifferenzen",
    "Info",
    // str05 to str11: the opponents' behaviour.
    "Fahrverhalten der Computergegner",
    "Fahrverhalten der Computergegner im \"Sei ein Cop\"-Modus",
    "Fahrverhalten des Gegenverkehrs",
    "Das Fahrverhalten gibt an, wie sich die Gegner bzw. der Gegenverkehr verhalten. "
    "'Aggressive' bedeutet, dass sie sehr aggressiv agieren. In der Einstellung 'Timid' "
    "fahren die Konkurrenten da- gegen sehr zur\xFC"
    "ckhaltend.",
    "Geschwindigkeit des Gegenverkehrs",
    "Maximalgeschwindigkeit des Polizeihubschraubers",
    "Die Geschwindigkeitseinstellungen sollten eigentlich selbsterkl\xE4rend sein. Beim "
    "Gegenverkehr ist jedoch zu beachten, dass die Fahrzeuge bei zu hohem Tempo ins "
    "Schleudern geraten bzw. von der Strecke abkommen. So kann es dann schon mal passieren, "
    "dass einem an der n\xE4"
    "chsten Ecke ein Bus quer entgegen kommt..... ",
    // str12 to str19: the difficulty levels.
    "Geschwindigkeitsfaktor f\xFCr normale Rennen ",
    "Geschwindigkeitsfaktor f\xFCr den \"Sei ein Cop\"-Modus",
    "Der Geschwindigkeitsfaktor ist ein Prozentwert, der angibt wie schnell die Gegner sind. "
    "Durch Erh\xF6hen der Werte werden die Konkurrenten also schneller und sind somit schwerer "
    "zu besiegen. Die Angaben zu den Geschwindigkeitsfaktoren beziehen sich in beiden F\xE4llen "
    "auf den Profi- Modus.",
    "Faktordifferenz zum Anf\xE4ngermodus ",
    "Faktordifferenz zum Fortgeschrittenenmodus ",
    "Die Faktordifferenzen geben an, um wieviel Prozent langsamer die Gegner in den "
    "Schwierigkeitsgraden 'Anf\xE4nger' bzw. 'Fortgeschrittener' im Vergleich zum Profimodus "
    "fahren.",
    "Geschwindigkeitsunterschied zwischen KI-Fahrern",
    "Jeder Gegner besitzt einen Skill-Level zwischen 0 und 10 der angibt, wie gut oder "
    "schlecht er f\xE4hrt. \xDC"
    "ber die Einstellung 'Geschwindigkeitsunterschied' l\xE4sst sich nun angeben, um "
    "wieviel Prozent langsamer ein Fahrer der niedrigsten Klasse im Verh\xE4ltnis zur "
    "h\xF6hsten ist. W\xE4hlt man hier einen Wert nahe Null, so sollten alle gegnerischen "
    "Fahrer in etwa gleich stark sein.",
    // str20 to str25: the speed differences.
    "Klassenfaktor",
    "Dieser Faktor gibt den Geschwindigkeitsunterschied zwischen den verschiedenen "
    "Fahrzeugklassen an. Je kleiner der Wert, desto geringer sind die "
    "Geschwindigkeitsunterschiede.",
    "SpreadFactor",
    "Dieser Faktor gibt an wie stark die Rundenzeiten der Gegner in einem Rennen varieren. Je "
    "kleiner der eingestellte Wert ist, desto mehr n\xE4hern sich die Rundenzeiten der "
    "einzelnen Gegner aneinander an. Das f\xFChrt dazu, dass das Feld insgesamt n\xE4her "
    "zusammen bleibt.  Achtung: Die Rundenzeiten werden auch durch Fahrfehler, Rempeleien "
    "u.\xE4. beeinflusst.",
    "Lap Faktor",
    "Diese Einstellung hat eine \xE4hnliche Bedeutung wie der Rundenzeitdifferenzfaktor, gilt "
    "jedoch nur f\xFCr die Gegner hinter dem Spielerfahrzeug. Je h\xF6her der Wert gesetzt "
    "wird, desto n\xE4her r\xFC"
    "cken die Gegner hinter dem Spieler zusammen.",
    // str26: the info tab.
    "Fragen, Kritik, Anregungen an ",
};

// What a value label shows around its slider's position: the built-in prefix, the unit
// behind the value, and whether a language switch replaces the prefix with the label's
// language text. Found by the language file's key of the label, which the settings table
// gives each slider.
struct ValueCaption {
  int captionKey;
  std::string_view prefix;
  std::string_view unit = {};
  bool languageSetsPrefix = true;
};

inline constexpr std::array<ValueCaption, 10> kValueCaptions = {{
    {9, "Geschwindigkeit des Gegenverkehrs ", " mp/h"},
    {10, "Maximalgeschwindigkeit des Polizeihubschraubers ", " mp/h"},
    {12, "Geschwindigkeitsfaktor f\xFCr normale Rennen : "},
    {13, "Geschwindigkeitsfaktor \"Sei ein Cop\"-Modus : "},
    {15, "Faktordifferenz zum Anf\xE4ngermodus : "},
    {16, "Faktordifferenz zum Fortgeschrittenenmodus : "},
    {18, "Geschwindigkeitsunterschied zwischen KI-Fahrern : ", " %"},
    {20, "Geschwindigkeitsfaktor Fahrzeugklassen : "},
    {24, "Close Lap Factor : ", {}, false},
    {22, "Rundenzeitdifferenzfaktor : "},
}};

// The caption of a slider; each slider's key has one, checked where the controls are.
constexpr const ValueCaption* CaptionOf(Slider slider) {
  for (const ValueCaption& caption : kValueCaptions) {
    if (caption.captionKey == rivalkit::DefinitionOf(slider).captionKey) return &caption;
  }
  return nullptr;
}

// "str01" ... "str26" for index 0 ... 25.
std::string LanguageKey(size_t index);

// A caption as shown and as a screen reader reads it: an "&" marks the character after
// it as the control's key and is not shown, "&&" shows one "&".
std::string ShownCaption(std::string_view caption);

// The 46 lines of the credits box on the info tab.
std::vector<std::string> CreditsLines();

}  // namespace rivalkit::window
