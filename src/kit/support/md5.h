#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace PZSupports {

/// An MD5 digest (RFC 1321) in the making: `md5_init`, any number of `md5_append`, then `md5_finish`.
struct Md5State {
  static constexpr std::size_t kBlockSize = 64;

  std::uint64_t bitCount = 0;
  std::array<std::uint32_t, 4> chain{};
  std::array<std::uint8_t, kBlockSize> block{};
};

using Md5Digest = std::array<std::uint8_t, 16>;

void md5_init(Md5State& state);
void md5_append(Md5State& state, const std::uint8_t* bytes, std::size_t length);
void md5_finish(Md5State& state, Md5Digest& digest);

/// MD5 for naming things, such as cached files. It is no protection against forgery.
class PZMd5 {
 public:
  /// The digest of the text up to its first zero byte, as 32 lowercase hexadecimal digits.
  static std::string digestOfString(const std::string& text);
};

}  // namespace PZSupports
