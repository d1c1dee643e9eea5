#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ProfileDocument.h"
#include "platform/ProfileFile.h"
#include "support/ScratchFolder.h"

namespace rivalkit {
namespace {

using namespace std::string_literals;

std::string Utf16(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

struct ReadCase {
  const char* name;
  std::string file;
  std::string section;
  std::string key;
  std::string defaultText;
  std::string expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class ProfileReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileReadTest, DeliversWhatWindowsDelivers) {
  const ReadCase& c = GetParam();
  ProfileDocument document(c.file);
  EXPECT_EQ(document.ReadString(c.section, c.key, c.defaultText), c.expected);
}

const std::string kLong(3000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Lines, ProfileReadTest,
    ::testing::Values(
        ReadCase{"TextAfterBracket", "[a] ignored ]\r\nk=1\r\n", "a", "k", "d", "1"},
        ReadCase{"HeaderWithoutBracket", "[ a \r\nk=1\r\n", "a", "k", "d", "1"},
        ReadCase{"HeaderNameTrimmedOfBlanks", "[\t a \v]\nk=1\n", "a", "k", "d", "1"},
        ReadCase{"IndentedHeader", " \t[a]\nk=1\n", "a", "k", "d", "1"},
        ReadCase{"EmptySectionName", "[]\nk=1\n", "", "k", "d", "1"},
        ReadCase{"CommentIsNoKey", "[a]\n;k=1\n", "a", ";k", "d", "d"},
        ReadCase{"IndentedCommentIsNoKey", "[a]\n \t;k=1\n", "a", ";k", "d", "d"},
        ReadCase{"CommentHidesLaterKeyNot", "[a]\n;k=1\nk=2\n", "a", "k", "d", "2"},
        ReadCase{"SemicolonInValue", "[a]\nk=1 ; note\n", "a", "k", "d", "1 ; note"},
        ReadCase{"HashIsText", "[a]\n#k=1\n", "a", "#k", "d", "1"},
        ReadCase{"TabsAndVerticalTabs", "[a]\n\tk\v=\t v \v\t\n", "a", "k", "d", "v"},
        ReadCase{"InnerBlanksKept", "[a]\nmy key = a  b\n", "a", "my key", "d", "a  b"},
        ReadCase{"ValueHoldsEquals", "[a]\nk = a=b\n", "a", "k", "d", "a=b"},
        ReadCase{"EmptyValueIsNoDefault", "[a]\nk=\n", "a", "k", "d", ""},
        ReadCase{"LineWithoutEquals", "[a]\nk\n", "a", "k", "d", "d"},
        ReadCase{"KeyBeforeFirstSection", "k=1\n[a]\n", "", "k", "d", "d"},
        ReadCase{"DoubleQuotes", "[a]\nk= \" v \" \n", "a", "k", "d", " v "},
        ReadCase{"SingleQuotes", "[a]\nk='v'\n", "a", "k", "d", "v"},
        ReadCase{"MismatchedQuotes", "[a]\nk=\"v'\n", "a", "k", "d", "\"v'"},
        ReadCase{"OneQuoteAlone", "[a]\nk=\"\n", "a", "k", "d", "\""},
        ReadCase{"EmptyQuotes", "[a]\nk=\"\"\n", "a", "k", "d", ""},
        ReadCase{"OnlyOuterPairRemoved", "[a]\nk=\"\"v\"\"\n", "a", "k", "d", "\"v\""},
        ReadCase{"QuoteInside", "[a]\nk=a\"b\n", "a", "k", "d", "a\"b"},
        ReadCase{"AsciiCaseIgnored", "[EnTiTy2]\nATTITUDE=x\n", "entity2", "attitude", "d", "x"},
        ReadCase{"OtherCaseNotFolded", "[\xC4]\nk=1\n", "\xE4", "k", "d", "d"},
        ReadCase{"CallerSpacesStripped", "[a]\nk=1\n", "  a ", " k  ", "d", "1"},
        ReadCase{"CallerTabsKept", "[a]\nk=1\n", "\ta", "k", "d", "d"},
        ReadCase{"FirstSectionOnly", "[a]\nk=1\n[A]\nk=2\nj=3\n", "a", "j", "d", "d"},
        ReadCase{"FirstSectionWins", "[a]\nk=1\n[A]\nk=2\n", "A", "k", "d", "1"},
        ReadCase{"FirstKeyWins", "[a]\nk=1\nK=2\n", "a", "k", "d", "1"},
        ReadCase{"MixedLineEnds", "[a]\rj=0\r\nm=1\nk=2", "a", "k", "d", "2"},
        ReadCase{"CrOnlyHeader", "[b]\rx=1\r[a]\rk=3\r", "a", "k", "d", "3"},
        ReadCase{"NulIsText", "[a]\nk=1\0002\n"s, "a", "k", "d", "1\0002"s},
        ReadCase{"Utf8MarkHidesFirstHeader", "\xEF\xBB\xBF[a]\nk=1\n", "a", "k", "d", "d"},
        ReadCase{"Utf8MarkLaterHeaderFound", "\xEF\xBB\xBF[a]\n[b]\nk=1\n", "b", "k", "d", "1"},
        ReadCase{"MissingSection", "[a]\nk=1\n", "b", "k", "d", "d"},
        ReadCase{"EmptyFile", "", "a", "k", "def", "def"},
        ReadCase{"DefaultLosesTrailingSpaces", "", "a", "k", "  a b  ", "  a b"},
        ReadCase{"DefaultKeepsTrailingTab", "", "a", "k", "a\t", "a\t"},
        ReadCase{"ValueOf2047Kept", "[a]\nk=" + std::string(2047, 'v') + "\n", "a", "k", "d",
                 std::string(2047, 'v')},
        ReadCase{"ValueOf2048Cut", "[a]\nk=" + std::string(2048, 'v') + "\n", "a", "k", "d",
                 std::string(2047, 'v')},
        ReadCase{"LongValueCut", "[a]\nk=" + kLong + "\n", "a", "k", "d", kLong.substr(0, 2047)},
        ReadCase{"Utf16Converted", Utf16(u"[a]\r\nk=Caf\u00E9 \u20AC\u0081\r\n"), "a", "k", "d",
                 "Caf\xE9 \x80\x81"},
        ReadCase{"Utf16Unmappable", Utf16(u"[a]\r\nk=\u4E2D\U0001F697.\r\n"), "a", "k", "d", "??."},
        ReadCase{"Utf16NamesConverted", Utf16(u"[\u00C4\u20AC]\r\nk=1\r\n"), "\xC4\x80", "K", "d",
                 "1"},
        ReadCase{"Utf16HeaderOnFirstLine", Utf16(u"[a]\nk=1"), "a", "k", "d", "1"}),
    [](const ::testing::TestParamInfo<ReadCase>& testCase) {
      return std::string(testCase.param.name);
    });

struct IntegerCase {
  const char* name;
  std::optional<std::string> stored;  // nothing: the key is missing
  int32_t expected;
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
  *os << c.name;
}

class ProfileIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

constexpr int32_t kDefault = -777;

TEST_P(ProfileIntegerTest, ConvertsOrGivesTheDefault) {
  const IntegerCase& c = GetParam();
  testing::ScratchFolder folder;
  std::string text = "[entity13]\r\n";
  if (c.stored) text += "speed=" + *c.stored + "\r\n";
  testing::WriteBytes("AI/AIRacers.ini", text);
  ProfileFile file(WorkingFolder(), ".\\AI\\AIRacers.ini");
  EXPECT_EQ(file.ReadInteger("entity13", "speed", kDefault), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ProfileIntegerTest,
    ::testing::Values(
        IntegerCase{"Decimal", "35", 35}, IntegerCase{"Negative", "-12", -12},
        IntegerCase{"HexZeroX", "0x20", 32}, IntegerCase{"HexZeroUpperX", "0X20", 32},
        IntegerCase{"HexX", "x1F", 31}, IntegerCase{"HexDollar", "$1F", 31},
        IntegerCase{"HexAllOnes", "0xFFFFFFFF", -1}, IntegerCase{"ZeroXAlone", "0x", kDefault},
        IntegerCase{"ZeroXThenSign", "0x-1", kDefault},
        IntegerCase{"ZeroXThenDollar", "0x$1", kDefault}, IntegerCase{"Letters", "abc", kDefault},
        IntegerCase{"BlankAfterSign", "- 5", kDefault},
        IntegerCase{"SignBeforeHex", "-$10", kDefault}, IntegerCase{"Quoted", "\"40\"", 40},
        IntegerCase{"Empty", "", kDefault}, IntegerCase{"Missing", std::nullopt, kDefault},
        IntegerCase{"TooLarge", "2147483648", kDefault}),
    [](const ::testing::TestParamInfo<IntegerCase>& testCase) {
      return std::string(testCase.param.name);
    });

}  // namespace
}  // namespace rivalkit
