#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/IntegerText.h"

namespace rivalkit {
namespace {

struct IntegerCase {
  const char* name;
  std::string text;
  std::optional<int32_t> expected;
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
  *os << c.name;
}

class IntegerTextTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerTextTest, ConvertsOrRefuses) {
  const IntegerCase& c = GetParam();
  EXPECT_EQ(TryParseIntegerText(c.text), c.expected) << "text: '" << c.text << "'";
  if (c.expected) {
    EXPECT_EQ(ParseIntegerText(c.text), *c.expected);
  } else {
    try {
      ParseIntegerText(c.text);
      ADD_FAILURE() << "no error for '" << c.text << "'";
    } catch (const ConversionError& error) {
      EXPECT_EQ(std::string(error.what()), "'" + c.text + "' is not a valid integer value");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IntegerTextTest,
    ::testing::Values(
        IntegerCase{"Plain", "35", 35}, IntegerCase{"Zero", "0", 0},
        IntegerCase{"LeadingZeros", "000097", 97}, IntegerCase{"Plus", "+12", 12},
        IntegerCase{"Minus", "-5", -5}, IntegerCase{"LeadingSpaces", "   42", 42},
        IntegerCase{"Max", "2147483647", 2147483647}, IntegerCase{"Min", "-2147483648", INT32_MIN},
        IntegerCase{"AboveMax", "2147483648", std::nullopt},
        IntegerCase{"BelowMin", "-2147483649", std::nullopt},
        IntegerCase{"HugeWithLeadingZeros", "00000000002147483647", 2147483647},
        IntegerCase{"Dollar", "$1F", 31}, IntegerCase{"SmallX", "x1F", 31},
        IntegerCase{"CapitalX", "X1f", 31}, IntegerCase{"ZeroX", "0x20", 32},
        IntegerCase{"ZeroCapitalX", "0XfF", 255}, IntegerCase{"HexPattern", "$FFFFFFFF", -1},
        IntegerCase{"HexMinPattern", "$80000000", INT32_MIN},
        IntegerCase{"HexLeadingZerosDoNotCount", "$000000001", 1},
        IntegerCase{"HexNineDigits", "$100000000", std::nullopt},
        IntegerCase{"HexSpacesBefore", "  $10", 16}, IntegerCase{"Empty", "", std::nullopt},
        IntegerCase{"OnlySpaces", "   ", std::nullopt}, IntegerCase{"Letters", "abc", std::nullopt},
        IntegerCase{"BlankAfterSign", "- 5", std::nullopt},
        IntegerCase{"SignBeforeHex", "-$10", std::nullopt},
        IntegerCase{"PlusBeforeHex", "+0x10", std::nullopt},
        IntegerCase{"PrefixOnly", "0x", std::nullopt}, IntegerCase{"DollarOnly", "$", std::nullopt},
        IntegerCase{"SignOnly", "-", std::nullopt},
        IntegerCase{"TrailingSpace", "5 ", std::nullopt},
        IntegerCase{"TrailingText", "230.0f", std::nullopt},
        IntegerCase{"TabBefore", "\t5", std::nullopt}, IntegerCase{"Comma", "0,97", std::nullopt},
        IntegerCase{"DoubleSign", "--5", std::nullopt},
        IntegerCase{"ZeroThenX", "00x1", std::nullopt}),
    [](const ::testing::TestParamInfo<IntegerCase>& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace rivalkit
