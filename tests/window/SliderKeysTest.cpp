#include <gtest/gtest.h>

#include "window/SliderKeys.h"

namespace rivalkit::window {
namespace {

// The slider keys as Windows' track bars read them, from a position with room both ways
// and at each end stop.
TEST(SliderKeysTest, MoveAsWindowsTrackBars) {
  struct Case {
    SliderKey key;
    int from;
    int to;
  };
  const Case cases[] = {
      {SliderKey::Left, 10, 9},      {SliderKey::Right, 10, 11}, {SliderKey::Up, 10, 9},
      {SliderKey::Down, 10, 11},     {SliderKey::PageUp, 10, 8}, {SliderKey::PageDown, 10, 12},
      {SliderKey::Home, 10, 0},      {SliderKey::End, 10, 20},   {SliderKey::PageUp, 1, 0},
      {SliderKey::PageDown, 19, 20}, {SliderKey::Up, 0, 0},      {SliderKey::Down, 20, 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PositionAfter(MoveOf(c.key), c.from, 0, 20), c.to)
        << "key " << int(c.key) << " from " << c.from;
  }
}

}  // namespace
}  // namespace rivalkit::window
