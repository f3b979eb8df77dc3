/*
 * Enciphers and deciphers single AES blocks with one shared round routine, steered by a table of
 * values for each direction. A set-up function must first expand the key, and its round count goes
 * with the round keys into each call. Round keys from the decrypting set-up fit only
 * rijndaelDecrypt, since they are reversed and partly mixed. The substitution boxes are computed
 * at compile time.
 */
#include "kit/support/rijndael.h"

#include <algorithm>
#include <bit>

namespace PZSupports {
namespace {

using Word = std::array<std::uint8_t, 4>;
using SBox = std::array<std::uint8_t, 256>;

/// The product in GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t multiply(unsigned a, unsigned b) {
  // Adds, by exclusive or, a doubled copy of a for each set bit of b. Doubling 0x80 gives 0x100,
  // which the reduction by 0x11b turns into 0x1b.
  unsigned product = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1) product ^= a;
    a = a & 0x80 ? (a << 1) ^ 0x11b : a << 1;
  }
  return static_cast<std::uint8_t>(product);
}

constexpr std::uint8_t affine(std::uint8_t byte) {
  return byte ^ std::rotl(byte, 1) ^ std::rotl(byte, 2) ^ std::rotl(byte, 3) ^ std::rotl(byte, 4) ^ 0x63;
}

/// The affine image of each byte's reciprocal. The powers of 3 visit every byte but 0, and 0xf6 is 1 / 3.
constexpr SBox makeSBox() {
  // 0 has no reciprocal and counts as its own, so its entry is set here. The loop never reaches
  // it.
  SBox box{affine(0)};
  std::uint8_t byte = 1;
  std::uint8_t reciprocal = 1;
  // The product of byte and reciprocal stays 1 at each step. The test comes last because byte also
  // starts at 1, the value that ends the walk after 255 steps.
  do {
    box[byte] = affine(reciprocal);
    byte = multiply(byte, 3);
    reciprocal = multiply(reciprocal, 0xf6);
  } while (byte != 1);
  return box;
}

constexpr SBox inverted(const SBox& box) {
  SBox inverse{};
  for (std::size_t i = 0; i < box.size(); ++i) inverse[box[i]] = static_cast<std::uint8_t>(i);
  return inverse;
}

/// With the round keys of the equivalent inverse cipher, the two directions differ only in these values.
struct Direction {
  SBox box;
  std::size_t rowShift;  ///< Row n moves left by n times this many columns.
  Word mixFactors;
};

constexpr Direction kForward{.box = makeSBox(), .rowShift = 1, .mixFactors = {2, 3, 1, 1}};
// Three times the shift undoes one: row n moves by n and then 3n columns, which is a full turn of
// four.
constexpr Direction kInverse{.box = inverted(kForward.box), .rowShift = 3, .mixFactors = {14, 11, 13, 9}};

// A block holds its four columns one after the other.

AesBlock substituteAndShiftRows(const AesBlock& state, const Direction& direction) {
  AesBlock result{};
  for (std::size_t i = 0; i < kAesBlockSize; ++i) {
    const std::size_t row = i % 4;
    // Going on by 4 bytes means one column to the right. Byte 1, in row 1, comes from byte 5
    // forward and from byte 13 in the inverse.
    result[i] = direction.box[state[(i + 4 * row * direction.rowShift) % kAesBlockSize]];
  }
  return result;
}

AesBlock mixColumns(const AesBlock& state, const Direction& direction) {
  AesBlock result{};
  for (std::size_t i = 0; i < kAesBlockSize; ++i) {
    const std::size_t columnStart = i - i % 4;
    for (std::size_t k = 0; k < 4; ++k) {
      // The factors turn with the row. Going forward, row 0 gets 2, 3, 1, 1 times rows 0 to 3, and
      // row 1 gets the same factors for rows 1, 2, 3, 0.
      result[i] ^= multiply(state[columnStart + (i + k) % 4], direction.mixFactors[k]);
    }
  }
  return result;
}

AesBlock runRounds(AesBlock state, const AesRoundKeys& roundKeys, int rounds, const Direction& direction) {
  // One key goes in ahead of the first round, so n rounds use n + 1 keys. The state is a copy,
  // which lets input and output be the same block.
  xOR16(state, roundKeys[0]);
  for (int round = 1; round <= rounds; ++round) {
    state = substituteAndShiftRows(state, direction);
    // The last round has no column mixing. Both directions rely on this, as does the treatment of
    // the outer keys in rijndaelSetupDecrypt.
    if (round < rounds) state = mixColumns(state, direction);
    xOR16(state, roundKeys[round]);
  }
  return state;
}

Word substituted(Word word) {
  for (std::uint8_t& byte : word) byte = kForward.box[byte];
  return word;
}

}  // namespace

int rijndaelSetupEncrypt(AesRoundKeys& roundKeys, const std::uint8_t* key, int keyBits) {
  if (keyBits != 128 && keyBits != 192 && keyBits != 256) return 0;
  const std::size_t keyWords = keyBits / 32;
  const std::size_t rounds = keyWords + 6;

  std::array<Word, 4 * (kAesMaxRounds + 1)> words{};
  for (std::size_t i = 0; i < 4 * keyWords; ++i) words[i / 4][i % 4] = key[i];

  std::uint8_t roundConstant = 1;
  // Four words make a round key: a 128-bit key has 4 words and 10 rounds, hence 44 words in all.
  for (std::size_t i = keyWords; i < 4 * (rounds + 1); ++i) {
    Word word = words[i - 1];
    if (i % keyWords == 0) {
      word = substituted({word[1], word[2], word[3], word[0]});
      word[0] ^= roundConstant;
      // Doubling in the field keeps the constant within a byte: after 0x80 come 0x1b and 0x36.
      roundConstant = multiply(roundConstant, 2);
    } else if (keyBits == 256 && i % keyWords == 4) {
      // Keys of eight words get an extra substitution halfway through each group, without rotation
      // or constant.
      word = substituted(word);
    }
    for (std::size_t k = 0; k < word.size(); ++k) words[i][k] = words[i - keyWords][k] ^ word[k];
  }

  // Sixty words of 4 bytes fill exactly 15 blocks of 16. Blocks beyond the rounds in use are zero.
  roundKeys = std::bit_cast<AesRoundKeys>(words);
  return static_cast<int>(rounds);
}

int rijndaelSetupDecrypt(AesRoundKeys& roundKeys, const std::uint8_t* key, int keyBits) {
  const int rounds = rijndaelSetupEncrypt(roundKeys, key, keyBits);
  std::reverse(roundKeys.begin(), roundKeys.begin() + rounds + 1);
  // Inverse mixing is linear, so mixing a key beforehand equals mixing the state after that key
  // was added. This lets deciphering keep the order of steps in runRounds. The outermost keys meet
  // no mixing and stay as they are. With 0 rounds, nothing is changed.
  for (int round = 1; round < rounds; ++round) roundKeys[round] = mixColumns(roundKeys[round], kInverse);
  return rounds;
}

void rijndaelEncrypt(const AesRoundKeys& roundKeys, int rounds, const AesBlock& plain, AesBlock& cipher) {
  cipher = runRounds(plain, roundKeys, rounds, kForward);
}

void rijndaelDecrypt(const AesRoundKeys& roundKeys, int rounds, const AesBlock& cipher, AesBlock& plain) {
  plain = runRounds(cipher, roundKeys, rounds, kInverse);
}

void xOR16(AesBlock& block, const AesBlock& mask) {
  for (std::size_t i = 0; i < kAesBlockSize; ++i) block[i] ^= mask[i];
}

}  // namespace PZSupports
