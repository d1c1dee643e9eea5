#include <gtest/gtest.h>

#include "platform/Windows1252.h"

using namespace rivalkit;

namespace {

struct CodePoint {
  const char* name;
  unsigned char byte;
  char16_t unicode;
};

void PrintTo(const CodePoint& row, std::ostream* out) {
  *out << row.name;
}

class BothWays : public ::testing::TestWithParam<CodePoint> {};

// Every byte has its character and comes back from it.
TEST_P(BothWays, ByteToCharacterAndBack) {
  const CodePoint& point = GetParam();
  const std::string bytes(1, static_cast<char>(point.byte));
  EXPECT_EQ(Windows1252ToUtf16(bytes), std::u16string(1, point.unicode));
  EXPECT_EQ(Utf16ToWindows1252(std::u16string(1, point.unicode)), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, BothWays,
    ::testing::Values(CodePoint{"PlainLetter", 0x41, 0x41}, CodePoint{"EuroSign", 0x80, 0x20AC},
                      CodePoint{"LowDoubleQuote", 0x84, 0x201E},
                      CodePoint{"TradeMark", 0x99, 0x2122},
                      CodePoint{"YWithDiaeresis", 0x9F, 0x0178},
                      CodePoint{"Unassigned81", 0x81, 0x0081},
                      CodePoint{"Unassigned9D", 0x9D, 0x009D}, CodePoint{"AUmlaut", 0xE4, 0x00E4},
                      CodePoint{"CapitalUUmlaut", 0xDC, 0x00DC}, CodePoint{"SharpS", 0xDF, 0x00DF},
                      CodePoint{"Copyright", 0xA9, 0x00A9}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Windows1252, AllBytesGoThereAndBack) {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  EXPECT_EQ(Utf16ToWindows1252(Windows1252ToUtf16(bytes)), bytes);
}

// Characters the code page lacks become one "?" each, a surrogate pair too.
TEST(Windows1252, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Utf16ToWindows1252(u"a\u4E2Db"), "a?b");
  EXPECT_EQ(Utf16ToWindows1252(u"x\U0001F600y"), "x?y");
  EXPECT_EQ(Utf16ToWindows1252(u"\u03A9"), "?");
  EXPECT_EQ(Utf16ToWindows1252(u"lone \xD800 high"), "lone ? high");
}

}  // namespace
