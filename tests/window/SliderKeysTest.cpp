#include <gtest/gtest.h>

#include "support/SliderKeyPositions.h"
#include "window/ControlLooks.h"
#include "window/SliderKeys.h"

namespace rivalkit::window {
namespace {

// Where a move takes a slider of the range 0 to 20, by the steps both front-ends set.
int PositionAfter(SliderMove move, int position) {
  switch (move) {
    case SliderMove::LineBack:
      return position - kSliderLineStep;
    case SliderMove::LineOn:
      return position + kSliderLineStep;
    case SliderMove::PageBack:
      return position - kSliderPageStep;
    case SliderMove::PageOn:
      return position + kSliderPageStep;
    case SliderMove::ToMinimum:
      return 0;
    case SliderMove::ToMaximum:
      break;
  }
  return 20;
}

// Every key reaches the position a Windows track bar does, the one both front-ends'
// tests press the keys for.
TEST(SliderKeysTest, ReachWhatWindowsTrackBarsReach) {
  for (const testing::SliderKeyPosition& row : testing::kPositionsFromTen) {
    EXPECT_EQ(PositionAfter(MoveOf(row.key), 10), row.position) << "key " << int(row.key);
  }
}

}  // namespace
}  // namespace rivalkit::window
