#pragma once

#include <map>
#include <string>

namespace PZSupports {

/// The texts of the device's language, looked up by their English wording. They come from "en.txt" or
/// "jp.txt", as entries of the form `"key" = "text";`.
class PZLanguages {
 public:
  static PZLanguages* curLanguages();

  /// The key itself when it has no text.
  std::string valueForString(const std::string& key) const;
  /// Asks for the device's language again and reloads the table.
  void resetCurrentLanguage();

 private:
  PZLanguages() { initCurLanguage(); }

  void initCurLanguage();

  std::map<std::string, std::string> table_;
};

}  // namespace PZSupports
