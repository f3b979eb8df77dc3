/*
 * Checks the block cipher against published vectors, and the string cipher built on it against
 * OpenSSL's output. Expected bytes are written as hex and turned into strings or blocks by two
 * helpers. The block tests set up round keys first and hand the same rounds to the cipher; the
 * string tests share one key and one initial vector, so their results are repeatable.
 */
#include "kit/support/aes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace PZSupports {
namespace {

constexpr AesBlock kIv{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr const char* kKey = "a short key";

// Reads two digits at a time: "4eca" gives the bytes 0x4e and 0xca. The digits must be hexadecimal
// and even in number.
std::string fromHex(const std::string& digits) {
  std::string bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// The digits must give no more than the 16 bytes of a block; fewer leave zeros at the end.
AesBlock blockFromHex(const std::string& digits) {
  AesBlock block{};
  std::ranges::copy(fromHex(digits), block.begin());
  return block;
}

TEST(Rijndael, GivesTheVectorsOfFips197BothWays) {
  const struct {
    int keyBits;
    int rounds;
    const char* cipher;
  } vectors[] = {
      {128, 10, "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {192, 12, "dda97ca4864cdfe06eaf70a0ec0d7191"},
      {256, 14, "8ea2b7ca516745bfeafc49904b496089"},
  };
  const AesBlock plain = blockFromHex("00112233445566778899aabbccddeeff");
  std::array<std::uint8_t, 32> key{};
  // The key bytes count 0, 1, 2 up to 31. The 128 and 192 bit cases use the first 16 and 24 of
  // them.
  std::iota(key.begin(), key.end(), 0);
  AesRoundKeys roundKeys{};

  for (const auto& [keyBits, rounds, cipher] : vectors) {
    AesBlock block = plain;
    ASSERT_EQ(rijndaelSetupEncrypt(roundKeys, key.data(), keyBits), rounds);
    // Input and output are the same block, so this also checks that working in place is allowed.
    rijndaelEncrypt(roundKeys, rounds, block, block);
    EXPECT_EQ(block, blockFromHex(cipher)) << keyBits;

    // Decryption needs its own setup, which overwrites the encryption keys in roundKeys.
    ASSERT_EQ(rijndaelSetupDecrypt(roundKeys, key.data(), keyBits), rounds);
    rijndaelDecrypt(roundKeys, rounds, block, block);
    EXPECT_EQ(block, plain) << keyBits;
  }
  // A key size other than 128, 192 or 256 is refused with 0 rounds.
  EXPECT_EQ(rijndaelSetupEncrypt(roundKeys, key.data(), 160), 0);
  EXPECT_EQ(rijndaelSetupDecrypt(roundKeys, key.data(), 160), 0);
}

// Made with `openssl enc -aes-256-cbc -nopad` from the texts padded by hand.
TEST(StringCipher, AgreesWithOpenSsl) {
  const std::pair<std::string, std::string> vectors[] = {
      {"Warm milk and a clean bib.", "4eca789eb0aba37fa64875583bb7b857fbec94a452397a29b96a66f5281ca61b"},
      {"Sixteen letters!", "df5d253b235858240184a81937f5e716a83940f8236342bcd29b09d390b67211"},
      {"", "19ae621b5f7b75f2bb1c1cae774353c6"},
  };
  // Padding is always added: 26 bytes grow to 32, a full block of 16 also grows to 32, and the
  // empty text becomes one block of 16.
  for (const auto& [plain, cipher] : vectors) {
    EXPECT_EQ(PZAES::encrypt(plain, kKey, kIv), fromHex(cipher)) << plain;
    EXPECT_EQ(PZAES::decrypt(fromHex(cipher), kKey, kIv), plain);
  }
}

TEST(StringCipher, UsesTheFirst32BytesOfALongKey) {
  const auto cipherWith = [](const std::string& key) { return PZAES::encrypt("hello", key, kIv); };
  EXPECT_EQ(cipherWith(std::string(40, 'k')), cipherWith(std::string(32, 'k')));
  // With 31 bytes the last key byte is still missing, so the result must differ; this shows that
  // byte 32 counts.
  EXPECT_NE(cipherWith(std::string(31, 'k')), cipherWith(std::string(32, 'k')));
}

TEST(StringCipher, SurvivesDamagedCipherText) {
  const std::string cipher = PZAES::encrypt("Warm milk and a clean bib.", kKey, kIv);
  // None of these lengths is a positive multiple of 16, so there is nothing whole to decrypt and
  // the answer is empty.
  for (const std::size_t length : {0, 1, 15, 17, 31}) {
    EXPECT_EQ(PZAES::decrypt(cipher.substr(0, length), kKey, kIv), "") << length;
  }
  // The first block alone ends in a letter, which read as padding is longer than the text.
  EXPECT_EQ(PZAES::decrypt(cipher.substr(0, 16), kKey, kIv), "");
}

}  // namespace
}  // namespace PZSupports
