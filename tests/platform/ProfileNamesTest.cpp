// Names that a reader finds under another name, or not at all: what a write leaves in
// the bytes, and that memory and the bytes then agree on every name.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ProfileDocument.h"

namespace rivalkit {
namespace {

struct NameWrite {
  std::string section, key, value;
};

struct NameRead {
  std::string section, key;
  std::optional<std::string> value;
};

struct NameCase {
  const char* name;
  std::string before;
  std::vector<NameWrite> writes;
  std::string after;
  std::vector<NameRead> reads;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.name;
}

class ProfileNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ProfileNamesTest, MemoryAndBytesAgree) {
  const NameCase& c = GetParam();
  ProfileDocument document(c.before);
  for (const NameWrite& w : c.writes) document.Write(w.section, w.key, w.value);

  EXPECT_EQ(document.Bytes(), c.after);
  ProfileDocument reread(document.Bytes());
  for (const NameRead& r : c.reads) {
    EXPECT_EQ(document.Find(r.section, r.key), r.value) << r.section << "/" << r.key;
    EXPECT_EQ(reread.Find(r.section, r.key), r.value) << r.section << "/" << r.key << " reread";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProfileNamesTest,
    ::testing::Values(
        // The inserted line is key "a" to a reader; rewriting "a" keeps it one line.
        NameCase{"KeyWithEqualsThenItsReadBackName",
                 "[a]\r\nx=1\r\n",
                 {{"a", "a=b", "1"}, {"a", "a", "2"}},
                 "[a]\r\nx=1\r\na=2\r\n",
                 {{"a", "a", "2"}, {"a", "a=b", std::nullopt}}},
        NameCase{"KeyWithTrailingTabThenItsReadBackName",
                 "[a]\r\n",
                 {{"a", "k\t", "1"}, {"a", "K", "2"}},
                 "[a]\r\nk=2\r\n",
                 {{"a", "k", "2"}, {"a", "k\t", std::nullopt}}},
        NameCase{"SectionWithBracketReadsShorter",
                 "",
                 {{"s]x", "k", "1"}, {"s", "j", "2"}},
                 "[s]x]\r\nk=1\r\nj=2\r\n",
                 {{"s", "k", "1"}, {"s", "j", "2"}, {"s]x", "k", std::nullopt}}},
        NameCase{"KeyStartingWithSemicolonIsAComment",
                 "[a]\r\n",
                 {{"a", ";c", "1"}},
                 "[a]\r\n;c=1\r\n",
                 {{"a", ";c", std::nullopt}}}),
    [](const ::testing::TestParamInfo<NameCase>& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace rivalkit
