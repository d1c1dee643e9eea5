#include "tuning/SettingValues.h"

namespace rivalkit {

SettingValues::SettingValues() {
  for (const SliderDefinition& definition : kSliderDefinitions) {
    positions_[static_cast<size_t>(definition.slider)] = definition.initial;
  }
  for (const AttitudeListDefinition& definition : kAttitudeListDefinitions) {
    texts_[static_cast<size_t>(definition.list)] = std::string(definition.initialText);
  }
}

SettingValues SettingValues::CopyOf(const Settings& settings) {
  SettingValues values;
  for (const SliderDefinition& definition : kSliderDefinitions) {
    values.positions_[static_cast<size_t>(definition.slider)] =
        settings.Position(definition.slider);
  }
  for (const AttitudeListDefinition& definition : kAttitudeListDefinitions) {
    values.texts_[static_cast<size_t>(definition.list)] = settings.Text(definition.list);
  }
  return values;
}

void SettingValues::SetPosition(Slider slider, int32_t position) {
  const std::optional<int32_t> assigned = AssignedPosition(slider, Position(slider), position);
  if (!assigned) return;
  positions_[static_cast<size_t>(slider)] = *assigned;
  if (onChange) onChange(slider);
}

void SettingValues::SetText(AttitudeList list, std::string_view text) {
  texts_[static_cast<size_t>(list)] = std::string(text);
}

}  // namespace rivalkit
