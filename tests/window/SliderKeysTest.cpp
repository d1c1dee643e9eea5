#include <gtest/gtest.h>

#include "window/SliderKeys.h"

namespace rivalkit::window {
namespace {

// The moves of the keys in Windows' directions: Left, Up and Page Up back towards the
// minimum, the others on.
TEST(SliderKeysTest, MoveInWindowsDirections) {
  struct Case {
    SliderKey key;
    SliderMove move;
  };
  const Case cases[] = {
      {SliderKey::Left, SliderMove::LineBack},   {SliderKey::Right, SliderMove::LineOn},
      {SliderKey::Up, SliderMove::LineBack},     {SliderKey::Down, SliderMove::LineOn},
      {SliderKey::PageUp, SliderMove::PageBack}, {SliderKey::PageDown, SliderMove::PageOn},
      {SliderKey::Home, SliderMove::ToMinimum},  {SliderKey::End, SliderMove::ToMaximum},
  };
  for (const Case& c : cases) EXPECT_EQ(MoveOf(c.key), c.move) << "key " << int(c.key);
}

}  // namespace
}  // namespace rivalkit::window
