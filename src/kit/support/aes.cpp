/*
 * Chains single AES blocks into CBC over a whole string. Both directions derive the key from the
 * text in the same way and need the same starting vector. Encryption pads first and feeds each
 * cipher block into the next; decryption undoes the chain and then cuts the padding.
 */
#include "kit/support/aes.h"

#include <algorithm>

namespace PZSupports {
namespace {

constexpr int kKeyBits = 256;
using Key = std::array<std::uint8_t, kKeyBits / 8>;

Key keyFromText(const std::string& text) {
  Key key{};
  // The view is made from a C string, so a key text also ends at its first zero byte.
  std::ranges::copy(std::string_view(text.c_str()).substr(0, key.size()), key.begin());
  return key;
}

AesBlock blockAt(std::string_view bytes, std::size_t offset) {
  AesBlock block{};
  std::ranges::copy(bytes.substr(offset, kAesBlockSize), block.begin());
  return block;
}

}  // namespace

std::string PZAES::encrypt(std::string_view plain, const std::string& key, const AesBlock& iv) {
  AesRoundKeys roundKeys{};
  const int rounds = rijndaelSetupEncrypt(roundKeys, keyFromText(key).data(), kKeyBits);

  // Always 1 to 16: five bytes get ten zeros and the count 11, while sixteen bytes get a whole
  // extra block, so there is always a count to read back.
  const std::size_t padding = kAesBlockSize - plain.size() % kAesBlockSize;
  const std::string padded = std::string(plain) + std::string(padding - 1, '\0') + static_cast<char>(padding);

  std::string cipher;
  AesBlock chain = iv;
  for (std::size_t offset = 0; offset < padded.size(); offset += kAesBlockSize) {
    xOR16(chain, blockAt(padded, offset));
    rijndaelEncrypt(roundKeys, rounds, chain, chain);
    cipher.append(chain.begin(), chain.end());
  }
  return cipher;
}

std::string PZAES::decrypt(std::string_view cipher, const std::string& key, const AesBlock& iv) {
  if (cipher.empty() || cipher.size() % kAesBlockSize != 0) return {};
  AesRoundKeys roundKeys{};
  const int rounds = rijndaelSetupDecrypt(roundKeys, keyFromText(key).data(), kKeyBits);

  std::string plain;
  for (std::size_t offset = 0; offset < cipher.size(); offset += kAesBlockSize) {
    AesBlock block = blockAt(cipher, offset);
    rijndaelDecrypt(roundKeys, rounds, block, block);
    // The chain runs over cipher text, so the previous block is taken from the input, not from
    // what was just deciphered.
    xOR16(block, offset == 0 ? iv : blockAt(cipher, offset - kAesBlockSize));
    plain.append(block.begin(), block.end());
  }

  // The cap keeps the subtraction from wrapping, since at least one block is present here.
  const std::size_t padding = static_cast<std::uint8_t>(plain.back());
  plain.resize(plain.size() - std::min(padding, kAesBlockSize));
  return plain;
}

}  // namespace PZSupports
