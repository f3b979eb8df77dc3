#pragma once

#include <string>

namespace PZSupports {

/// Percent-encoding for the parts of a URL and the values of a form.
class PZUrlEncoding {
 public:
  /// Escapes every byte but ASCII letters, digits and "-._~".
  static std::string encoding(const std::string& text);
  /// The result ends before the first zero byte that the text spells out.
  static std::string decoding(const std::string& text);
};

}  // namespace PZSupports
