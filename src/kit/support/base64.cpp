/*
 * Encodes and decodes Base64 by passing bits through a small queue: bytes enter eight bits at a
 * time and leave as six-bit alphabet indexes, and decoding runs the other way. The public
 * functions differ only in the alphabet that they hand to the shared routines.
 */
#include "kit/support/base64.h"

#include <cstdint>

namespace PZSupports {
namespace {

constexpr std::string_view kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWebSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

/// Regroups a stream of bits: they go in at one width and come out, oldest first, at another.
class BitQueue {
 public:
  int size() const { return size_; }

  void push(std::uint32_t value, int width) {
    // Bits already popped are not erased; they drift upwards and out, and only the lowest size_
    // bits count.
    bits_ = bits_ << width | value;
    size_ += width;
  }

  std::uint32_t pop(int width) {
    // After pushing 0x4D, pop(6) leaves a size of 2 and returns 0x4D >> 2, which is 19.
    size_ -= width;
    return bits_ >> size_ & ((1U << width) - 1);
  }

 private:
  std::uint32_t bits_ = 0;
  int size_ = 0;
};

}  // namespace

std::string PZBase64::base64Encode(std::string_view bytes) { return _base64Encode(bytes, kStandard); }
std::string PZBase64::base64EncodeWebSafe(std::string_view bytes) { return _base64Encode(bytes, kWebSafe); }
std::string PZBase64::base64Decode(std::string_view text) { return _base64Decode(text, kStandard); }
std::string PZBase64::base64DecodeWebSafe(std::string_view text) { return _base64Decode(text, kWebSafe); }

std::string PZBase64::_base64Encode(std::string_view bytes, std::string_view alphabet) {
  std::string text;
  BitQueue bits;
  for (const char byte : bytes) {
    bits.push(static_cast<std::uint8_t>(byte), 8);
    while (bits.size() >= 6) text += alphabet[bits.pop(6)];
  }
  // Two or four bits may remain and are filled up with zeros: "M" becomes "TQ", then "==" to reach
  // a multiple of four.
  if (bits.size() > 0) {
    bits.push(0, 6 - bits.size());
    text += alphabet[bits.pop(6)];
  }
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::string PZBase64::_base64Decode(std::string_view text, std::string_view alphabet) {
  std::string bytes;
  BitQueue bits;
  // When every character belongs to the alphabet, the search gives npos and the whole text is
  // taken.
  for (const char character : text.substr(0, text.find_first_not_of(alphabet))) {
    bits.push(static_cast<std::uint32_t>(alphabet.find(character)), 6);
    if (bits.size() >= 8) bytes += static_cast<char>(bits.pop(8));
  }
  // Fewer than eight bits left over are dropped: "TQ" holds twelve, which make one byte.
  return bytes;
}

}  // namespace PZSupports
