#include "SettingsModel.h"

namespace rivalkit {

SettingsModel::SettingsModel() {
  for (const SliderSpec& spec : kSliderSpecs) {
    positions_[static_cast<size_t>(spec.slider)] = spec.initial;
  }
  for (const AttitudeListSpec& spec : kAttitudeListSpecs) {
    texts_[static_cast<size_t>(spec.list)] = std::string(spec.initialText);
  }
}

int32_t SettingsModel::Position(Slider slider) const {
  return positions_[static_cast<size_t>(slider)];
}

void SettingsModel::SetPosition(Slider slider, int32_t position) {
  int32_t clamped = ClampToRange(slider, position);
  int32_t& current = positions_[static_cast<size_t>(slider)];
  if (clamped == current) return;
  current = clamped;
  if (onChange) onChange(slider);
}

std::string SettingsModel::Text(AttitudeList list) const {
  return texts_[static_cast<size_t>(list)];
}

void SettingsModel::SetText(AttitudeList list, std::string_view text) {
  texts_[static_cast<size_t>(list)] = std::string(text);
}

}  // namespace rivalkit
