/*
 * Computes MD5 one byte at a time. Each byte goes into the state's block, and every 64th folds
 * that block into the four chain words. The padding and the length pass through the same path, so
 * finishing alters the state, and a new digest needs a fresh initialisation.
 */
#include "kit/support/md5.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

namespace PZSupports {
namespace {

// The last eight bytes of the final block hold the message length, so padding stops at byte 56.
constexpr std::size_t kLengthOffset = Md5State::kBlockSize - 8;

/// Each of the four rounds has its own walk through the block's 16 words, and its own four rotations.
struct Round {
  std::size_t firstWord;
  std::size_t stride;
  std::array<int, 4> rotations;
};

constexpr std::array kRounds{
    Round{.firstWord = 0, .stride = 1, .rotations = {7, 12, 17, 22}},
    Round{.firstWord = 1, .stride = 5, .rotations = {5, 9, 14, 20}},
    Round{.firstWord = 5, .stride = 3, .rotations = {4, 11, 16, 23}},
    Round{.firstWord = 0, .stride = 7, .rotations = {6, 10, 15, 21}},
};

/// Step n adds the first 32 bits of the fraction of |sin(n + 1)|.
std::uint32_t stepConstant(std::size_t step) {
  // Built once, on the first call. For step 0, sin(1) is about 0.84147, which times 2^32 gives
  // 0xd76aa478.
  static const auto table = [] {
    std::array<std::uint32_t, 64> sines{};
    for (std::size_t i = 0; i < sines.size(); ++i) {
      sines[i] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(i + 1)), 32));
    }
    return sines;
  }();
  return table[step];
}

std::uint32_t mix(std::size_t round, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // Each bit of b picks the bit of c where it is 1 and that of d where it is 0. In the next round
  // d picks between b and c.
  if (round == 0) return (b & c) | (~b & d);
  if (round == 1) return (b & d) | (c & ~d);
  if (round == 2) return b ^ c ^ d;
  return c ^ (b | ~d);
}

void md5_block(Md5State& state) {
  std::array<std::uint32_t, 16> words{};
  for (std::size_t i = 0; i < state.block.size(); ++i) {
    // The first byte is the lowest: 01 02 03 04 becomes 0x04030201.
    words[i / 4] |= std::uint32_t{state.block[i]} << (8 * (i % 4));
  }

  auto work = state.chain;
  for (std::size_t step = 0; step < 64; ++step) {
    const auto [a, b, c, d] = work;
    const Round& round = kRounds[step / 16];
    // The step keeps counting across rounds, which does no harm because 16 strides are a multiple
    // of 16 words. Step 17 takes word (1 + 5 * 17) % 16 = 6.
    const std::uint32_t word = words[(round.firstWord + round.stride * step) % words.size()];
    const std::uint32_t sum = a + mix(step / 16, b, c, d) + word + stepConstant(step);
    work = {d, b + std::rotl(sum, round.rotations[step % 4]), b, c};
  }
  for (std::size_t i = 0; i < work.size(); ++i) state.chain[i] += work[i];
}

std::size_t bytesInBlock(const Md5State& state) { return state.bitCount / 8 % Md5State::kBlockSize; }

void appendByte(Md5State& state, std::uint8_t byte) {
  // The bit count is also the write position, so it may grow only after the byte is stored. Once
  // the position is back at 0, the block is full.
  state.block[bytesInBlock(state)] = byte;
  state.bitCount += 8;
  if (bytesInBlock(state) == 0) md5_block(state);
}

}  // namespace

void md5_init(Md5State& state) { state = {.chain = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}}; }

void md5_append(Md5State& state, const std::uint8_t* bytes, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) appendByte(state, bytes[i]);
}

void md5_finish(Md5State& state, Md5Digest& digest) {
  // Taken before the padding, because appendByte counts padding bytes too.
  const std::uint64_t messageBits = state.bitCount;
  appendByte(state, 0x80);
  while (bytesInBlock(state) != kLengthOffset) appendByte(state, 0);
  // Lowest byte first. The eighth byte fills the block and so runs the last md5_block, after which
  // the chain is final. If the 0x80 fell beyond byte 56, the zeros have already run on into an
  // extra block.
  for (int shift = 0; shift < 64; shift += 8) {
    appendByte(state, static_cast<std::uint8_t>(messageBits >> shift));
  }

  for (std::size_t i = 0; i < digest.size(); ++i) {
    digest[i] = static_cast<std::uint8_t>(state.chain[i / 4] >> (8 * (i % 4)));
  }
}

std::string PZMd5::digestOfString(const std::string& text) {
  Md5State state;
  Md5Digest digest;
  md5_init(state);
  md5_append(state, reinterpret_cast<const std::uint8_t*>(text.c_str()), std::strlen(text.c_str()));
  md5_finish(state, digest);

  constexpr std::string_view kHexDigits = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t byte : digest) hex += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
  return hex;
}

}  // namespace PZSupports
