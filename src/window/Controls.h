#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tuning/Settings.h"

namespace rivalkit::window {

// Every control of the window, in the order they are made: a parent before its
// children, and on each page in the order the page stacks them (later above earlier).
enum class Control : uint8_t {
  frmMain,
  SpeedButton1,
  SpeedButton2,
  tabSpeedDiff,
  tabAttitude,
  Label1,
  cbxRacer,
  Label2,
  cbxPerp,
  Label3,
  cbxTraffic,
  StaticText5,
  lblTraffic,
  trbTraffic,
  lblHeli,
  trbHeli,
  StaticText7,
  tabSpeed,
  lblRacer,
  trbRacer,
  lblCop,
  trbCop,
  StaticText1,
  lblDiffBeginner,
  trbDiffBeginner,
  lblDiffIntermediate,
  trbDiffIntermediate,
  StaticText4,
  lblSkillDiff,
  trbSkillDiff,
  StaticText6,
  TabSheet1,
  lblClassFactor,
  trbClassFactor,
  StaticText8,
  lblSpreadFactor,
  trbSpreadFactor,
  StaticText9,
  lblLapFactor,
  trbLapFactor,
  StaticText10,
  tabInfo,
  lblMailLink,
  txtProgInfo,
  StaticText2,
  StaticText3,
  lblMail,
  memCredits,
  pnlSpecialContents,
  lblSpecialInfo,
  lblURL,
  Label4,
};

enum class ControlKind : uint8_t {
  Window,
  FlagButton,   // flat tool button with a flag picture, never focused
  PageControl,  // the tabs
  Page,         // one tab's page; its text is the tab's caption
  Label,        // one line from the top edge, fixed size
  ValueLabel,   // a label whose caption shows its slider's value
  HelpText,     // single border, tooltip colour, wrapped at words
  StaticText,   // a static text without border
  List,         // editable drop-down list of the attitude words
  Slider,       // horizontal track bar, ticks below
  Memo,         // read-only multi-line text with a vertical scroll bar
  Panel,        // raised one-pixel bevel
};

// The kinds that show a caption, which a screen reader reads as the control's name.
constexpr bool ShowsCaption(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::ValueLabel ||
         kind == ControlKind::HelpText || kind == ControlKind::StaticText;
}

enum class Alignment : uint8_t { Left, Centre, Right };

// What a click on a control does.
enum class ClickAction : uint8_t {
  None,
  SwitchLanguage,  // the flags: SpeedButton1 German, SpeedButton2 English
  OpenMailLink,    // opens the covered mail link's caption
  OpenOwnLink,     // opens the control's own caption
};

// Left, top, width and height in design pixels: 120 dots per inch, where "0" of the
// window font is 16 pixels high.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct ControlDefinition {
  Control id;
  std::string_view name;
  ControlKind kind;
  Control parent;
  Place place = {};  // a page fills its page control
  // Built-in text, Windows-1252. Value labels show it until their first caption.
  std::string_view text = {};
  // The n of the language file's "strNN" that replaces the text; 0 for none.
  int languageKey = 0;
  // Sliders and value labels: the setting they show.
  std::optional<Slider> slider = {};
  // Lists: the setting they hold.
  std::optional<AttitudeList> list = {};
  // Value labels: the built-in caption prefix and the unit behind the value, and
  // whether a language switch replaces the prefix too.
  std::string_view prefix = {};
  std::string_view unit = {};
  bool languageSetsPrefix = false;
  // Sliders: the caption handler their change runs.
  CaptionGroup group = CaptionGroup::None;
  // Place in the tab order of its parent; -1 when not in it. Only the page control,
  // the lists, the sliders and the memo are tab stops.
  int tabOrder = -1;
  Alignment alignment = Alignment::Left;
  bool hidden = false;
  bool link = false;     // blue, underlined, hand cursor
  int fontHeight = 0;    // design pixels of a font of its own; 0 for the window font
  bool covered = false;  // lies under the static texts and is never seen
  // Labels: the control they name, which takes the label's text as accessible name.
  std::optional<Control> names = {};
  // Controls no label names: their accessible name.
  std::string_view accessibleName = {};
  // Pages: their index in the page control.
  int page = -1;
  ClickAction click = ClickAction::None;
  // The caption turns the hover colour while the mouse is over it.
  bool hotTracked = false;
};

inline constexpr size_t kControlCount = static_cast<size_t>(Control::Label4) + 1;

// The window, one row per control, indexed by Control.
std::span<const ControlDefinition, kControlCount> ControlTable();

const ControlDefinition& DefinitionOf(Control control);

// The slider and the value label of a setting, and the list of an attitude.
Control SliderControl(Slider slider);
Control ValueLabelOf(Slider slider);
Control ListControl(AttitudeList list);

// The pages of the page control, by index, and the page a control lies on.
inline constexpr size_t kPageCount = 4;
Control PageAt(size_t index);
std::optional<Control> PageOf(Control control);

// Whether the Tab key stops at controls of this kind.
constexpr bool IsTabStop(ControlKind kind) {
  return kind == ControlKind::PageControl || kind == ControlKind::List ||
         kind == ControlKind::Slider || kind == ControlKind::Memo;
}

// The tab stops in the order Tab visits them: the page control, then the lists,
// sliders and memo page by page.
std::span<const Control> TabStops();

// A single-line text of the window and the design width of the box it has to fit: the
// labels' and static texts' built-in texts and the widest caption of each value label.
struct LineText {
  std::string text;
  int designWidth;
};
std::vector<LineText> LineTexts();

// The number of language texts, "str01" to "str26", and the control each one sets.
inline constexpr size_t kLanguageTextCount = 26;
Control LanguageControl(size_t index);

}  // namespace rivalkit::window
