#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rivalkit {

// The ten sliders, in the order of the window's value labels.
enum class Slider {
  Traffic,           // speed of oncoming traffic, mp/h
  Heli,              // top speed of the police helicopter, mp/h
  Racer,             // speed factor of normal races, professional level, in hundredths
  Cop,               // speed factor of the cop mode, professional level, in hundredths
  DiffBeginner,      // hundredths the beginner level is slower than Racer
  DiffIntermediate,  // hundredths the intermediate level is slower than Racer
  SkillDiff,         // speed spread between the weakest and strongest AI driver, percent
  ClassFactor,       // speed difference between vehicle classes, hundredths
  LapFactor,         // lap-time closeness of the opponents behind the player, hundredths
  SpreadFactor,      // lap-time spread of the opponents, hundredths
};

// The three attitude lists.
enum class AttitudeList {
  Racer,    // opponents in normal races
  Perp,     // opponents in the "Sei ein Cop" mode
  Traffic,  // oncoming traffic
};

struct SliderDefinition {
  Slider slider;
  int32_t minimum;
  int32_t maximum;
  int32_t initial;
};

struct AttitudeListDefinition {
  AttitudeList list;
  std::string_view initialText;
};

inline constexpr std::array<SliderDefinition, 10> kSliderDefinitions = {{
    {Slider::Traffic, 10, 200, 10},
    {Slider::Heli, 50, 250, 50},
    {Slider::Racer, 70, 120, 70},
    {Slider::Cop, 70, 120, 120},
    {Slider::DiffBeginner, 0, 20, 20},
    {Slider::DiffIntermediate, 0, 20, 20},
    {Slider::SkillDiff, 0, 20, 20},
    {Slider::ClassFactor, 0, 20, 20},
    {Slider::LapFactor, 0, 100, 70},
    {Slider::SpreadFactor, 0, 100, 70},
}};

inline constexpr std::array<AttitudeListDefinition, 3> kAttitudeListDefinitions = {{
    {AttitudeList::Racer, "cbxRacer"},
    {AttitudeList::Perp, "cbxPerp"},
    {AttitudeList::Traffic, "cbxTraffic"},
}};

constexpr const SliderDefinition& DefinitionOf(Slider slider) {
  return kSliderDefinitions[static_cast<size_t>(slider)];
}
constexpr const AttitudeListDefinition& DefinitionOf(AttitudeList list) {
  return kAttitudeListDefinitions[static_cast<size_t>(list)];
}

// The slider rule: a position is clamped into the slider's range.
constexpr int32_t ClampToRange(Slider slider, int64_t position) {
  const SliderDefinition& definition = DefinitionOf(slider);
  if (position < definition.minimum) return definition.minimum;
  if (position > definition.maximum) return definition.maximum;
  return static_cast<int32_t>(position);
}

// The slider rule for an assignment: the position clamped into the slider's range, when
// that differs from the current one; nothing when the slider keeps its position and no
// change event fires.
constexpr std::optional<int32_t> AssignedPosition(Slider slider, int32_t current,
                                                  int64_t position) {
  const int32_t clamped = ClampToRange(slider, position);
  if (clamped == current) return std::nullopt;
  return clamped;
}

// The thirteen settings as the tuning passes reach them. The window implements this
// over its sliders and lists, which stay the only copy of the settings; SettingValues
// holds them as values. Texts are the game files' 8-bit Windows-1252 bytes.
class Settings {
 public:
  virtual ~Settings() = default;

  virtual int32_t Position(Slider slider) const = 0;
  // Clamps position into the slider's range; only when the clamped value differs
  // from the current position is it changed and the slider's change event fired.
  virtual void SetPosition(Slider slider, int32_t position) = 0;

  virtual std::string Text(AttitudeList list) const = 0;
  virtual void SetText(AttitudeList list, std::string_view text) = 0;
};

}  // namespace rivalkit
