#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The AES block cipher (FIPS-197). A set-up function fills the round keys and returns the number of rounds to
// pass on with them: 10, 12 or 14 for a key of 128, 192 or 256 bits, and 0 for any other size. A block may be
// enciphered or deciphered in place.

namespace PZSupports {

inline constexpr std::size_t kAesBlockSize = 16;
inline constexpr std::size_t kAesMaxRounds = 14;

using AesBlock = std::array<std::uint8_t, kAesBlockSize>;
using AesRoundKeys = std::array<AesBlock, kAesMaxRounds + 1>;

int rijndaelSetupEncrypt(AesRoundKeys& roundKeys, const std::uint8_t* key, int keyBits);
int rijndaelSetupDecrypt(AesRoundKeys& roundKeys, const std::uint8_t* key, int keyBits);

void rijndaelEncrypt(const AesRoundKeys& roundKeys, int rounds, const AesBlock& plain, AesBlock& cipher);
void rijndaelDecrypt(const AesRoundKeys& roundKeys, int rounds, const AesBlock& cipher, AesBlock& plain);

void xOR16(AesBlock& block, const AesBlock& mask);

}  // namespace PZSupports
