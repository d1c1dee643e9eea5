#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "tuning/Settings.h"

namespace rivalkit {

// The thirteen settings held as values: the window's values at opening, a tuning read
// from a file, and the settings of a pass run without a window. Starts from the initial
// positions and texts and keeps the slider rule; onChange stands in for a slider's
// change event.
class SettingValues : public Settings {
 public:
  SettingValues();
  // The values another holder of the settings has now.
  static SettingValues CopyOf(const Settings& settings);

  int32_t Position(Slider slider) const override { return positions_[static_cast<size_t>(slider)]; }
  void SetPosition(Slider slider, int32_t position) override;
  std::string Text(AttitudeList list) const override { return texts_[static_cast<size_t>(list)]; }
  void SetText(AttitudeList list, std::string_view text) override;

  std::function<void(Slider)> onChange;

 private:
  std::array<int32_t, kSliderDefinitions.size()> positions_{};
  std::array<std::string, kAttitudeListDefinitions.size()> texts_;
};

}  // namespace rivalkit
