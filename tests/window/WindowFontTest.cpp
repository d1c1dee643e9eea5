#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "window/DesignScale.h"
#include "window/WindowFont.h"

using namespace rivalkit::window;

namespace {

struct LineHeightCase {
  int dpi;
  int lineHeight;
};

// The classic face comes in a few sizes, so its line grows in steps.
TEST(DesignScale, ClassicLineHeight) {
  for (const LineHeightCase& row :
       {LineHeightCase{72, 13}, LineHeightCase{96, 13}, LineHeightCase{120, 16},
        LineHeightCase{144, 20}, LineHeightCase{168, 20}, LineHeightCase{192, 24},
        LineHeightCase{384, 49}}) {
    EXPECT_EQ(ClassicLineHeight(row.dpi), row.lineHeight) << row.dpi << " dpi";
  }
}

// Every edge is scaled, so neighbours stay neighbours: the lists of the first page end
// where the labels beside them start, at 13/16.
TEST(DesignScale, ScalesTheEdges) {
  const DesignScale scale(13);
  EXPECT_EQ(scale.Scale(Place{384, 32, 233, 24}), (ScreenRect{312, 26, 189, 20}));
  EXPECT_EQ(scale.Scale(Place{0, 0, 677, 478}), (ScreenRect{0, 0, 550, 388}));
  EXPECT_EQ(DesignScale(16).Scale(Place{16, 216, 369, 25}), (ScreenRect{16, 216, 369, 25}));
}

// A made-up face: its line is 1.2 times the character height, and every character is
// (character height - narrowing) / 2 pixels wide.
class FakeFace : public FontMeasure {
 public:
  explicit FakeFace(int narrowest) : narrowest_(narrowest) {}
  int LineHeight(int characterHeight) override { return characterHeight * 6 / 5; }
  int NarrowestStep(int) override { return narrowest_; }
  int TextWidth(std::string_view text, int characterHeight, int narrowing) override {
    return static_cast<int>(text.size()) * (characterHeight - narrowing) / 2;
  }

 private:
  int narrowest_;
};

struct FitCase {
  int dpi;
  int narrowest;
  WindowFont font;
};

// The largest height whose line stays within the classic line, then narrowed only as
// far as the window's tightest line needs, and never past the face's narrowest. At 120
// dpi the line of 16 pixels takes height 14, and the partner address, 18 characters in
// 105 pixels, needs 3 steps (5.5 pixels a character).
TEST(WindowFont, FitsTheClassicLine) {
  for (const FitCase& row : {FitCase{120, 10, {14, 3}}, FitCase{96, 10, {11, 2}},
                             FitCase{120, 1, {14, 1}}, FitCase{144, 10, {17, 3}}}) {
    FakeFace face(row.narrowest);
    EXPECT_EQ(FitWindowFont(face, row.dpi), row.font) << row.dpi << " dpi";
  }
}

// A face that counts what it is asked to measure at each step.
class CountingFace : public FakeFace {
 public:
  CountingFace() : FakeFace(10) {}
  int TextWidth(std::string_view text, int characterHeight, int narrowing) override {
    ++measured[static_cast<size_t>(narrowing)];
    return FakeFace::TextWidth(text, characterHeight, narrowing);
  }
  std::array<int, 11> measured{};
};

// Every font a step passes over is one more face for the toolkit to load and lay text out
// in: the fit measures one line at each step it passes over, and the rest at the step the
// window is drawn at.
TEST(WindowFont, MeasuresLittleAtTheStepsItPassesOver) {
  CountingFace face;
  ASSERT_EQ(FitWindowFont(face, 96), (WindowFont{11, 2}));
  EXPECT_EQ(face.measured[0], 1);
  EXPECT_EQ(face.measured[1], 1);
  EXPECT_GT(face.measured[2], 1);
  EXPECT_EQ(face.measured[3], 0);
}

}  // namespace
