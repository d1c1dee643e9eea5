#include <gtest/gtest.h>

#include "tuning/Attitudes.h"
#include "window/Completion.h"

using namespace rivalkit;
using namespace rivalkit::window;

namespace {

struct CompletionCase {
  const char* name;
  ListEdit now;
  char typed;
  bool completes;
  std::string text;
  size_t selectionStart;
  size_t selectionLength;
  size_t item;
};

void PrintTo(const CompletionCase& row, std::ostream* out) {
  *out << row.name;
}

class CompleteTypedTest : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(CompleteTypedTest, Completes) {
  const CompletionCase& typed = GetParam();
  const auto completion = CompleteTyped(typed.now, typed.typed, kAttitudeWords);
  ASSERT_EQ(completion.has_value(), typed.completes);
  if (!completion) return;
  EXPECT_EQ(completion->edit.text, typed.text);
  EXPECT_EQ(completion->edit.selectionStart, typed.selectionStart);
  EXPECT_EQ(completion->edit.selectionLength, typed.selectionLength);
  EXPECT_EQ(completion->item, typed.item);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, CompleteTypedTest,
    ::testing::Values(
        CompletionCase{
            "CapitalReplacesTheSelectionAndStays", {"cbxRacer", 0, 8}, 'T', true, "Timid", 1, 4, 4},
        CompletionCase{"FirstOfSeveralMatches", {"", 0, 0}, 'n', true, "neutral", 1, 6, 2},
        CompletionCase{
            "TypingThroughTheCompletion", {"neutral", 3, 4}, 't', true, "neutral", 4, 3, 2},
        CompletionCase{"OnToTheLongerItem",
                       {"neutral", 7, 0},
                       'n',
                       true,
                       "neutraln"
                       "eutral",
                       8,
                       6,
                       3},
        CompletionCase{"CaseOfTheTypedPartKept", {"Angry", 1, 4}, 'N', true, "ANgry", 2, 3, 1},
        CompletionCase{"WholeTextWithoutSelection", {"ne", 0, 0}, 'u', true, "neutral", 3, 4, 2},
        CompletionCase{"NoMatch", {"", 0, 0}, 'x', false, "", 0, 0, 0},
        CompletionCase{"NoMatchAfterAMatch", {"timid", 1, 4}, 'x', false, "", 0, 0, 0},
        CompletionCase{"TrailingBlankMatchesNothing", {"timid", 5, 0}, ' ', false, "", 0, 0, 0},
        CompletionCase{"SelectionPastTheEnd", {"ag", 9, 3}, 'g', true, "aggressive", 3, 7, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
