#include <gtest/gtest.h>

#include "window/texts/ErrorBoxText.h"

namespace rivalkit::window {
namespace {

TEST(ErrorBoxTextTest, AddsAPointOnlyAfterCharactersBeyondThePoint) {
  EXPECT_EQ(ErrorBoxText("'abc' is not a valid integer value"),
            "'abc' is not a valid integer value.");
  EXPECT_EQ(ErrorBoxText("Unable to write to .\\AI\\racetune.ini"),
            "Unable to write to .\\AI\\racetune.ini.");
  EXPECT_EQ(ErrorBoxText("Done."), "Done.");
  EXPECT_EQ(ErrorBoxText("Stop!"), "Stop!");
  EXPECT_EQ(ErrorBoxText("(x)"), "(x)");
  EXPECT_EQ(ErrorBoxText("value 5"), "value 5.");
  EXPECT_EQ(ErrorBoxText("Fehler \xE4"), "Fehler \xE4.");
  EXPECT_EQ(ErrorBoxText(""), "");
}

}  // namespace
}  // namespace rivalkit::window
