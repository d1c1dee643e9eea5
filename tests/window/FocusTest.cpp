#include <gtest/gtest.h>

#include "window/Focus.h"

using namespace rivalkit::window;

namespace {

TEST(Focus, StartsOnThePageControl) {
  EXPECT_EQ(FirstFocus(), Control::tabSpeedDiff);
}

struct TabCase {
  const char* name;
  Control focused;
  Control page;
  bool backwards;
  Control next;
};

// Tab stays among the page control and the stops of the page shown.
TEST(Focus, TabVisitsThePageShown) {
  for (const TabCase& row : {
           TabCase{"from the pages", Control::tabSpeedDiff, Control::tabAttitude, false,
                   Control::cbxRacer},
           TabCase{"last stop wraps", Control::trbHeli, Control::tabAttitude, false,
                   Control::tabSpeedDiff},
           TabCase{"back from the pages", Control::tabSpeedDiff, Control::tabInfo, true,
                   Control::memCredits},
           TabCase{"tab order, not table order", Control::trbClassFactor, Control::TabSheet1, false,
                   Control::trbLapFactor},
           TabCase{"a stop of a hidden page", Control::trbRacer, Control::tabAttitude, false,
                   Control::tabSpeedDiff},
           TabCase{"no stop, backwards", Control::frmMain, Control::tabSpeed, true,
                   Control::trbSkillDiff},
       }) {
    EXPECT_EQ(NextTabStop(row.focused, row.page, row.backwards), row.next) << row.name;
  }
}

struct TurnCase {
  const char* name;
  Control focused;
  Control page;
  Control after;
};

// A focus left on the page that was hidden moves to the page shown.
TEST(Focus, PageTurnTakesTheFocusAlong) {
  for (const TurnCase& row : {
           TurnCase{"slider to the next page", Control::trbHeli, Control::tabSpeed,
                    Control::trbRacer},
           TurnCase{"memo to the first page", Control::memCredits, Control::tabAttitude,
                    Control::cbxRacer},
           TurnCase{"list to the info page", Control::cbxPerp, Control::tabInfo,
                    Control::memCredits},
           TurnCase{"the page control keeps it", Control::tabSpeedDiff, Control::tabInfo,
                    Control::tabSpeedDiff},
           TurnCase{"on the page shown", Control::trbRacer, Control::tabSpeed, Control::trbRacer},
           TurnCase{"nothing focused", Control::frmMain, Control::TabSheet1, Control::frmMain},
       }) {
    EXPECT_EQ(FocusAfterPageTurn(row.focused, row.page), row.after) << row.name;
  }
}

TEST(Focus, PagesByIndex) {
  EXPECT_EQ(NextPage(0, false), 1u);
  EXPECT_EQ(NextPage(3, false), 0u);
  EXPECT_EQ(NextPage(0, true), 3u);
  EXPECT_EQ(PageAt(0), Control::tabAttitude);
  EXPECT_EQ(PageAt(3), Control::tabInfo);
  EXPECT_EQ(PageOf(Control::memCredits), Control::tabInfo);
  EXPECT_EQ(PageOf(Control::lblURL), std::nullopt);
}

}  // namespace
