/*
 * Converts texts between UTF-8 and UTF-16 and compares them with expected strings. Whole
 * characters must survive both ways, while broken input must turn into U+FFFD without swallowing
 * the characters next to it.
 */
#include "kit/bridge/java_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using namespace std::string_literals;

TEST(JavaText, CarriesEveryCharacterBothWays) {
  // The escapes sit where the encoded length changes: U+07FF is the last character of two bytes,
  // U+0800 the first of three, U+10000 the first of four. The s suffix keeps the text after the
  // NUL.
  const std::pair<std::string, std::u16string> texts[] = {
      {"", u""},
      {"plain", u"plain"},
      {"bébé \xdf\xbf", u"bébé \u07ff"},
      {"赤ちゃん \xe0\xa0\x80 \xef\xbf\xbf", u"赤ちゃん \u0800 \uffff"},
      {"🍼 \xf0\x90\x80\x80 \xf4\x8f\xbf\xbf", u"🍼 \U00010000 \U0010ffff"},
      {"a\0b"s, u"a\0b"s},
  };
  for (const auto& [utf8, utf16] : texts) {
    EXPECT_EQ(utf16Of(utf8), utf16) << utf8;
    EXPECT_EQ(utf8Of(utf16), utf8) << utf8;
  }
}

TEST(JavaText, ReplacesEachBrokenPieceOfUtf8) {
  // A sequence that began well and was cut short counts as one piece, so e2 82 gives one U+FFFD.
  // In e0 9f bf the second byte cannot follow the first, so all three bytes are replaced singly.
  const std::pair<std::string, std::u16string> texts[] = {
      {"\x80 \xbf", u"\ufffd \ufffd"},                                // a follower alone
      {"\xfe\xff", u"\ufffd\ufffd"},                                  // never in UTF-8
      {"cut \xe2\x82", u"cut \ufffd"},                                // cut short at the end
      {"\xf0\x9f\x8d(", u"\ufffd("},                                  // cut short before a character
      {"\xc3\xc3\xa9", u"\ufffdé"},                                   // a lead before a whole character
      {"\xc0\x80 \xe0\x9f\xbf", u"\ufffd\ufffd \ufffd\ufffd\ufffd"},  // long forms, the machine's NUL
      {"\xed\xa0\xbc\xed\xbd\xbc", std::u16string(6, u'\ufffd')},  // surrogates, as the machine writes 🍼
      {"\xf4\x90\x80\x80!", u"\ufffd\ufffd\ufffd\ufffd!"},         // beyond U+10FFFF
      {"\xf5\x80\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},
  };
  for (const auto& [utf8, utf16] : texts) EXPECT_EQ(utf16Of(utf8), utf16) << testing::PrintToString(utf8);
}

TEST(JavaText, ReplacesASurrogateWithoutItsPartner) {
  const std::pair<std::u16string, std::string> texts[] = {
      {u"lone \xd83c", "lone \xef\xbf\xbd"},
      {u"\xd83c!", "\xef\xbf\xbd!"},
      {u"\xdf7c\xd83c", "\xef\xbf\xbd\xef\xbf\xbd"},
      {u"\xd83c\xd83c\xdf7c", "\xef\xbf\xbd🍼"},
  };
  for (const auto& [utf16, utf8] : texts) EXPECT_EQ(utf8Of(utf16), utf8) << utf8;
}

}  // namespace
