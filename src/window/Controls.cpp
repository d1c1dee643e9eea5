#include "window/Controls.h"

#include <algorithm>
#include <vector>

#include "window/texts/WindowTexts.h"

namespace rivalkit::window {

namespace {

using C = Control;
using K = ControlKind;

// A row of the table as the builders below make it: one builder per kind takes what
// every control of that kind needs, and the few modifiers add the rest.
struct Row : ControlDefinition {
  // Sets one field of a copy; the modifiers below read as the rows' options.
  template <class Field, class Value>
  constexpr Row With(Field field, Value value) const {
    Row row = *this;
    row.*field = value;
    return row;
  }

  constexpr Row Names(Control control) const { return With(&Row::names, control); }
  constexpr Row Centred() const { return With(&Row::alignment, Alignment::Centre); }
  constexpr Row RightAligned() const { return With(&Row::alignment, Alignment::Right); }
  constexpr Row Hidden() const { return With(&Row::hidden, true); }
  constexpr Row Covered() const { return With(&Row::covered, true); }
  constexpr Row OwnFont(int height) const { return With(&Row::fontHeight, height); }
  constexpr Row Link(ClickAction action) const {
    Row row = With(&Row::link, true);
    row.click = action;
    return row;
  }
  constexpr Row HotTracked() const { return With(&Row::hotTracked, true); }
  constexpr Row TabOrder(int order) const { return With(&Row::tabOrder, order); }
  // A text of the language file: the row shows the built-in text of key "strNN".
  constexpr Row Text(int key) const {
    Row row = With(&Row::languageKey, key);
    row.text = kBuiltInTexts[static_cast<size_t>(key - 1)];
    return row;
  }
};

constexpr Row Make(Control id, std::string_view name, ControlKind kind, Control parent,
                   Place place) {
  Row row{};
  row.id = id;
  row.name = name;
  row.kind = kind;
  row.parent = parent;
  row.place = place;
  return row;
}

constexpr Row Window(C id, std::string_view name, Place place, std::string_view caption) {
  Row row = Make(id, name, K::Window, id, place);
  row.text = caption;
  return row;
}

constexpr Row Flag(C id, std::string_view name, Place place, std::string_view language) {
  Row row = Make(id, name, K::FlagButton, C::frmMain, place);
  row.accessibleName = language;
  row.click = ClickAction::SwitchLanguage;
  return row;
}

constexpr Row Pages(C id, std::string_view name, Place place) {
  return Make(id, name, K::PageControl, C::frmMain, place).TabOrder(0);
}

// A page's place in the page control is its tab order.
constexpr Row Page(C id, std::string_view name, int index) {
  Row row = Make(id, name, K::Page, C::tabSpeedDiff, {}).TabOrder(index);
  row.page = index;
  return row;
}

constexpr Row Label(C id, std::string_view name, C parent, Place place, std::string_view text) {
  Row row = Make(id, name, K::Label, parent, place);
  row.text = text;
  return row;
}

constexpr Row Label(C id, std::string_view name, C parent, Place place) {
  return Make(id, name, K::Label, parent, place);
}

// A label showing its slider's value, with the slider's language text and caption; it
// names the slider, which follows it in the table.
constexpr Row ValueLabel(C id, std::string_view name, C parent, Place place, Slider slider) {
  Row row =
      Make(id, name, K::ValueLabel, parent, place).Text(rivalkit::DefinitionOf(slider).captionKey);
  const ValueCaption* caption = CaptionOf(slider);
  row.slider = slider;
  if (caption != nullptr) {
    row.prefix = caption->prefix;
    row.unit = caption->unit;
    row.languageSetsPrefix = caption->languageSetsPrefix;
  }
  row.names = static_cast<Control>(static_cast<int>(id) + 1);
  return row;
}

constexpr Row HelpText(C id, std::string_view name, C parent, Place place) {
  return Make(id, name, K::HelpText, parent, place);
}

constexpr Row StaticText(C id, std::string_view name, C parent, Place place,
                         std::string_view text = {}) {
  Row row = Make(id, name, K::StaticText, parent, place);
  row.text = text;
  return row;
}

constexpr Row List(C id, std::string_view name, C parent, Place place, AttitudeList list) {
  Row row = Make(id, name, K::List, parent, place);
  row.text = rivalkit::DefinitionOf(list).initialText;
  row.list = list;
  return row;
}

constexpr Row TrackBar(C id, std::string_view name, C parent, Place place, Slider slider) {
  Row row = Make(id, name, K::Slider, parent, place);
  row.slider = slider;
  row.group = rivalkit::DefinitionOf(slider).group;
  return row;
}

constexpr Row Memo(C id, std::string_view name, C parent, Place place,
                   std::string_view accessibleName) {
  Row row = Make(id, name, K::Memo, parent, place);
  row.accessibleName = accessibleName;
  return row;
}

constexpr Row Panel(C id, std::string_view name, Place place) {
  return Make(id, name, K::Panel, C::frmMain, place);
}

// Each row's control and its name in the design, which are the same word.
#define ID(control) C::control, #control

// The parents of most rows: the four pages and the partner strip.
constexpr C kAttitude = C::tabAttitude;
constexpr C kLevels = C::tabSpeed;
constexpr C kDifferences = C::TabSheet1;
constexpr C kInfo = C::tabInfo;
constexpr C kStrip = C::pnlSpecialContents;

// clang-format off
constexpr std::array<ControlDefinition, kControlCount> kControls = {{
    Window(ID(frmMain), {0, 0, 677, 478}, kWindowCaption),
    Flag(ID(SpeedButton1), {575, 0, 49, 25}, "Deutsch"),
    Flag(ID(SpeedButton2), {624, 0, 49, 25}, "English"),
    Pages(ID(tabSpeedDiff), {4, 32, 673, 417}),
    // Opponents' behaviour.
    Page(ID(tabAttitude), 0).Text(1),
    Label(ID(Label1), kAttitude, {16, 32, 257, 25}).Text(5).Names(C::cbxRacer),
    List(ID(cbxRacer), kAttitude, {384, 32, 233, 24}, AttitudeList::Racer).TabOrder(0),
    Label(ID(Label2), kAttitude, {16, 64, 369, 25}).Text(6).Names(C::cbxPerp),
    List(ID(cbxPerp), kAttitude, {384, 64, 233, 24}, AttitudeList::Perp).TabOrder(1),
    Label(ID(Label3), kAttitude, {16, 96, 369, 25}).Text(7).Names(C::cbxTraffic),
    List(ID(cbxTraffic), kAttitude, {384, 96, 233, 24}, AttitudeList::Traffic).TabOrder(2),
    HelpText(ID(StaticText5), kAttitude, {16, 128, 601, 57}).Text(8).TabOrder(5),
    ValueLabel(ID(lblTraffic), kAttitude, {16, 216, 369, 25}, Slider::Traffic),
    TrackBar(ID(trbTraffic), kAttitude, {384, 208, 233, 33}, Slider::Traffic).TabOrder(3),
    ValueLabel(ID(lblHeli), kAttitude, {16, 248, 369, 25}, Slider::Heli),
    TrackBar(ID(trbHeli), kAttitude, {384, 248, 233, 33}, Slider::Heli).TabOrder(4),
    HelpText(ID(StaticText7), kAttitude, {16, 280, 601, 73}).Text(11).TabOrder(6),
    // Difficulty levels.
    Page(ID(tabSpeed), 1).Text(2),
    ValueLabel(ID(lblRacer), kLevels, {24, 16, 329, 25}, Slider::Racer),
    TrackBar(ID(trbRacer), kLevels, {376, 16, 281, 25}, Slider::Racer).TabOrder(0),
    ValueLabel(ID(lblCop), kLevels, {24, 48, 329, 25}, Slider::Cop),
    TrackBar(ID(trbCop), kLevels, {376, 48, 281, 25}, Slider::Cop).TabOrder(1),
    HelpText(ID(StaticText1), kLevels, {24, 80, 625, 57}).Text(14).TabOrder(2),
    ValueLabel(ID(lblDiffBeginner), kLevels, {24, 152, 337, 25}, Slider::DiffBeginner),
    TrackBar(ID(trbDiffBeginner), kLevels, {376, 152, 281, 25}, Slider::DiffBeginner).TabOrder(3),
    ValueLabel(ID(lblDiffIntermediate), kLevels, {24, 184, 337, 25}, Slider::DiffIntermediate),
    TrackBar(ID(trbDiffIntermediate), kLevels, {376, 184, 281, 25}, Slider::DiffIntermediate)
        .TabOrder(4),
    HelpText(ID(StaticText4), kLevels, {24, 216, 625, 41}).Text(17).TabOrder(5),
    ValueLabel(ID(lblSkillDiff), kLevels, {24, 280, 345, 25}, Slider::SkillDiff),
    TrackBar(ID(trbSkillDiff), kLevels, {376, 280, 281, 25}, Slider::SkillDiff).TabOrder(6),
    HelpText(ID(StaticText6), kLevels, {24, 312, 625, 73}).Text(19).TabOrder(7),
    // Speed differences.
    Page(ID(TabSheet1), 2).Text(3),
    ValueLabel(ID(lblClassFactor), kDifferences, {8, 24, 353, 25}, Slider::ClassFactor),
    TrackBar(ID(trbClassFactor), kDifferences, {376, 24, 281, 25}, Slider::ClassFactor)
        .TabOrder(0),
    HelpText(ID(StaticText8), kDifferences, {8, 64, 641, 41}).Text(21).TabOrder(3),
    ValueLabel(ID(lblSpreadFactor), kDifferences, {8, 128, 353, 25}, Slider::SpreadFactor),
    TrackBar(ID(trbSpreadFactor), kDifferences, {376, 128, 281, 25}, Slider::SpreadFactor)
        .TabOrder(2),
    HelpText(ID(StaticText9), kDifferences, {8, 168, 641, 73}).Text(23).TabOrder(4),
    ValueLabel(ID(lblLapFactor), kDifferences, {8, 272, 353, 25}, Slider::LapFactor),
    TrackBar(ID(trbLapFactor), kDifferences, {368, 272, 281, 25}, Slider::LapFactor).TabOrder(1),
    HelpText(ID(StaticText10), kDifferences, {8, 312, 641, 57}).Text(25).TabOrder(5),
    // Info.
    Page(ID(tabInfo), 3).Text(4),
    Label(ID(lblMailLink), kInfo, {24, 16, 105, 41}, kMailLink).Covered(),
    StaticText(ID(txtProgInfo), kInfo, {0, 16, 665, 40}, "txtProgInfo").TabOrder(0).Centred()
        .OwnFont(30),
    StaticText(ID(StaticText2), kInfo, {8, 56, 649, 17}, kCopyrightLine).TabOrder(1).Centred(),
    StaticText(ID(StaticText3), kInfo, {0, 80, 665, 20}).Text(26).TabOrder(3).Centred(),
    Label(ID(lblMail), kInfo, {240, 104, 185, 17}, kContactAddress).Centred()
        .Link(ClickAction::OpenMailLink),
    Memo(ID(memCredits), kInfo, {152, 136, 377, 217}, "Info").TabOrder(2),
    // The partner strip.
    Panel(ID(pnlSpecialContents), {4, 448, 673, 28}).TabOrder(1),
    Label(ID(lblSpecialInfo), kStrip, {8, 6, 209, 17}, kSpecialInfo).Hidden(),
    Label(ID(lblURL), kStrip, {284, 6, 105, 17}, kPartnerSiteAddress).Hidden()
        .Link(ClickAction::OpenOwnLink).HotTracked(),
    Label(ID(Label4), kStrip, {464, 4, 200, 17}, kShortCopyrightLine).RightAligned(),
}};
// clang-format on

#undef ID

// The table is indexed by Control: each row must stand at its own place, and a value
// label must stand right before the slider it names.
constexpr bool RowsInOrder() {
  for (size_t i = 0; i < kControls.size(); ++i) {
    const ControlDefinition& row = kControls[i];
    if (static_cast<size_t>(row.id) != i) return false;
    if (row.kind == K::ValueLabel &&
        (kControls[i + 1].kind != K::Slider || kControls[i + 1].slider != row.slider)) {
      return false;
    }
  }
  return true;
}
static_assert(RowsInOrder());

// Every slider has a caption.
static_assert(std::ranges::all_of(kSliderDefinitions, [](const SliderDefinition& slider) {
  return CaptionOf(slider.slider) != nullptr;
}));

// Every row has what its kind needs: the controls that hold a place in the tab order
// have one, and the texts of the language file a key.
constexpr bool RowsComplete() {
  for (const ControlDefinition& row : kControls) {
    const bool ordered = row.kind == K::PageControl || row.kind == K::Page || row.kind == K::List ||
                         row.kind == K::Slider || row.kind == K::HelpText ||
                         row.kind == K::StaticText || row.kind == K::Memo || row.kind == K::Panel;
    if (ordered != (row.tabOrder >= 0)) return false;
    const bool texted = row.kind == K::Page || row.kind == K::HelpText || row.kind == K::ValueLabel;
    if (texted && row.languageKey == 0) return false;
  }
  return true;
}
static_assert(RowsComplete());

// The control of each key, found once at compile time; every key must have one.
template <size_t N, class KeyOf>
constexpr std::array<Control, N> IndexBy(KeyOf keyOf) {
  std::array<Control, N> index{};
  index.fill(C::frmMain);
  for (const ControlDefinition& row : kControls) {
    if (const int key = keyOf(row); key >= 0) index[static_cast<size_t>(key)] = row.id;
  }
  return index;
}

template <size_t N>
constexpr bool Complete(const std::array<Control, N>& index) {
  return std::ranges::none_of(index, [](Control control) { return control == C::frmMain; });
}

constexpr auto kSliderControls =
    IndexBy<kSliderDefinitions.size()>([](const ControlDefinition& row) {
      return row.kind == K::Slider ? static_cast<int>(*row.slider) : -1;
    });
constexpr auto kValueLabels = IndexBy<kSliderDefinitions.size()>([](const ControlDefinition& row) {
  return row.kind == K::ValueLabel ? static_cast<int>(*row.slider) : -1;
});
constexpr auto kLists = IndexBy<kAttitudeListDefinitions.size()>([](const ControlDefinition& row) {
  return row.kind == K::List ? static_cast<int>(*row.list) : -1;
});
constexpr auto kLanguageControls =
    IndexBy<kLanguageTextCount>([](const ControlDefinition& row) { return row.languageKey - 1; });
constexpr auto kPages = IndexBy<kPageCount>([](const ControlDefinition& row) { return row.page; });
static_assert(Complete(kSliderControls) && Complete(kValueLabels) && Complete(kLists) &&
              Complete(kLanguageControls) && Complete(kPages));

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
  visit(visit, C::frmMain);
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
  return kSliderControls[static_cast<size_t>(slider)];
}

Control ValueLabelOf(Slider slider) {
  return kValueLabels[static_cast<size_t>(slider)];
}

Control ListControl(AttitudeList list) {
  return kLists[static_cast<size_t>(list)];
}

Control LanguageControl(size_t index) {
  return kLanguageControls[index];
}

Control PageAt(size_t index) {
  return kPages[index];
}

std::optional<Control> PageOf(Control control) {
  for (Control at = control; at != C::frmMain; at = DefinitionOf(at).parent) {
    if (DefinitionOf(at).kind == K::Page) return at;
  }
  return std::nullopt;
}

std::span<const Control> TabStops() {
  static const std::vector<Control> stops = CollectTabStops();
  return stops;
}

std::vector<LineText> LineTexts() {
  std::vector<LineText> texts;
  for (const ControlDefinition& row : kControls) {
    const bool singleLine =
        row.kind == K::Label || row.kind == K::ValueLabel || row.kind == K::StaticText;
    // The covered mail link is never seen, and the heading has a font of its own.
    if (!singleLine || row.covered || row.fontHeight != 0) continue;
    texts.push_back({std::string(row.text), row.place.width});
    if (row.kind == K::ValueLabel) {
      texts.push_back({std::string(row.prefix) + " " +
                           std::to_string(rivalkit::DefinitionOf(*row.slider).maximum) +
                           std::string(row.unit),
                       row.place.width});
    }
  }
  return texts;
}

}  // namespace rivalkit::window
