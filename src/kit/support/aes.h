#pragma once

#include <string>
#include <string_view>

#include "kit/support/rijndael.h"

namespace PZSupports {

/// Enciphers whole strings of bytes with AES-256 in CBC mode, padded with zeros and a closing count (ANSI
/// X9.23). The key is a text, cut or filled with zeros to 32 bytes. Nothing authenticates the cipher text.
class PZAES {
 public:
  static std::string encrypt(std::string_view plain, const std::string& key, const AesBlock& iv);
  /// Empty when the cipher text is not a whole number of blocks.
  static std::string decrypt(std::string_view cipher, const std::string& key, const AesBlock& iv);
};

}  // namespace PZSupports
