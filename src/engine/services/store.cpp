#include "engine/services/store.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/services/files.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string>;

/// A thousand times what the game keeps: a larger file is none that this store wrote.
constexpr std::size_t kLargestFile = 1 << 20;

enum class Reading { Absent, Unreadable, Damaged, Good };

// The file is a line with the checksum of the rest, then one `"key" "value"` line for each entry.

std::string checksumLine(std::string_view body) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const unsigned char byte : body) hash = (hash ^ byte) * 16777619u;
  return format("checksum %08x\n", hash);
}

std::string encode(const Values& values) {
  std::ostringstream body;
  for (const auto& [key, value] : values) body << std::quoted(key) << ' ' << std::quoted(value) << '\n';
  return checksumLine(body.view()) + body.str();
}

std::optional<Values> decode(const std::string& bytes) {
  const std::string body = bytes.substr(bytes.find('\n') + 1);
  if (bytes != checksumLine(body) + body) return std::nullopt;
  Values values;
  std::istringstream lines(body);
  for (std::string key, value; lines >> std::quoted(key) >> std::quoted(value);) values[key] = value;
  return values;
}

void setAside(const std::string& path) {
  std::error_code error;
  std::string aside;
  int attempt = 0;
  do {
    aside = format("%s.damaged-%d", path.c_str(), ++attempt);
  } while (std::filesystem::exists(aside, error));
  std::filesystem::rename(path, aside, error);
  logError("The store " + path + " is damaged" + (error ? "" : "; it is kept as " + aside));
}

/// Takes the values of a good file, and sets a damaged one aside.
Reading load(const std::string& path, Values& values) {
  const PlainFile file = readPlainFile(path, kLargestFile);
  switch (file.state) {
    case PlainFile::State::Absent: return Reading::Absent;
    case PlainFile::State::Unreadable:
      logError(format("Could not read the store %s (%s); it is left as it is", path.c_str(),
                      std::strerror(file.error)));
      return Reading::Unreadable;
    case PlainFile::State::Unfit: break;
    case PlainFile::State::Read:
      if (auto decoded = decode(file.bytes)) {
        values = std::move(*decoded);
        return Reading::Good;
      }
  }
  setAside(path);
  return Reading::Damaged;
}

template <class Number>
Number parse(const std::optional<std::string>& text, Number fallback) {
  Number value = fallback;
  if (text) std::from_chars(text->data(), text->data() + text->size(), value);
  return std::isfinite(value) ? value : fallback;
}

}  // namespace

Store::Store(const std::string& folder) : path_(folder + "progress.txt"), sparePath_(path_ + ".spare") {
  const Reading main = load(path_, values_);
  if (main == Reading::Good) return;
  const Reading spare = load(sparePath_, values_);
  if (spare == Reading::Good) logError("Using the last good store, " + sparePath_);
  // A file that cannot be read may hold the progress. It is not written over, and no new main file is made
  // while the spare cannot be read, since that would be read before the spare at every later launch.
  keepMain_ = main == Reading::Unreadable || spare == Reading::Unreadable;
  keepSpare_ = spare == Reading::Unreadable;
  if (keepMain_ && keepSpare_) logError("The store is left as it is, and this session saves nothing");
}

std::optional<std::string> Store::text(const std::string& key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? std::nullopt : std::optional(entry->second);
}

int Store::getInt(const std::string& key, int fallback) const { return parse(text(key), fallback); }

double Store::getDouble(const std::string& key, double fallback) const { return parse(text(key), fallback); }

bool Store::getBool(const std::string& key) const { return text(key) == "true" || text(key) == "1"; }

void Store::setText(const std::string& key, std::string value) { values_[key] = std::move(value); }

void Store::setInt(const std::string& key, int value) { setText(key, std::to_string(value)); }

void Store::setDouble(const std::string& key, double value) {
  char digits[32];  // to_chars, unlike printf, pays no heed to the process's locale
  const auto end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, 17).ptr;
  setText(key, {digits, end});
}

void Store::setBool(const std::string& key, bool value) { setText(key, value ? "true" : "false"); }

bool Store::flush() {
  if (keepMain_ && keepSpare_) return false;
  const std::string bytes = encode(values_);
  if (!keepMain_ && !writeFileAtomically(path_, bytes)) {
    logError("Could not write the store " + path_);
    return false;
  }
  if (!keepSpare_ && !writeFileAtomically(sparePath_, bytes)) {
    logError("Could not write the spare store " + sparePath_);
    return !keepMain_;
  }
  return true;
}

}  // namespace engine
