/*
 * Reads quoted pairs from the text file of the device's language into a table and answers lookups
 * from it. The one instance fills its table while it is built, and a reset empties and refills it,
 * so that no entry of the former language lingers.
 */
#include "kit/support/languages.h"

#include <sstream>
#include <vector>

#include "engine/app/application.h"
#include "engine/services/files.h"

namespace PZSupports {
namespace {

constexpr std::size_t kLongestEntry = 10239;

std::vector<std::string> piecesBetweenQuotes(const std::string& entry) {
  std::vector<std::string> pieces;
  std::istringstream stream(entry);
  for (std::string piece; std::getline(stream, piece, '"');) {
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace

PZLanguages* PZLanguages::curLanguages() {
  static auto* instance = new PZLanguages;
  return instance;
}

std::string PZLanguages::valueForString(const std::string& key) const {
  const auto entry = table_.find(key);
  return entry == table_.end() ? key : entry->second;
}

void PZLanguages::resetCurrentLanguage() {
  table_.clear();
  initCurLanguage();
}

void PZLanguages::initCurLanguage() {
  const bool japanese = engine::platform().language == engine::Language::Japanese;
  std::istringstream file(engine::files().read(japanese ? "jp.txt" : "en.txt").value_or(""));
  // The first read swallows everything up to an opening quote, the second runs to the semicolon.
  // From "Yes" = "Oui"; the entry is Yes" = "Oui", which splits into Yes, the equals sign with its
  // spaces, and Oui.
  for (std::string remark, entry; std::getline(file, remark, '"') && std::getline(file, entry, ';');) {
    if (entry.size() > kLongestEntry) continue;
    const auto pieces = piecesBetweenQuotes(entry);  // the key, the equals sign and the text
    // Empty pieces are dropped, so an entry with an empty text has only two and is skipped: its
    // key then stands for itself. A repeated key takes its last text.
    if (pieces.size() >= 3) table_[pieces[0]] = pieces[2];
  }
}

}  // namespace PZSupports
