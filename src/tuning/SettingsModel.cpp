#include "tuning/SettingsModel.h"

namespace rivalkit {

SettingsModel::SettingsModel() {
  for (const SliderDefinition& definition : kSliderDefinitions) {
    positions_[static_cast<size_t>(definition.slider)] = definition.initial;
  }
  for (const AttitudeListDefinition& definition : kAttitudeListDefinitions) {
    texts_[static_cast<size_t>(definition.list)] = std::string(definition.initialText);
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
