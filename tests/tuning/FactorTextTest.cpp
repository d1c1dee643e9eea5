#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/IntegerText.h"
#include "tuning/FactorText.h"

namespace rivalkit {
namespace {

struct ParseCase {
  const char* name;
  std::string text;
  bool padShort;
  std::optional<int32_t> expected;  // nothing: the conversion error
  std::string errorText;            // the text the error names
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << c.name;
}

class ParseFactorTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseFactorTextTest, ReadsHundredthsByDroppingThePoint) {
  const ParseCase& c = GetParam();
  if (c.expected) {
    EXPECT_EQ(ParseFactorText(c.text, c.padShort), *c.expected);
    return;
  }
  try {
    ParseFactorText(c.text, c.padShort);
    ADD_FAILURE() << "no error for '" << c.text << "'";
  } catch (const ConversionError& error) {
    EXPECT_EQ(std::string(error.what()), "'" + c.errorText + "' is not a valid integer value");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseFactorTextTest,
    ::testing::Values(ParseCase{"Typical", "0.97", false, 97, ""},
                      ParseCase{"One", "1.00", false, 100, ""},
                      ParseCase{"Small", "0.05", true, 5, ""},
                      ParseCase{"Zero", "0.00", true, 0, ""},
                      ParseCase{"ShortPadded", "0.1", true, 10, ""},
                      ParseCase{"ShortNotPadded", "0.1", false, 1, ""},
                      ParseCase{"ShortAboveOnePadded", "1.2", true, 120, ""},
                      ParseCase{"ThreeDecimals", "0.975", false, 975, ""},
                      ParseCase{"OneDecimalPadded", "1.0", true, 100, ""},
                      ParseCase{"TwoCharactersNotPadded", ".5", true, 5, ""},
                      ParseCase{"NoPointPadded", "100", true, 1000, ""},
                      ParseCase{"NegativeFactor", "-0.05", true, -5, ""},
                      ParseCase{"ManyPoints", "1..2.3", false, 123, ""},
                      ParseCase{"OnlyPointsPadded", "...", true, 0, ""},
                      ParseCase{"Comma", "0,97", false, std::nullopt, "0,97"},
                      ParseCase{"LettersPadded", "abc", true, std::nullopt, "abc0"},
                      ParseCase{"LettersNotPadded", "abc", false, std::nullopt, "abc"},
                      ParseCase{"ErrorNamesTextWithoutPoints", "0.9x", false, std::nullopt, "09x"},
                      ParseCase{"Empty", "", true, std::nullopt, ""}),
    [](const ::testing::TestParamInfo<ParseCase>& testCase) { return testCase.param.name; });

TEST(FormatHundredthsTest, PlacesThePointBeforeTheLastTwoDigits) {
  const std::pair<int32_t, const char*> cases[] = {{0, "0.00"},
                                                   {5, "0.05"},
                                                   {10, "0.10"},
                                                   {20, "0.20"},
                                                   {53, "0.53"},
                                                   {70, "0.70"},
                                                   {97, "0.97"},
                                                   {100, "1.00"},
                                                   {103, "1.03"},
                                                   {120, "1.20"},
                                                   {-5, "-0.05"},
                                                   {1000, "10.00"},
                                                   {INT32_MIN, "-21474836.48"}};
  for (const auto& [hundredths, text] : cases) {
    EXPECT_EQ(FormatHundredths(hundredths), text) << hundredths;
  }
}

TEST(FormatHundredthsTest, RoundTripsEverySliderValue) {
  for (int32_t n = 0; n <= 120; ++n) {
    EXPECT_EQ(ParseFactorText(FormatHundredths(n), true), n);
    EXPECT_EQ(ParseFactorText(FormatHundredths(n), false), n);
  }
}

TEST(HelicopterSpeedTextTest, DropsTheTailAndConverts) {
  EXPECT_EQ(ParseHelicopterSpeedText("230.0f"), 230);
  EXPECT_EQ(ParseHelicopterSpeedText("300.0f"), 300);
  EXPECT_EQ(ParseHelicopterSpeedText("230.0"), 23);
  EXPECT_EQ(ParseHelicopterSpeedText("55"), 55);  // shorter than the tail: kept whole
  EXPECT_EQ(FormatHelicopterSpeed(230), "230.0f");
  EXPECT_EQ(FormatHelicopterSpeed(50), "50.0f");
}

TEST(HelicopterSpeedTextTest, ATextWithoutItsTailIsAnError) {
  const std::pair<const char*, const char*> cases[] = {
      {"230", "''"}, {"fast.0f", "'fast'"}, {"23 .0f", "'23 '"}};
  for (const auto& [text, named] : cases) {
    try {
      ParseHelicopterSpeedText(text);
      ADD_FAILURE() << "no error for '" << text << "'";
    } catch (const ConversionError& error) {
      EXPECT_EQ(std::string(error.what()), std::string(named) + " is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace rivalkit
