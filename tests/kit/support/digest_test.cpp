/*
 * Checks the MD5 and SHA-1 digests against published vectors and pins down their edge cases. MD5
 * is a single call that answers hex text. SHA-1 is an object that takes input in pieces and gives
 * five words, so its tests also cover the order of input, result and reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "kit/support/md5.h"
#include "kit/support/sha1.h"

namespace PZSupports {
namespace {

using namespace std::string_literals;

constexpr SHA1::Words kSha1OfAbc{0xA9993E36, 0x4706816A, 0xBA3E2571, 0x7850C26C, 0x9CD0D89D};

// Reading the result must succeed. On failure the test is marked as failed but goes on with
// whatever the words hold, zeros unless Result wrote to them.
SHA1::Words resultOf(SHA1& digest) {
  SHA1::Words words{};
  EXPECT_TRUE(digest.Result(words));
  return words;
}

TEST(Md5, GivesTheVectorsOfRfc1321) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : vectors) EXPECT_EQ(PZMd5::digestOfString(text), digest) << text;
}

// The s suffix keeps all seven characters in the string, so it is the digest that stops at the
// zero, not the literal.
TEST(Md5, ATextEndsAtItsFirstZero) {
  EXPECT_EQ(PZMd5::digestOfString("abc\0def"s), PZMd5::digestOfString("abc"));
}

// The lengths matter: 3 bytes fit one 64-byte block with their padding, 56 bytes leave no room for
// the 8-byte length and need a second block, and a million bytes run through many.
TEST(Sha1, GivesTheVectorsOfFips180) {
  const std::pair<std::string, SHA1::Words> vectors[] = {
      {"abc", kSha1OfAbc},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       {0x84983E44, 0x1C3BD26E, 0xBAAE4AA1, 0xF95129E5, 0xE54670F1}},
      {std::string(1'000'000, 'a'), {0x34AA973C, 0xD4C4DAA4, 0xF61EEB2B, 0xDBAD2731, 0x6534016F}},
  };
  for (const auto& [text, words] : vectors) {
    SHA1 digest;
    digest.Input(text.data(), text.size());
    EXPECT_EQ(resultOf(digest), words) << text.size() << " bytes";
  }
}

TEST(Sha1, KeepsItsResultUntilMoreInputCorruptsIt) {
  SHA1 digest;
  digest << 'a' << "bc";
  EXPECT_EQ(resultOf(digest), kSha1OfAbc);
  // Empty input after the result changes nothing, but one more character spoils the digest until
  // Reset.
  digest << "";
  EXPECT_EQ(resultOf(digest), kSha1OfAbc);

  SHA1::Words words{};
  digest << 'd';
  EXPECT_FALSE(digest.Result(words));

  digest.Reset();
  EXPECT_EQ(resultOf(digest << "abc"), kSha1OfAbc);
}

}  // namespace
}  // namespace PZSupports
