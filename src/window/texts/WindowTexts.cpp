#include "window/texts/WindowTexts.h"

namespace rivalkit::window {

std::string LanguageKey(size_t index) {
  const size_t number = index + 1;
  return (number < 10 ? "str0" : "str") + std::to_string(number);
}

std::string ShownCaption(std::string_view caption) {
  std::string shown;
  shown.reserve(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 >= caption.size()) break;
      ++i;
    }
    shown += caption[i];
  }
  return shown;
}

std::vector<std::string> CreditsLines() {
  const std::string kSeparator = " " + std::string(43, '#');
  return {

      kSeparator,
      "",
      " Nutzung:",
      "",
      " Die Nutzung erfolgt auf eigene Gefahr. F\xFCr",
      (" Sch\xE4"
       "den an Spieldateien oder Spielst\xE4nden"),
      (" wird keine Haftung \xFC"
       "bernommen. Sichern Sie"),
      " vorher den Ordner AI im Spielverzeichnis.",
      "",
      kSeparator,
      "",
      " Weitergabe:",
      "",
      // What the MIT licence allows, in the design's five lines.
      " Rivalkit ist freie Software: Es darf nach",
      (" der MIT-Lizenz genutzt, ver\xE4"
       "ndert und mit"),
      " dem Lizenztext weitergegeben werden. Wer",
      " Fehler melden will, kann das per Mail an",
      " " + std::string(kContactAddress) + "- tun.",
      "",
      kSeparator,
      "",
      " Standardwerte f\xFCr die einzelnen Einstellungen:",
      "",
      " Geschwindigkeitsfaktor norm. Rennen        : 97",
      " Geschwindigkeitsfaktor \"Sei ein Cop\"         : 93",
      "",
      " Differenz Profimodus & Anf\xE4nger                   : 17",
      " Differenz Profimodus & Fortgeschrittener    : 7",
      "",
      " Helikoptergeschwindigkeit maximal             : 230 mph",
      " Geschwindigkeit des Gegenverkehrs          : 35 mph",
      "",
      " Fahrverhalten Gegner                                        : neutral",
      " Fahrverhalten Gegenverkehr                          : neutralneutral",
      " Geschwindigkeitsunterschied                         : 10",
      "",
      " Geschwindigkeitsfaktor Fahrzeugklassen  : 5",
      " Rundenzeitdifferenzfaktor                                 : 100",
      " Close Lap Factor                                                 : 0",
      "",
      kSeparator,
      " Need for Speed ist eine Marke von Electronic",
      " Arts. Rivalkit ist kein Produkt von EA.",
      kSeparator,
      std::string(91, ' ') + "17/03/2003",
      kSeparator,
  };
}

}  // namespace rivalkit::window
