#pragma once

#include <array>
#include <functional>
#include <string>

#include "tuning/Settings.h"

namespace rivalkit {

// The settings without a window: initial positions and texts, the slider rule, and a
// change callback standing in for the slider's change event.
class SettingsModel : public Settings {
 public:
  SettingsModel();

  int32_t Position(Slider slider) const override;
  void SetPosition(Slider slider, int32_t position) override;
  std::string Text(AttitudeList list) const override;
  void SetText(AttitudeList list, std::string_view text) override;

  std::function<void(Slider)> onChange;

 private:
  std::array<int32_t, kSliderDefinitions.size()> positions_{};
  std::array<std::string, kAttitudeListDefinitions.size()> texts_;
};

}  // namespace rivalkit
