#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rivalkit::window {

// The keys that move a slider, and where each takes it. The directions are those of
// Windows' track bars: Left, Up and Page Up go towards the minimum, Right, Down and
// Page Down towards the maximum.
enum class SliderKey : uint8_t { Left, Right, Up, Down, PageUp, PageDown, Home, End };

enum class SliderMove : uint8_t { LineBack, LineOn, PageBack, PageOn, ToMinimum, ToMaximum };

// Indexed by SliderKey.
inline constexpr std::array<SliderMove, 8> kSliderKeyMoves = {
    SliderMove::LineBack,   // Left
    SliderMove::LineOn,     // Right
    SliderMove::LineBack,   // Up
    SliderMove::LineOn,     // Down
    SliderMove::PageBack,   // Page Up
    SliderMove::PageOn,     // Page Down
    SliderMove::ToMinimum,  // Home
    SliderMove::ToMaximum,  // End
};

constexpr SliderMove MoveOf(SliderKey key) {
  return kSliderKeyMoves[static_cast<std::size_t>(key)];
}

}  // namespace rivalkit::window
