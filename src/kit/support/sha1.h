#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace PZSupports {

/// A SHA-1 digest (FIPS 180-1): feed it with `Input` or `<<`, then take the `Result`. Feeding it after that,
/// or with 2^64 bits or more, corrupts it until the next `Reset`.
class SHA1 {
 public:
  using Words = std::array<std::uint32_t, 5>;

  SHA1() { Reset(); }
  virtual ~SHA1() = default;

  void Reset();

  void Input(const unsigned char* bytes, std::size_t length);
  void Input(const char* characters, std::size_t length);
  void Input(unsigned char byte);
  void Input(char character);

  /// Texts are taken up to their terminating zero.
  SHA1& operator<<(const char* text);
  SHA1& operator<<(const unsigned char* text);
  SHA1& operator<<(unsigned char byte);
  SHA1& operator<<(char character);

  /// False, with `words` untouched, when the digest is corrupted. May be asked more than once.
  bool Result(Words& words);

 private:
  void append(std::uint8_t byte);
  void ProcessMessageBlock();
  void PadMessage();

  Words chain_{};
  std::uint64_t bitLength_ = 0;
  std::array<std::uint8_t, 64> block_{};
  std::size_t blockIndex_ = 0;
  bool computed_ = false;
  bool corrupted_ = false;
};

}  // namespace PZSupports
