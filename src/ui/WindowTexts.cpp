/*
 * Supplies the window's built-in German wording as two fixed tables and one assembled text. Both
 * tables are built on the first call and handed out by const reference, so a language switch
 * changes the program-wide copies and leaves these originals as they were. LanguageKey turns a
 * position in the first table into a key of the language file, which ties the order of the entries
 * to that file. CreditsText builds its text anew on each call and works the contact address into
 * it.
 */
#include "ui/WindowTexts.h"

#include <QStringList>

namespace rivalkit::ui {

// An entry's place decides its key: "Info" at index 3 belongs to "str04", the last entry at index
// 25 to "str26". Inserting or removing an entry therefore shifts the pairing of those behind it.
// An entry too many does not compile, but one too few leaves an empty string at the end without an
// error.
const std::array<QString, kLanguageTextCount>& BuiltInLanguageTexts() {
  // Adjacent literals inside one QStringLiteral join into a single entry with nothing between
  // them, so a piece has to bring its own blank at the break, as "Gegenverkehr " does before
  // "verhalten".
  static const std::array<QString, kLanguageTextCount> texts = {
      QStringLiteral("Gegnerverhalten"),
      QStringLiteral("Schwierigkeitsgrad"),
      QStringLiteral("Geschwindigkeitsdifferenzen"),
      QStringLiteral("Info"),
      QStringLiteral("Fahrverhalten der Computergegner"),
      QStringLiteral("Fahrverhalten der Computergegner im \"Sei ein Cop\"-Modus"),
      QStringLiteral("Fahrverhalten des Gegenverkehrs"),
      QStringLiteral("Das Fahrverhalten gibt an, wie sich die Gegner bzw. der Gegenverkehr "
                     "verhalten. 'Aggressive' bedeutet, dass sie sehr aggressiv agieren. In der "
                     "Einstellung 'Timid' fahren die Konkurrenten da- gegen sehr zurückhaltend."),
      QStringLiteral("Geschwindigkeit des Gegenverkehrs"),
      QStringLiteral("Maximalgeschwindigkeit des Polizeihubschraubers"),
      QStringLiteral("Die Geschwindigkeitseinstellungen sollten eigentlich selbsterklärend sein. "
                     "Beim Gegenverkehr ist jedoch zu beachten, dass die Fahrzeuge bei zu hohem "
                     "Tempo ins Schleudern geraten bzw. von der Strecke abkommen. So kann es dann "
                     "schon mal passieren, dass einem an der nächsten Ecke ein Bus quer entgegen "
                     "kommt..... "),
      QStringLiteral("Geschwindigkeitsfaktor für normale Rennen "),
      QStringLiteral("Geschwindigkeitsfaktor für den \"Sei ein Cop\"-Modus"),
      QStringLiteral("Der Geschwindigkeitsfaktor ist ein Prozentwert, der angibt wie schnell die "
                     "Gegner sind. Durch Erhöhen der Werte werden die Konkurrenten also schneller "
                     "und sind somit schwerer zu besiegen. Die Angaben zu den "
                     "Geschwindigkeitsfaktoren beziehen sich in beiden Fällen auf den Profi- "
                     "Modus."),
      QStringLiteral("Faktordifferenz zum Anfängermodus "),
      QStringLiteral("Faktordifferenz zum Fortgeschrittenenmodus "),
      QStringLiteral("Die Faktordifferenzen geben an, um wieviel Prozent langsamer die Gegner in "
                     "den Schwierigkeitsgraden 'Anfänger' bzw. 'Fortgeschrittener' im Vergleich "
                     "zum Profimodus fahren."),
      QStringLiteral("Geschwindigkeitsunterschied zwischen KI-Fahrern"),
      QStringLiteral("Jeder Gegner besitzt einen Skill-Level zwischen 0 und 10 der angibt, wie gut "
                     "oder schlecht er fährt. Über die Einstellung 'Geschwindigkeitsunterschied' "
                     "lässt sich nun angeben, um wieviel Prozent langsamer ein Fahrer der "
                     "niedrigsten Klasse im Verhältnis zur höhsten ist. Wählt man hier einen Wert "
                     "nahe Null, so sollten alle gegnerischen Fahrer in etwa gleich stark sein."),
      QStringLiteral("Klassenfaktor"),
      QStringLiteral("Dieser Faktor gibt den Geschwindigkeitsunterschied zwischen den "
                     "verschiedenen Fahrzeugklassen an. Je kleiner der Wert, desto geringer sind "
                     "die Geschwindigkeitsunterschiede."),
      QStringLiteral("SpreadFactor"),
      QStringLiteral("Dieser Faktor gibt an wie stark die Rundenzeiten der Gegner in einem Rennen "
                     "varieren. Je kleiner der eingestellte Wert ist, desto mehr nähern sich die "
                     "Rundenzeiten der einzelnen Gegner aneinander an. Das führt dazu, dass das "
                     "Feld insgesamt näher zusammen bleibt.  Achtung: Die Rundenzeiten werden auch "
                     "durch Fahrfehler, Rempeleien u.ä. beeinflusst."),
      QStringLiteral("Lap Faktor"),
      QStringLiteral("Diese Einstellung hat eine ähnliche Bedeutung wie der "
                     "Rundenzeitdifferenzfaktor, gilt jedoch nur für die Gegner hinter dem "
                     "Spielerfahrzeug. Je höher der Wert gesetzt wird, desto näher rücken die "
                     "Gegner hinter dem Spieler zusammen."),
      QStringLiteral("Fragen, Kritik, Anregungen an "),
  };
  return texts;
}

QString LanguageKey(size_t index) {
  // Keys count from 1 and are padded with zeros to two digits: index 0 gives "str01", index 9
  // gives "str10". Two is only the least width, so index 99 would give "str100"; for a key of the
  // table the index must stay below kLanguageTextCount.
  return QStringLiteral("str%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

// An index here does not serve for the language texts: the speed of the oncoming traffic is entry
// 0 in this table and entry 8 in that one. The blank at the end of each prefix keeps it apart from
// the value, so "Close Lap Factor : " and 0 read "Close Lap Factor : 0".
const std::array<QString, kValueLabelCount>& BuiltInCaptionPrefixes() {
  // The header initialises CaptionPrefixes through this function during static initialisation. A
  // static inside the function is built when first asked for, whereas a table at namespace scope
  // in this file might not exist yet at that moment.
  static const std::array<QString, kValueLabelCount> prefixes = {
      QStringLiteral("Geschwindigkeit des Gegenverkehrs "),
      QStringLiteral("Maximalgeschwindigkeit des Polizeihubschraubers "),
      QStringLiteral("Geschwindigkeitsfaktor für normale Rennen : "),
      QStringLiteral("Geschwindigkeitsfaktor \"Sei ein Cop\"-Modus : "),
      QStringLiteral("Faktordifferenz zum Anfängermodus : "),
      QStringLiteral("Faktordifferenz zum Fortgeschrittenenmodus : "),
      QStringLiteral("Geschwindigkeitsunterschied zwischen KI-Fahrern : "),
      QStringLiteral("Geschwindigkeitsfaktor Fahrzeugklassen : "),
      QStringLiteral("Close Lap Factor : "),
      QStringLiteral("Rundenzeitdifferenzfaktor : "),
  };
  return prefixes;
}

QString CreditsText() {
  // One blank and 43 hash signs, 44 characters, used for each of the rules between the sections.
  const QString separator = QStringLiteral(" ") + QString(43, QLatin1Char('#'));
  const QString address = QString::fromLatin1(kContactAddress);
  // Each element becomes one line, and an empty QString makes a blank one. The default values are
  // plain text, not taken from the settings, so a default changed elsewhere has to be changed here
  // too. The runs of blanks before the colons are part of the text and differ from line to line.
  const QStringList lines = {
      separator,
      QString(),
      QStringLiteral(" Nutzung:"),
      QString(),
      QStringLiteral(" Die Nutzung erfolgt auf eigene Gefahr. Für"),
      QStringLiteral(" Schäden an Spieldateien oder Spielständen"),
      QStringLiteral(" wird keine Haftung übernommen. Sichern Sie"),
      QStringLiteral(" vorher den Ordner AI im Spielverzeichnis."),
      QString(),
      separator,
      QString(),
      QStringLiteral(" Weitergabe:"),
      QString(),
      QStringLiteral(" Das Tool darf kostenlos und unverändert"),
      QStringLiteral(" weitergegeben werden, zusammen mit dieser"),
      QStringLiteral(" Info. Wer es zum Download anbieten möchte,"),
      QStringLiteral(" sollte das bitte vorher per Mail an"),
      QStringLiteral(" ") + address + QStringLiteral("- tun."),
      QString(),
      separator,
      QString(),
      QStringLiteral(" Standardwerte für die einzelnen Einstellungen:"),
      QString(),
      QStringLiteral(" Geschwindigkeitsfaktor norm. Rennen        : 97"),
      QStringLiteral(" Geschwindigkeitsfaktor \"Sei ein Cop\"         : 93"),
      QString(),
      QStringLiteral(" Differenz Profimodus & Anfänger                   : 17"),
      QStringLiteral(" Differenz Profimodus & Fortgeschrittener    : 7"),
      QString(),
      QStringLiteral(" Helikoptergeschwindigkeit maximal             : 230 mph"),
      QStringLiteral(" Geschwindigkeit des Gegenverkehrs          : 35 mph"),
      QString(),
      QStringLiteral(" Fahrverhalten Gegner                                        : neutral"),
      QStringLiteral(" Fahrverhalten Gegenverkehr                          : neutralneutral"),
      QStringLiteral(" Geschwindigkeitsunterschied                         : 10"),
      QString(),
      QStringLiteral(" Geschwindigkeitsfaktor Fahrzeugklassen  : 5"),
      QStringLiteral(" Rundenzeitdifferenzfaktor                                 : 100"),
      QStringLiteral(" Close Lap Factor                                                 : 0"),
      QString(),
      separator,
      QStringLiteral(" Need for Speed ist eine Marke von Electronic"),
      QStringLiteral(" Arts. Rivalkit ist kein Produkt von EA."),
      separator,
      QString(91, QLatin1Char(' ')) + QStringLiteral("17/03/2003"),
      separator,
  };
  // The line feed goes only between elements: 46 lines get 45 breaks, and no empty line follows
  // the last rule.
  return lines.join(QLatin1Char('\n'));
}

}  // namespace rivalkit::ui
