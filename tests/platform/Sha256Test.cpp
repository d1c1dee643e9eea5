// SHA-256 as FIPS 180-4 gives it, from the system's implementation on each build.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Sha256.h"

namespace rivalkit {
namespace {

TEST(Sha256Test, KnownAnswers) {
  struct Case {
    std::string message;
    std::string digest;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      // A game file's own kind of bytes: Windows-1252 and CR LF pass as they are.
      {std::string("[entity2]\r\nattitude=\xE4\r\n"),
       "d5e5fada7397fcc579d3f563637ea12fba4f60f7205d8679314ab774b6256230"},
  };
  for (const Case& row : cases) {
    const std::string digest = Sha256Hex(row.message);
    EXPECT_EQ(digest, row.digest) << row.message.substr(0, 60);
  }
  EXPECT_NE(Sha256Hex("a"), Sha256Hex("b"));
}

TEST(Sha256Test, PiecesAsTheWhole) {
  const std::string whole = "[entity2]\r\nattitude=aggressive\r\n" + std::string(70000, 'x');
  const std::string_view view(whole);
  const std::string_view pieces[] = {view.substr(0, 0), view.substr(0, 11), view.substr(11, 1),
                                     view.substr(12)};
  EXPECT_EQ(Sha256Hex(pieces), Sha256Hex(whole));
  EXPECT_EQ(Sha256Hex(std::span<const std::string_view>()), Sha256Hex(""));
  // The texts outlive the digests under way.
  const std::string rest = whole.substr(1);
  Sha256UnderWay underWay;
  underWay.Add(pieces);
  underWay.Add(rest);
  EXPECT_EQ(underWay.Digests(),
            (std::vector<std::string>{Sha256Hex(whole), Sha256Hex(rest)}));
}

TEST(Sha256Test, EachInTheOrderGiven) {
  const std::string longText(3000000, 'x');
  const std::string_view texts[] = {"abc", longText, "", "abc"};
  const std::vector<std::string> digests = Sha256HexEach(texts);
  ASSERT_EQ(digests.size(), 4u);
  for (size_t i = 0; i < digests.size(); ++i) EXPECT_EQ(digests[i], Sha256Hex(texts[i])) << i;
  EXPECT_TRUE(Sha256HexEach({}).empty());
}

}  // namespace
}  // namespace rivalkit
