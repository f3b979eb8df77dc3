#pragma once

#include <string>
#include <string_view>

namespace PZSupports {

/// Base64 (RFC 4648) in the standard and the URL-safe alphabet. Both pad with "=". Decoding reads up to the
/// first character outside its alphabet and ignores the rest.
class PZBase64 {
 public:
  static std::string base64Encode(std::string_view bytes);
  static std::string base64EncodeWebSafe(std::string_view bytes);
  static std::string base64Decode(std::string_view text);
  static std::string base64DecodeWebSafe(std::string_view text);

 private:
  static std::string _base64Encode(std::string_view bytes, std::string_view alphabet);
  static std::string _base64Decode(std::string_view text, std::string_view alphabet);
};

}  // namespace PZSupports
