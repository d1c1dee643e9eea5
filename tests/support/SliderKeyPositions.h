#pragma once

#include "window/SliderKeys.h"

namespace rivalkit::testing {

// Where each key takes a slider of the range 0 to 20 from 10, as Windows' track bars
// move: by 1 for the arrows, by 2 for the page keys, Left, Up and Page Up towards 0.
struct SliderKeyPosition {
  window::SliderKey key;
  int position;
};
inline constexpr SliderKeyPosition kPositionsFromTen[] = {
    {window::SliderKey::Left, 9},   {window::SliderKey::Right, 11},
    {window::SliderKey::Up, 9},     {window::SliderKey::Down, 11},
    {window::SliderKey::PageUp, 8}, {window::SliderKey::PageDown, 12},
    {window::SliderKey::Home, 0},   {window::SliderKey::End, 20},
};

}  // namespace rivalkit::testing
