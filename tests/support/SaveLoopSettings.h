#pragma once

#include "tuning/Settings.h"

namespace rivalkit::testing {

// Two sets of settings that give different bytes in both game files. The save loop
// writes them in turn, so each file on disk must always hold one of two texts.
inline void ApplySaveLoopSettings(Settings& settings, bool second) {
  settings.SetText(AttitudeList::Racer, second ? "timid" : "neutral");
  settings.SetText(AttitudeList::Perp, second ? "angry" : "aggressive");
  settings.SetText(AttitudeList::Traffic, second ? "timid" : "neutralneutral");
  settings.SetPosition(Slider::Heli, second ? 180 : 230);
  settings.SetPosition(Slider::Racer, second ? 105 : 97);
  settings.SetPosition(Slider::SpreadFactor, second ? 85 : 100);
}

}  // namespace rivalkit::testing
