/*
 * Computes SHA-1 over bytes fed in pieces of any size. Every form of input ends in the one-byte
 * Input, which checks the flags and counts the bits, while append collects 64 bytes and has them
 * folded into the five chain words. Result pads on its first call and from then on hands out the
 * finished chain.
 */
#include "kit/support/sha1.h"

#include <bit>
#include <cstring>

namespace PZSupports {
namespace {

constexpr std::size_t kSteps = 80;
constexpr std::size_t kLengthOffset = 56;

/// The logical function of a step, with its constant added.
std::uint32_t mix(std::size_t step, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  if (step < 20) return ((b & c) | (~b & d)) + 0x5A827999;
  if (step < 40) return (b ^ c ^ d) + 0x6ED9EBA1;
  // The majority: a bit is set where at least two of the three words have it.
  if (step < 60) return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
  return (b ^ c ^ d) + 0xCA62C1D6;
}

}  // namespace

void SHA1::Reset() {
  chain_ = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  bitLength_ = 0;
  blockIndex_ = 0;
  computed_ = false;
  corrupted_ = false;
}

void SHA1::Input(const unsigned char* bytes, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) Input(bytes[i]);
}

void SHA1::Input(const char* characters, std::size_t length) {
  Input(reinterpret_cast<const unsigned char*>(characters), length);
}

void SHA1::Input(unsigned char byte) {
  if (computed_) corrupted_ = true;
  if (corrupted_) return;
  append(byte);
  bitLength_ += 8;
  // The length grows by 8 at a time, so passing 2^64 bits lands exactly on 0.
  corrupted_ = bitLength_ == 0;
}

void SHA1::Input(char character) { Input(static_cast<unsigned char>(character)); }

SHA1& SHA1::operator<<(const char* text) {
  Input(text, std::strlen(text));
  return *this;
}

SHA1& SHA1::operator<<(const unsigned char* text) { return *this << reinterpret_cast<const char*>(text); }

SHA1& SHA1::operator<<(unsigned char byte) {
  Input(byte);
  return *this;
}

SHA1& SHA1::operator<<(char character) { return *this << static_cast<unsigned char>(character); }

bool SHA1::Result(Words& words) {
  if (corrupted_) return false;
  // Padding twice would alter the chain, so later calls skip it.
  if (!computed_) PadMessage();
  computed_ = true;
  words = chain_;
  return true;
}

void SHA1::append(std::uint8_t byte) {
  block_[blockIndex_++] = byte;
  if (blockIndex_ == block_.size()) ProcessMessageBlock();
}

void SHA1::ProcessMessageBlock() {
  std::array<std::uint32_t, kSteps> words{};
  // The first byte is the highest: 01 02 03 04 becomes 0x01020304.
  for (std::size_t i = 0; i < block_.size(); ++i) words[i / 4] = words[i / 4] << 8 | block_[i];
  for (std::size_t i = 16; i < kSteps; ++i) {
    words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
  }

  Words work = chain_;
  for (std::size_t step = 0; step < kSteps; ++step) {
    const auto [a, b, c, d, e] = work;
    work = {std::rotl(a, 5) + mix(step, b, c, d) + e + words[step], a, std::rotl(b, 30), c, d};
  }
  for (std::size_t i = 0; i < work.size(); ++i) chain_[i] += work[i];
  // PadMessage counts on this restart when its zeros run over the end of a block.
  blockIndex_ = 0;
}

void SHA1::PadMessage() {
  // Padding goes through append, not Input, so bitLength_ stays that of the message. With 60 bytes
  // waiting, 0x80 lands at 60, zeros finish the block, and 56 more lead up to the length in the
  // next one.
  append(0x80);
  while (blockIndex_ != kLengthOffset) append(0);
  // Highest byte first. The eighth byte fills the block and so triggers the last round of
  // processing.
  for (int shift = 56; shift >= 0; shift -= 8) append(static_cast<std::uint8_t>(bitLength_ >> shift));
}

}  // namespace PZSupports
