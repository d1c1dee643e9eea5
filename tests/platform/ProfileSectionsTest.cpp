// Only the first section of a name is found, wherever it stands and in whatever order
// sections are looked up and written; later sections of the name stay untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProfileDocument.h"

namespace rivalkit {
namespace {

const std::string kThree = "; head\n[a]\nk=1\n[b]\nk=2\n; end of b\n[c]\nk=3";

TEST(ProfileSectionsTest, ReadsOnlyLeaveTheBytesAlone) {
  ProfileDocument document(kThree);
  EXPECT_EQ(document.ReadString("a", "k", "d"), "1");
  EXPECT_EQ(document.Bytes(), kThree);
  EXPECT_EQ(document.ReadString("c", "k", "d"), "3");
  EXPECT_EQ(document.Bytes(), kThree);
}

TEST(ProfileSectionsTest, LookedUpInAnyOrder) {
  ProfileDocument document(kThree);
  EXPECT_EQ(document.ReadString("A", "k", "d"), "1");
  EXPECT_EQ(document.ReadString("c", "k", "d"), "3");
  // Between two sections looked up before.
  EXPECT_EQ(document.ReadString("b", "k", "d"), "2");
  EXPECT_EQ(document.ReadString("b", "j", "d"), "d");
}

TEST(ProfileSectionsTest, KeysEndWhereTheNextSectionStarts) {
  ProfileDocument document(kThree);
  EXPECT_EQ(document.ReadString("a", "k", "d"), "1");
  EXPECT_EQ(document.ReadString("b", "k", "d"), "2");
  // The keys of b end where c starts; a new key goes after its last line of b.
  EXPECT_EQ(document.ReadString("b", "k3", "d"), "d");
  document.Write("b", "j", "9");
  EXPECT_EQ(document.Bytes(), "; head\n[a]\nk=1\n[b]\nk=2\nj=9\n; end of b\n[c]\nk=3");
}

TEST(ProfileSectionsTest, WriteIntoTheFirstSectionKeepsTheRest) {
  ProfileDocument document(kThree);
  document.Write("a", "k", "5");
  document.Write("a", "new", "6");
  EXPECT_EQ(document.Bytes(), "; head\n[a]\nk=5\nnew=6\n[b]\nk=2\n; end of b\n[c]\nk=3");
}

TEST(ProfileSectionsTest, WritesIntoLaterSectionsInAnyOrder) {
  ProfileDocument document(kThree);
  EXPECT_EQ(document.ReadString("a", "k", "d"), "1");
  document.Write("c", "k", "30");
  document.Write("b", "j", "20");
  EXPECT_EQ(document.Bytes(), "; head\n[a]\nk=1\n[b]\nk=2\nj=20\n; end of b\n[c]\nk=30\n");
}

TEST(ProfileSectionsTest, MissingSectionThenAppended) {
  ProfileDocument document(kThree);
  EXPECT_EQ(document.ReadString("a", "k", "d"), "1");
  EXPECT_EQ(document.ReadString("zz", "k", "d"), "d");
  EXPECT_EQ(document.ReadString("zz", "k", "e"), "e");
  EXPECT_EQ(document.ReadString("c", "k", "d"), "3");
  document.Write("zz", "k", "4");
  EXPECT_EQ(document.ReadString("ZZ", "k", "d"), "4");
  // Reads back as "b", which the first [b] answers; "b]x" itself is never found.
  document.Write("b]x", "k", "5");
  EXPECT_EQ(document.ReadString("b", "k", "d"), "2");
  EXPECT_EQ(document.ReadString("b]x", "k", "d"), "d");
  // Reads back as "y", found from now on.
  document.Write("y]x", "k", "6");
  EXPECT_EQ(document.ReadString("y", "k", "d"), "6");
  EXPECT_EQ(document.Bytes(), kThree + "\n[zz]\nk=4\n[b]x]\nk=5\n[y]x]\nk=6\n");
}

const std::string kDuplicates = "[b]\nk=0\n[a]\nk=1\n[c]\nk=2\n[A]\nk=3\nj=4\n";

TEST(ProfileSectionsTest, ALaterDuplicateIsNeverFound) {
  ProfileDocument document(kDuplicates);
  EXPECT_EQ(document.ReadString("b", "k", "d"), "0");
  EXPECT_EQ(document.ReadString("c", "k", "d"), "2");
  EXPECT_EQ(document.ReadString("A", "j", "d"), "d");
  EXPECT_EQ(document.ReadString("A", "k", "d"), "1");
  document.Write("a", "j", "5");
  EXPECT_EQ(document.Bytes(), "[b]\nk=0\n[a]\nk=1\nj=5\n[c]\nk=2\n[A]\nk=3\nj=4\n");
}

TEST(ProfileSectionsTest, WritesGoToTheFirstOfDuplicates) {
  ProfileDocument document(kDuplicates);
  EXPECT_EQ(document.ReadString("missing", "k", "d"), "d");
  EXPECT_EQ(document.ReadString("a", "j", "d"), "d");
  document.Write("A", "k", "6");
  EXPECT_EQ(document.Bytes(), "[b]\nk=0\n[a]\nk=6\n[c]\nk=2\n[A]\nk=3\nj=4\n");
}

// Many sections, with later duplicates, looked up in every order.
class ManySectionsTest : public ::testing::TestWithParam<int> {};

constexpr int kSections = 3000;

// Appended rather than added to a literal, which GCC 12 warns about wrongly when optimising.
std::string Numbered(std::string_view prefix, int i) {
  std::string text(prefix);
  text += std::to_string(i);
  return text;
}

std::string ManySections() {
  std::string text;
  for (int i = 0; i < kSections; ++i) {
    text += Numbered("[s", i) + "]\r\n" + Numbered("k=", i) + "\r\n";
    // A second section of an earlier name, which no look-up may find.
    if (i % 100 == 99) text += Numbered("[S", i - 50) + "]\r\nk=dup\r\nj=dup\r\n";
  }
  return text;
}

std::vector<int> LookupOrder(int kind) {
  std::vector<int> order(kSections + 20);
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = static_cast<int>(i);  // past the end: missing
  if (kind == 1) std::reverse(order.begin(), order.end());
  if (kind == 2) std::shuffle(order.begin(), order.end(), std::mt19937(7));
  return order;
}

TEST_P(ManySectionsTest, EveryOrderReadsAndWritesAlike) {
  const std::string text = ManySections();
  ProfileDocument document(text);
  // The same writes into a document that was asked for a missing section first.
  ProfileDocument reference(text);
  EXPECT_EQ(reference.ReadString("none", "k", "d"), "d");
  for (int i : LookupOrder(GetParam())) {
    const std::string name = Numbered("S", i);
    const bool present = i < kSections;
    ASSERT_EQ(document.ReadString(name, "k", "d"), present ? std::to_string(i) : "d") << name;
    ASSERT_EQ(document.ReadString(name, "j", "d"), "d") << name;
    if (i % 7 == 0) {
      document.Write(name, "j", Numbered("w", i));
      reference.Write(name, "j", Numbered("w", i));
    }
  }
  for (int i = 0; i < kSections + 20; i += 7) {
    const std::string name = Numbered("s", i);
    ASSERT_EQ(document.ReadString(name, "j", "d"), Numbered("w", i)) << name;
  }
  EXPECT_EQ(document.Bytes(), reference.Bytes());
  EXPECT_EQ(ProfileDocument(document.Bytes()).ReadString("s1549", "j", "d"), "d");
  EXPECT_EQ(ProfileDocument(document.Bytes()).ReadString("s1549", "k", "d"), "1549");
}

INSTANTIATE_TEST_SUITE_P(Orders, ManySectionsTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& testCase) {
                           return std::string(testCase.param == 0   ? "Forward"
                                              : testCase.param == 1 ? "Backward"
                                                                    : "Shuffled");
                         });

}  // namespace
}  // namespace rivalkit
