#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "window/Controls.h"
#include "window/texts/WindowTexts.h"

using namespace rivalkit;
using namespace rivalkit::window;

namespace {

std::vector<std::string> Names(std::span<const Control> controls) {
  std::vector<std::string> names;
  for (Control control : controls) names.emplace_back(DefinitionOf(control).name);
  return names;
}

// Tab visits the page control, then the lists, sliders and memo page by page; the
// static texts and the panel hold places in the order but are no stops.
TEST(ControlTable, TabOrder) {
  EXPECT_EQ(Names(TabStops()),
            (std::vector<std::string>{
                "tabSpeedDiff", "cbxRacer", "cbxPerp", "cbxTraffic", "trbTraffic", "trbHeli",
                "trbRacer", "trbCop", "trbDiffBeginner", "trbDiffIntermediate", "trbSkillDiff",
                "trbClassFactor", "trbLapFactor", "trbSpreadFactor", "memCredits"}));
}

// Each of "str01" to "str26" sets one control, and no two set the same one.
TEST(ControlTable, EveryLanguageKeySetsOneControl) {
  std::set<Control> controls;
  for (size_t i = 0; i < kLanguageTextCount; ++i) {
    const ControlDefinition& row = DefinitionOf(LanguageControl(i));
    EXPECT_EQ(row.languageKey, static_cast<int>(i) + 1) << "str" << i + 1;
    controls.insert(row.id);
  }
  EXPECT_EQ(controls.size(), kLanguageTextCount);
}

// Each slider has its row and its value label, which names it for screen readers, and
// only the lap factor keeps its prefix across a language switch.
TEST(ControlTable, EverySliderHasItsValueLabel) {
  for (const SliderDefinition& slider : kSliderDefinitions) {
    const ControlDefinition& control = DefinitionOf(SliderControl(slider.slider));
    const ControlDefinition& label = DefinitionOf(ValueLabelOf(slider.slider));
    EXPECT_EQ(control.kind, ControlKind::Slider);
    EXPECT_EQ(label.kind, ControlKind::ValueLabel);
    EXPECT_EQ(label.names, control.id) << label.name;
    EXPECT_EQ(label.parent, control.parent) << label.name;
    EXPECT_NE(control.group, CaptionGroup::None) << control.name;
    EXPECT_EQ(label.languageSetsPrefix, slider.slider != Slider::LapFactor) << label.name;
    EXPECT_FALSE(label.prefix.empty()) << label.name;
  }
}

// Every list and slider carries a label's text or a name of its own.
TEST(ControlTable, EveryStopHasAnAccessibleName) {
  std::set<Control> named;
  for (const ControlDefinition& row : ControlTable()) {
    if (row.names) named.insert(*row.names);
  }
  for (const ControlDefinition& row : ControlTable()) {
    if (row.kind != ControlKind::List && row.kind != ControlKind::Slider &&
        row.kind != ControlKind::Memo && row.kind != ControlKind::FlagButton) {
      continue;
    }
    EXPECT_TRUE(named.count(row.id) || !row.accessibleName.empty()) << row.name;
  }
}

// Every control lies inside its parent's area at the design density.
TEST(ControlTable, ControlsLieInsideTheirParents) {
  const Place pages = DefinitionOf(Control::tabSpeedDiff).place;
  for (const ControlDefinition& row : ControlTable()) {
    if (row.kind == ControlKind::Window || row.kind == ControlKind::Page) continue;
    const ControlDefinition& parent = DefinitionOf(row.parent);
    const Place area = parent.kind == ControlKind::Page ? pages : parent.place;
    EXPECT_GE(row.place.left, 0) << row.name;
    EXPECT_GE(row.place.top, 0) << row.name;
    EXPECT_LE(row.place.left + row.place.width, area.width) << row.name;
    EXPECT_LE(row.place.top + row.place.height, area.height) << row.name;
  }
}

}  // namespace

namespace {

struct CopyrightCase {
  Control control;
  std::string_view line;
};

// The two copyright lines name this year and the Rivalkit authors, in German as the
// window is; the version record of the Windows build carries the long one.
TEST(ControlTable, CopyrightLines) {
  for (const CopyrightCase& row :
       {CopyrightCase{Control::StaticText2, "Copyright \xA9 2026 die Rivalkit-Autoren"},
        CopyrightCase{Control::Label4, "\xA9 2026 Rivalkit-Autoren"}}) {
    EXPECT_EQ(DefinitionOf(row.control).text, row.line) << DefinitionOf(row.control).name;
  }
  std::ifstream in(std::filesystem::path(RIVALKIT_SOURCE_DIR) / "resources" / "Rivalkit.rc",
                   std::ios::binary);
  const std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(record.find("\"LegalCopyright\", \"" + std::string(kCopyrightLine) + "\\0\""),
            std::string::npos);
}

}  // namespace

namespace {

// What a caption shows and a screen reader reads.
TEST(ShownCaption, AmpersandMarksTheKey) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"&Gegner", "Gegner"},
      {"Fahrer && Autos", "Fahrer & Autos"},
      {"a &amp;&amp; b", "a amp;amp; b"},
      {"end &", "end "},
      {"\xDC"
       "ber &\xE4",
       "\xDC"
       "ber \xE4"}};
  for (const auto& [caption, shown] : cases) EXPECT_EQ(ShownCaption(caption), shown) << caption;
}

}  // namespace
