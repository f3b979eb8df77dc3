#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of an XML property list. Asking for what is not there gives an empty value or the fallback, so
/// readers need no checks of their own.
class Property {
 public:
  /// The top dictionary of an asset; none, and a line in the log, when it is missing or malformed.
  static std::optional<Property> load(const std::string& name);

  /// The entry of a dictionary.
  const Property& operator[](std::string_view key) const;
  /// The entries of a dictionary or an array.
  const std::vector<Property>& entries() const { return entries_; }

  /// What this value is called in its dictionary.
  const std::string& key() const { return key_; }
  const std::string& text() const { return text_; }
  float number(float fallback = 0) const;
  bool flag() const { return text_ == "true"; }

 private:
  friend struct PropertyReader;

  std::string key_;
  std::string text_;
  std::vector<Property> entries_;
};

}  // namespace engine
