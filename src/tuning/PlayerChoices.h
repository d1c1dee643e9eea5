#pragma once

#include <array>
#include <initializer_list>

#include "tuning/Settings.h"

namespace rivalkit {

// Which settings the player set in the window, in any way: a slider moved (also back to
// where it was), a list's text typed or picked (also the word it already showed). Saving
// writes every key computed from a setting the player set; a key whose settings the
// player never set keeps the game's text.
class PlayerChoices {
 public:
  // Nothing set yet, as when the window opens.
  static PlayerChoices None() { return PlayerChoices(false); }
  // Every setting set: for a save without a window, which writes as designed.
  static PlayerChoices All() { return PlayerChoices(true); }

  void Set(Slider slider) { sliders_[static_cast<size_t>(slider)] = true; }
  void Set(AttitudeList list) { lists_[static_cast<size_t>(list)] = true; }

  bool IsSet(AttitudeList list) const { return lists_[static_cast<size_t>(list)]; }
  // Whether anything at all is set.
  bool Any() const {
    for (bool set : sliders_) {
      if (set) return true;
    }
    for (bool set : lists_) {
      if (set) return true;
    }
    return false;
  }
  bool AnySet(std::initializer_list<Slider> sliders) const {
    for (Slider slider : sliders) {
      if (sliders_[static_cast<size_t>(slider)]) return true;
    }
    return false;
  }

 private:
  explicit PlayerChoices(bool all) {
    sliders_.fill(all);
    lists_.fill(all);
  }

  std::array<bool, kSliderDefinitions.size()> sliders_;
  std::array<bool, kAttitudeListDefinitions.size()> lists_;
};

}  // namespace rivalkit
