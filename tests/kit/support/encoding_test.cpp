/*
 * Checks Base64 in its standard and web-safe alphabets, and the percent escapes of URLs. Most
 * cases go both ways, encoding and decoding the same pair; the others fix what decoding does with
 * input that is damaged or cut short.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "kit/support/base64.h"
#include "kit/support/url_encoding.h"

namespace PZSupports {
namespace {

// Lengths from 0 to 6 bytes meet each padding case twice or more: none, one sign and two signs.
TEST(Base64, GivesTheVectorsOfRfc4648BothWays) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(PZBase64::base64Encode(bytes), text);
    EXPECT_EQ(PZBase64::base64Decode(text), bytes);
  }
}

TEST(Base64, EachAlphabetHasItsOwnLastTwoCharacters) {
  // The bits 11111011 11111111 split into 62, 63 and 60, so both characters in which the alphabets
  // differ appear, followed by "8".
  const std::string bytes = "\xfb\xff";
  EXPECT_EQ(PZBase64::base64Encode(bytes), "+/8=");
  EXPECT_EQ(PZBase64::base64EncodeWebSafe(bytes), "-_8=");
  EXPECT_EQ(PZBase64::base64Decode("+/8="), bytes);
  EXPECT_EQ(PZBase64::base64DecodeWebSafe("-_8="), bytes);
  EXPECT_EQ(PZBase64::base64Decode("-_8="), "");
  EXPECT_EQ(PZBase64::base64DecodeWebSafe("+/8="), "");
}

TEST(Base64, DecodingStopsAtTheFirstForeignCharacter) {
  // "Zm" carries 12 bits, which give one whole byte; the 4 bits left over are dropped. In the last
  // case the single "Y" brings 6 bits and so no byte.
  EXPECT_EQ(PZBase64::base64Decode("Zm 9v"), "f");
  EXPECT_EQ(PZBase64::base64Decode("Zg==Zm9v"), "f");
  EXPECT_EQ(PZBase64::base64Decode("Zm9vY"), "foo");
}

TEST(UrlEncoding, EscapesAllButTheUnreservedCharacters) {
  // The last two bytes are one accented letter in UTF-8, and each byte gets its own escape.
  const std::string text = "a Z&9-._~/\xc3\xa9";
  EXPECT_EQ(PZUrlEncoding::encoding(text), "a%20Z%269-._~%2F%C3%A9");
  EXPECT_EQ(PZUrlEncoding::decoding(PZUrlEncoding::encoding(text)), text);
  EXPECT_EQ(PZUrlEncoding::encoding(""), "");
  // An escaped zero ends the decoded text.
  EXPECT_EQ(PZUrlEncoding::decoding("ab%00cd"), "ab");
}

}  // namespace
}  // namespace PZSupports
