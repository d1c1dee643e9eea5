#pragma once

#include <array>
#include <functional>
#include <string>

#include "tuning/Settings.h"

namespace rivalkit {

// The settings without a window, for the tests, the benchmark and the fuzzers: initial
// positions and texts, the slider rule, and a change callback standing in for the
// slider's change event.
class SettingsModel : public Settings {
 public:
  SettingsModel() {
    for (const SliderDefinition& definition : kSliderDefinitions) {
      positions_[static_cast<size_t>(definition.slider)] = definition.initial;
    }
    for (const AttitudeListDefinition& definition : kAttitudeListDefinitions) {
      texts_[static_cast<size_t>(definition.list)] = std::string(definition.initialText);
    }
  }

  int32_t Position(Slider slider) const override { return positions_[static_cast<size_t>(slider)]; }
  void SetPosition(Slider slider, int32_t position) override {
    const int32_t clamped = ClampToRange(slider, position);
    int32_t& current = positions_[static_cast<size_t>(slider)];
    if (clamped == current) return;
    current = clamped;
    if (onChange) onChange(slider);
  }
  std::string Text(AttitudeList list) const override { return texts_[static_cast<size_t>(list)]; }
  void SetText(AttitudeList list, std::string_view text) override {
    texts_[static_cast<size_t>(list)] = std::string(text);
  }

  std::function<void(Slider)> onChange;

 private:
  std::array<int32_t, kSliderDefinitions.size()> positions_{};
  std::array<std::string, kAttitudeListDefinitions.size()> texts_;
};

}  // namespace rivalkit
