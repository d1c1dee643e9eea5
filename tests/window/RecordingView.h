#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/RecordingDesktop.h"
#include "window/Controls.h"
#include "window/MainWin.h"
#include "window/WindowView.h"

namespace rivalkit::testing {

// A window without a toolkit: the controls' state as the table builds it, and what the
// behaviour asked of the desktop, in order: "message <caption>: <text>",
// "error <caption>: <text>", "quit", "open <target>".
class RecordingView : public window::WindowView, public RecordingDesktop {
 public:
  RecordingView() {
    using window::ControlKind;
    for (const window::ControlDefinition& row : window::ControlTable()) {
      if (row.kind == ControlKind::Page) {
        tabs[row.id] = std::string(row.text);
      } else if (row.kind == ControlKind::Slider) {
        positions[row.id] = DefinitionOf(*row.slider).initial;
      } else if (row.kind == ControlKind::List) {
        lists[row.id] = std::string(row.text);
      } else {
        texts[row.id] = std::string(row.text);
      }
      if (row.link) colours[row.id] = window::TextColour::Link;
    }
  }

  std::string Text(window::Control control) const override { return texts.at(control); }
  void SetText(window::Control control, std::string_view text) override {
    texts[control] = std::string(text);
  }
  void SetTabText(window::Control page, std::string_view text) override {
    tabs.at(page) = std::string(text);
  }
  void SetTextColour(window::Control control, window::TextColour colour) override {
    colours[control] = colour;
  }
  void SetAccessibleName(window::Control control, std::string_view name) override {
    names[control] = std::string(name);
  }
  int32_t SliderPosition(window::Control slider) const override { return positions.at(slider); }
  // As a toolkit does, every change of a value is reported, the window's own too.
  void SetSliderPosition(window::Control slider, int32_t position) override {
    positions.at(slider) = position;
    if (reportTo) reportTo->SliderChange(slider);
  }
  std::string ListText(window::Control list) const override { return lists.at(list); }
  void SetListText(window::Control list, std::string_view text) override {
    lists.at(list) = std::string(text);
    if (reportTo) reportTo->ListChange(list);
  }
  // A move by the user: the toolkit takes the position, then the change event fires.
  void UserMoves(window::TfrmMain& behaviour, window::Control slider, int32_t position) {
    positions.at(slider) = ClampToRange(*window::DefinitionOf(slider).slider, position);
    behaviour.SliderChange(slider);
  }

  // A setting the player gives a slider or a list, as the toolkit passes it on.
  void UserSets(window::TfrmMain& behaviour, Slider slider, int32_t position) {
    UserMoves(behaviour, window::SliderControl(slider), position);
  }
  void UserSets(window::TfrmMain& behaviour, AttitudeList list, std::string_view text) {
    lists.at(window::ListControl(list)) = std::string(text);
    behaviour.ListChange(window::ListControl(list));
  }

  // The window the changes are reported to.
  window::TfrmMain* reportTo = nullptr;
  std::map<window::Control, std::string> texts;
  std::map<window::Control, std::string> tabs;
  std::map<window::Control, int32_t> positions;
  std::map<window::Control, std::string> lists;
  std::map<window::Control, window::TextColour> colours;
  // The names screen readers read.
  std::map<window::Control, std::string> names;
};

}  // namespace rivalkit::testing
