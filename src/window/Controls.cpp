#include "window/Controls.h"

#include <algorithm>
#include <vector>

#include "window/WindowTexts.h"

namespace rivalkit::window {

namespace {

constexpr std::array<ControlDefinition, kControlCount> kControls = {{
    {.id = Control::frmMain,
     .name = "frmMain",
     .kind = ControlKind::Window,
     .parent = Control::frmMain,
     .place = {0, 0, 677, 478},
     .text = kWindowCaption},
    {.id = Control::SpeedButton1,
     .name = "SpeedButton1",
     .kind = ControlKind::FlagButton,
     .parent = Control::frmMain,
     .place = {575, 0, 49, 25},
     .accessibleName = "Deutsch"},
    {.id = Control::SpeedButton2,
     .name = "SpeedButton2",
     .kind = ControlKind::FlagButton,
     .parent = Control::frmMain,
     .place = {624, 0, 49, 25},
     .accessibleName = "English"},
    {.id = Control::tabSpeedDiff,
     .name = "tabSpeedDiff",
     .kind = ControlKind::PageControl,
     .parent = Control::frmMain,
     .place = {4, 32, 673, 417},
     .tabOrder = 0},
    {.id = Control::tabAttitude,
     .name = "tabAttitude",
     .kind = ControlKind::Page,
     .parent = Control::tabSpeedDiff,
     .text = "Gegnerverhalten",
     .languageKey = 1,
     .tabOrder = 0},
    {.id = Control::Label1,
     .name = "Label1",
     .kind = ControlKind::Label,
     .parent = Control::tabAttitude,
     .place = {16, 32, 257, 25},
     .text = "Fahrverhalten der Computergegner",
     .languageKey = 5,
     .names = Control::cbxRacer},
    {.id = Control::cbxRacer,
     .name = "cbxRacer",
     .kind = ControlKind::List,
     .parent = Control::tabAttitude,
     .place = {384, 32, 233, 24},
     .text = rivalkit::DefinitionOf(AttitudeList::Racer).initialText,
     .list = AttitudeList::Racer,
     .tabOrder = 0},
    {.id = Control::Label2,
     .name = "Label2",
     .kind = ControlKind::Label,
     .parent = Control::tabAttitude,
     .place = {16, 64, 369, 25},
     .text = "Fahrverhalten der Computergegner im \"Sei ein Cop\"-Modus",
     .languageKey = 6,
     .names = Control::cbxPerp},
    {.id = Control::cbxPerp,
     .name = "cbxPerp",
     .kind = ControlKind::List,
     .parent = Control::tabAttitude,
     .place = {384, 64, 233, 24},
     .text = rivalkit::DefinitionOf(AttitudeList::Perp).initialText,
     .list = AttitudeList::Perp,
     .tabOrder = 1},
    {.id = Control::Label3,
     .name = "Label3",
     .kind = ControlKind::Label,
     .parent = Control::tabAttitude,
     .place = {16, 96, 369, 25},
     .text = "Fahrverhalten des Gegenverkehrs",
     .languageKey = 7,
     .names = Control::cbxTraffic},
    {.id = Control::cbxTraffic,
     .name = "cbxTraffic",
     .kind = ControlKind::List,
     .parent = Control::tabAttitude,
     .place = {384, 96, 233, 24},
     .text = rivalkit::DefinitionOf(AttitudeList::Traffic).initialText,
     .list = AttitudeList::Traffic,
     .tabOrder = 2},
    {.id = Control::StaticText5,
     .name = "StaticText5",
     .kind = ControlKind::HelpText,
     .parent = Control::tabAttitude,
     .place = {16, 128, 601, 57},
     .text = "Das Fahrverhalten gibt an, wie sich die Gegner bzw. der Gegenverkehr "
             "verhalten. 'Aggressive' bedeutet, dass sie sehr aggressiv agieren. In der "
             "Einstellung 'Timid' fahren die Konkurrenten da- gegen sehr zur\xFC"
             "ckhaltend.",
     .languageKey = 8,
     .tabOrder = 5},
    {.id = Control::lblTraffic,
     .name = "lblTraffic",
     .kind = ControlKind::ValueLabel,
     .parent = Control::tabAttitude,
     .place = {16, 216, 369, 25},
     .text = "Geschwindigkeit des Gegenverkehrs",
     .languageKey = 9,
     .slider = Slider::Traffic,
     .prefix = "Geschwindigkeit des Gegenverkehrs ",
     .unit = " mp/h",
     .languageSetsPrefix = true,
     .names = Control::trbTraffic},
    {.id = Control::trbTraffic,
     .name = "trbTraffic",
     .kind = ControlKind::Slider,
     .parent = Control::tabAttitude,
     .place = {384, 208, 233, 33},
     .slider = Slider::Traffic,
     .group = CaptionGroup::Speeds,
     .tabOrder = 3},
    {.id = Control::lblHeli,
     .name = "lblHeli",
     .kind = ControlKind::ValueLabel,
     .parent = Control::tabAttitude,
     .place = {16, 248, 369, 25},
     .text = "Maximalgeschwindigkeit des Polizeihubschraubers",
     .languageKey = 10,
     .slider = Slider::Heli,
     .prefix = "Maximalgeschwindigkeit des Polizeihubschraubers ",
     .unit = " mp/h",
     .languageSetsPrefix = true,
     .names = Control::trbHeli},
    {.id = Control::trbHeli,
     .name = "trbHeli",
     .kind = ControlKind::Slider,
     .parent = Control::tabAttitude,
     .place = {384, 248, 233, 33},
     .slider = Slider::Heli,
     .group = CaptionGroup::Speeds,
     .tabOrder = 4},
    {.id = Control::StaticText7,
     .name = "StaticText7",
     .kind = ControlKind::HelpText,
     .parent = Control::tabAttitude,
     .place = {16, 280, 601, 73},
     .text = "Die Geschwindigkeitseinstellungen sollten eigentlich selbsterkl\xE4rend sein. "
             "Beim Gegenverkehr ist jedoch zu beachten, dass die Fahrzeuge bei zu hohem "
             "Tempo ins Schleudern geraten bzw. von der Strecke abkommen. So kann es dann "
             "schon mal passieren, dass einem an der n\xE4"
             "chsten Ecke ein Bus quer entgegen "
             "kommt..... ",
     .languageKey = 11,
     .tabOrder = 6},
    {.id = Control::tabSpeed,
     .name = "tabSpeed",
     .kind = ControlKind::Page,
     .parent = Control::tabSpeedDiff,
     .text = "Schwierigkeitsgrad",
     .languageKey = 2,
     .tabOrder = 1},
    {.id = Control::lblRacer,
     .name = "lblRacer",
     .kind = ControlKind::ValueLabel,
     .parent = Control::tabSpeed,
     .place = {24, 16, 329, 25},
     .text = "Geschwindigkeitsfaktor f\xFCr normale Rennen ",
     .languageKey = 12,
     .slider = Slider::Racer,
     .prefix = "Geschwindigkeitsfaktor f\xFCr normale Rennen : ",
     .languageSetsPrefix = true,
     .names = Control::trbRacer},
    {.id = Control::trbRacer,
     .name = "trbRacer",
     .kind = ControlKind::Slider,
     .parent = Control::tabSpeed,
     .place = {376, 16, 281, 25},
     .slider = Slider::Racer,
     .group = CaptionGroup::Factors,
     .tabOrder = 0},
    {.id = Control::lblCop,
     .name = "lblCop",
     .kind = ControlKind::ValueLabel,
     .parent = Control::tabSpeed,
     .place = {24, 48, 329, 25},
     .text = "Geschwindigkeitsfaktor f\xFCr den \"Sei ein Cop\"-Modus",
     .languageKey = 13,
     .slider = Slider::Cop,
     .prefix = "Geschwindigkeitsfaktor \"Sei ein Cop\"-Modus : ",
     .languageSetsPrefix = true,
     .names = Control::trbCop},
    {.id = Control::trbCop,
     .name = "trbCop",
     .kind = ControlKind::Slider,
     .parent = Control::tabSpeed,
     .place = {376, 48, 281, 25},
     .slider = Slider::Cop,
     .group = CaptionGroup::Factors,
     .tabOrder = 1},
    {.id = Control::StaticText1,
     .name = "StaticText1",
     .kind = ControlKind::HelpText,
     .parent = Control::tabSpeed,
     .place = {24, 80, 625, 57},
     .text = "Der Geschwindigkeitsfaktor ist ein Prozentwert, der angibt wie schnell die "
             "Gegner sind. Durch Erh\xF6hen der Werte werden die Konkurrenten also schneller "
             "und sind somit schwerer zu besiegen. Die Angaben zu den "
             "Geschwindigkeitsfaktoren beziehen sich in beiden F\xE4llen auf den Profi- "
             "Modus.",
     .languageKey = 14,
     .tabOrder = 2},
    {.id = Control::lblDiffBeginner,
     .name = "lblDiffBeginner",
     .kind = ControlKind::ValueLabel,
     .parent = Control::tabSpeed,
     .place = {24, 152, 337, 25},
     .text = "Faktordifferenz zum Anf\xE4ngermodus ",
     .languageKey = 15,
     .slider = Slider::DiffBeginner,
     .prefix = "Faktordifferenz zum Anf\xE4ngermodus : ",
     .languageSetsPrefix = true,
     .names = Control::trbDiffBeginner},
    {.id = Control::trbDiffBeginner,
     .name = "trbDiffBeginner",
     .kind = ControlKind::Slider,
     .parent = Control::tabSpeed,
     .place = {376, 152, 281, 25},
     .slider = Slider::DiffBeginner,
     .group = CaptionGroup::Factors,
     .tabOrder = 3},
    {.id = Control::lblDiffIntermediate,
     .name = "lblDiffIntermediate",
     .kind = ControlKind::ValueLabel,
     .parent = Control::tabSpeed,
     .place = {24, 184, 337, 25},
     .text = "Faktordifferenz zum Fortgeschrittenenmodus ",
     .languageKey = 16,
     .slider = Slider::DiffIntermediate,
     .prefix = "Faktordifferenz zum Fortgeschrittenenmodus : ",
     .languageSetsPrefix = true,
     .names = Control::trbDiffIntermediate},
    {.id = Control::trbDiffIntermediate,
     .name = "trbDiffIntermediate",
     .kind = ControlKind::Slider,
     .parent = Control::tabSpeed,
     .place = {376, 184, 281, 25},
     .slider = Slider::DiffIntermediate,
     .group = CaptionGroup::Factors,
     .tabOrder = 4},
    {.id = Control::StaticText4,
     .name = "StaticText4",
     .kind = ControlKind::HelpText,
     .parent = Control::tabSpeed,
     .place = {24, 216, 625, 41},
     .text = "Die Faktordifferenzen geben an, um wieviel Prozent langsamer die Gegner in "
             "den Schwierigkeitsgraden 'Anf\xE4nger' bzw. 'Fortgeschrittener' im Vergleich "
             "zum Profimodus fahren.",
     .languageKey = 17,
     .tabOrder = 5},
    {.id = Control::lblSkillDiff,
     .name = "lblSkillDiff",
     .kind = ControlKind::ValueLabel,
     .parent = Control::tabSpeed,
     .place = {24, 280, 345, 25},
     .text = "Geschwindigkeitsunterschied zwischen KI-Fahrern",
     .languageKey = 18,
     .slider = Slider::SkillDiff,
     .prefix = "Geschwindigkeitsunterschied zwischen KI-Fahrern : ",
     .unit = " %",
     .languageSetsPrefix = true,
     .names = Control::trbSkillDiff},
    {.id = Control::trbSkillDiff,
     .name = "trbSkillDiff",
     .kind = ControlKind::Slider,
     .parent = Control::tabSpeed,
     .place = {376, 280, 281, 25},
     .slider = Slider::SkillDiff,
     .group = CaptionGroup::Factors,
     .tabOrder = 6},
    {.id = Control::StaticText6,
     .name = "StaticText6",
     .kind = ControlKind::HelpText,
     .parent = Control::tabSpeed,
     .place = {24, 312, 625, 73},
     .text = "Jeder Gegner besitzt einen Skill-Level zwischen 0 und 10 der angibt, wie gut "
             "oder schlecht er f\xE4hrt. \xDC"
             "ber die Einstellung 'Geschwindigkeitsunterschied' "
             "l\xE4sst sich nun angeben, um wieviel Prozent langsamer ein Fahrer der "
             "niedrigsten Klasse im Verh\xE4ltnis zur h\xF6hsten ist. W\xE4hlt man hier einen Wert "
             "nahe Null, so sollten alle gegnerischen Fahrer in etwa gleich stark sein.",
     .languageKey = 19,
     .tabOrder = 7},
    {.id = Control::TabSheet1,
     .name = "TabSheet1",
     .kind = ControlKind::Page,
     .parent = Control::tabSpeedDiff,
     .text = "Geschwindigkeitsdifferenzen",
     .languageKey = 3,
     .tabOrder = 2},
    {.id = Control::lblClassFactor,
     .name = "lblClassFactor",
     .kind = ControlKind::ValueLabel,
     .parent = Control::TabSheet1,
     .place = {8, 24, 353, 25},
     .text = "Klassenfaktor",
     .languageKey = 20,
     .slider = Slider::ClassFactor,
     .prefix = "Geschwindigkeitsfaktor Fahrzeugklassen : ",
     .languageSetsPrefix = true,
     .names = Control::trbClassFactor},
    {.id = Control::trbClassFactor,
     .name = "trbClassFactor",
     .kind = ControlKind::Slider,
     .parent = Control::TabSheet1,
     .place = {376, 24, 281, 25},
     .slider = Slider::ClassFactor,
     .group = CaptionGroup::Factors,
     .tabOrder = 0},
    {.id = Control::StaticText8,
     .name = "StaticText8",
     .kind = ControlKind::HelpText,
     .parent = Control::TabSheet1,
     .place = {8, 64, 641, 41},
     .text = "Dieser Faktor gibt den Geschwindigkeitsunterschied zwischen den "
             "verschiedenen Fahrzeugklassen an. Je kleiner der Wert, desto geringer sind "
             "die Geschwindigkeitsunterschiede.",
     .languageKey = 21,
     .tabOrder = 3},
    {.id = Control::lblSpreadFactor,
     .name = "lblSpreadFactor",
     .kind = ControlKind::ValueLabel,
     .parent = Control::TabSheet1,
     .place = {8, 128, 353, 25},
     .text = "SpreadFactor",
     .languageKey = 22,
     .slider = Slider::SpreadFactor,
     .prefix = "Rundenzeitdifferenzfaktor : ",
     .languageSetsPrefix = true,
     .names = Control::trbSpreadFactor},
    {.id = Control::trbSpreadFactor,
     .name = "trbSpreadFactor",
     .kind = ControlKind::Slider,
     .parent = Control::TabSheet1,
     .place = {376, 128, 281, 25},
     .slider = Slider::SpreadFactor,
     .group = CaptionGroup::Factors,
     .tabOrder = 2},
    {.id = Control::StaticText9,
     .name = "StaticText9",
     .kind = ControlKind::HelpText,
     .parent = Control::TabSheet1,
     .place = {8, 168, 641, 73},
     .text = "Dieser Faktor gibt an wie stark die Rundenzeiten der Gegner in einem Rennen "
             "varieren. Je kleiner der eingestellte Wert ist, desto mehr n\xE4hern sich die "
             "Rundenzeiten der einzelnen Gegner aneinander an. Das f\xFChrt dazu, dass das "
             "Feld insgesamt n\xE4her zusammen bleibt.  Achtung: Die Rundenzeiten werden auch "
             "durch Fahrfehler, Rempeleien u.\xE4. beeinflusst.",
     .languageKey = 23,
     .tabOrder = 4},
    {.id = Control::lblLapFactor,
     .name = "lblLapFactor",
     .kind = ControlKind::ValueLabel,
     .parent = Control::TabSheet1,
     .place = {8, 272, 353, 25},
     .text = "Lap Faktor",
     .languageKey = 24,
     .slider = Slider::LapFactor,
     .prefix = "Close Lap Factor : ",
     .names = Control::trbLapFactor},
    {.id = Control::trbLapFactor,
     .name = "trbLapFactor",
     .kind = ControlKind::Slider,
     .parent = Control::TabSheet1,
     .place = {368, 272, 281, 25},
     .slider = Slider::LapFactor,
     .group = CaptionGroup::Factors,
     .tabOrder = 1},
    {.id = Control::StaticText10,
     .name = "StaticText10",
     .kind = ControlKind::HelpText,
     .parent = Control::TabSheet1,
     .place = {8, 312, 641, 57},
     .text = "Diese Einstellung hat eine \xE4hnliche Bedeutung wie der "
             "Rundenzeitdifferenzfaktor, gilt jedoch nur f\xFCr die Gegner hinter dem "
             "Spielerfahrzeug. Je h\xF6her der Wert gesetzt wird, desto n\xE4her r\xFC"
             "cken die "
             "Gegner hinter dem Spieler zusammen.",
     .languageKey = 25,
     .tabOrder = 5},
    {.id = Control::tabInfo,
     .name = "tabInfo",
     .kind = ControlKind::Page,
     .parent = Control::tabSpeedDiff,
     .text = "Info",
     .languageKey = 4,
     .tabOrder = 3},
    {.id = Control::lblMailLink,
     .name = "lblMailLink",
     .kind = ControlKind::Label,
     .parent = Control::tabInfo,
     .place = {24, 16, 105, 41},
     .text = kMailLink,
     .covered = true},
    {.id = Control::txtProgInfo,
     .name = "txtProgInfo",
     .kind = ControlKind::StaticText,
     .parent = Control::tabInfo,
     .place = {0, 16, 665, 40},
     .text = "txtProgInfo",
     .tabOrder = 0,
     .alignment = Alignment::Centre,
     .fontHeight = 30},
    {.id = Control::StaticText2,
     .name = "StaticText2",
     .kind = ControlKind::StaticText,
     .parent = Control::tabInfo,
     .place = {8, 56, 649, 17},
     .text = kCopyrightLine,
     .tabOrder = 1,
     .alignment = Alignment::Centre},
    {.id = Control::StaticText3,
     .name = "StaticText3",
     .kind = ControlKind::StaticText,
     .parent = Control::tabInfo,
     .place = {0, 80, 665, 20},
     .text = "Fragen, Kritik, Anregungen an ",
     .languageKey = 26,
     .tabOrder = 3,
     .alignment = Alignment::Centre},
    {.id = Control::lblMail,
     .name = "lblMail",
     .kind = ControlKind::Label,
     .parent = Control::tabInfo,
     .place = {240, 104, 185, 17},
     .text = kContactAddress,
     .alignment = Alignment::Centre,
     .link = true},
    {.id = Control::memCredits,
     .name = "memCredits",
     .kind = ControlKind::Memo,
     .parent = Control::tabInfo,
     .place = {152, 136, 377, 217},
     .tabOrder = 2,
     .accessibleName = "Info"},
    {.id = Control::pnlSpecialContents,
     .name = "pnlSpecialContents",
     .kind = ControlKind::Panel,
     .parent = Control::frmMain,
     .place = {4, 448, 673, 28},
     .tabOrder = 1},
    {.id = Control::lblSpecialInfo,
     .name = "lblSpecialInfo",
     .kind = ControlKind::Label,
     .parent = Control::pnlSpecialContents,
     .place = {8, 6, 209, 17},
     .text = kSpecialInfo,
     .hidden = true},
    {.id = Control::lblURL,
     .name = "lblURL",
     .kind = ControlKind::Label,
     .parent = Control::pnlSpecialContents,
     .place = {284, 6, 105, 17},
     .text = kPartnerSiteAddress,
     .hidden = true,
     .link = true},
    {.id = Control::Label4,
     .name = "Label4",
     .kind = ControlKind::Label,
     .parent = Control::pnlSpecialContents,
     .place = {464, 4, 200, 17},
     .text = kShortCopyrightLine,
     .alignment = Alignment::Right},
}};

// The table is indexed by Control: each row must stand at its own place.
constexpr bool RowsInOrder() {
  for (size_t i = 0; i < kControls.size(); ++i) {
    if (static_cast<size_t>(kControls[i].id) != i) return false;
  }
  return true;
}
static_assert(RowsInOrder());

std::vector<Control> CollectTabStops() {
  // Stops of one parent in their tab order, a page control's pages in theirs, and a
  // container's own stops before those of its children.
  std::vector<Control> stops;
  auto childrenOf = [](Control parent) {
    std::vector<const ControlDefinition*> children;
    for (const ControlDefinition& row : kControls) {
      if (row.parent == parent && row.id != parent && row.tabOrder >= 0) children.push_back(&row);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
    return children;
  };
  auto visit = [&](auto& self, Control parent) -> void {
    for (const ControlDefinition* child : childrenOf(parent)) {
      if (IsTabStop(child->kind)) stops.push_back(child->id);
      self(self, child->id);
    }
  };
  visit(visit, Control::frmMain);
  return stops;
}

}  // namespace

std::span<const ControlDefinition, kControlCount> ControlTable() {
  return kControls;
}

const ControlDefinition& DefinitionOf(Control control) {
  return kControls[static_cast<size_t>(control)];
}

Control SliderControl(Slider slider) {
  for (const ControlDefinition& row : kControls) {
    if (row.kind == ControlKind::Slider && row.slider == slider) return row.id;
  }
  return Control::frmMain;  // unreachable: every slider has its row
}

Control ValueLabelOf(Slider slider) {
  for (const ControlDefinition& row : kControls) {
    if (row.kind == ControlKind::ValueLabel && row.slider == slider) return row.id;
  }
  return Control::frmMain;  // unreachable: every slider has its value label
}

Control ListControl(AttitudeList list) {
  for (const ControlDefinition& row : kControls) {
    if (row.kind == ControlKind::List && row.list == list) return row.id;
  }
  return Control::frmMain;  // unreachable: every list has its row
}

std::span<const Control> TabStops() {
  static const std::vector<Control> stops = CollectTabStops();
  return stops;
}

std::vector<LineText> LineTexts() {
  std::vector<LineText> texts;
  for (const ControlDefinition& row : kControls) {
    const bool singleLine = row.kind == ControlKind::Label || row.kind == ControlKind::ValueLabel ||
                            row.kind == ControlKind::StaticText;
    // The covered mail link is never seen, and the heading has a font of its own.
    if (!singleLine || row.covered || row.fontHeight != 0) continue;
    texts.push_back({std::string(row.text), row.place.width});
    if (row.kind == ControlKind::ValueLabel) {
      texts.push_back({std::string(row.prefix) + " " +
                           std::to_string(rivalkit::DefinitionOf(*row.slider).maximum) +
                           std::string(row.unit),
                       row.place.width});
    }
  }
  return texts;
}

Control LanguageControl(size_t index) {
  for (const ControlDefinition& row : kControls) {
    if (row.languageKey == static_cast<int>(index) + 1) return row.id;
  }
  return Control::frmMain;  // unreachable: every key has its control
}

}  // namespace rivalkit::window
