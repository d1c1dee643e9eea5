#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "tuning/Settings.h"

namespace rivalkit {

// The game's standard values, as the Info tab lists them. The cop-mode opponents take
// the opponents' line.
struct StandardPosition {
  Slider slider;
  int32_t position;
};
struct StandardText {
  AttitudeList list;
  std::string_view text;
};

inline constexpr std::array<StandardPosition, 10> kStandardPositions = {{
    {Slider::Traffic, 35},
    {Slider::Heli, 230},
    {Slider::Racer, 97},
    {Slider::Cop, 93},
    {Slider::DiffBeginner, 17},
    {Slider::DiffIntermediate, 7},
    {Slider::SkillDiff, 10},
    {Slider::ClassFactor, 5},
    {Slider::LapFactor, 0},
    {Slider::SpreadFactor, 100},
}};

inline constexpr std::array<StandardText, 3> kStandardTexts = {{
    {AttitudeList::Racer, "neutral"},
    {AttitudeList::Perp, "neutral"},
    {AttitudeList::Traffic, "neutralneutral"},
}};

}  // namespace rivalkit
