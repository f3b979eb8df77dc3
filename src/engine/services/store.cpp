#include "engine/services/store.h"

#include <algorithm>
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

// The file is a line with the checksum of the rest, then one `"key" "value"` line for each entry. The first
// entry numbers the flush that wrote it, one higher each time, so that the newer of the two copies is known
// whatever the clock did; a file of a build that did not number its flushes counts as the oldest.
constexpr const char* kGenerationKey = "Store_Generation";

struct Copy {
  Values values;
  std::uint64_t generation = 0;
};

std::string checksumLine(std::string_view body) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const unsigned char byte : body) hash = (hash ^ byte) * 16777619u;
  return format("checksum %08x\n", hash);
}

std::string encode(const Values& values, std::uint64_t generation) {
  std::ostringstream body;
  const auto line = [&](const std::string& key, const std::string& value) {
    body << std::quoted(key) << ' ' << std::quoted(value) << '\n';
  };
  line(kGenerationKey, std::to_string(generation));
  for (const auto& [key, value] : values) {
    if (key != kGenerationKey) line(key, value);
  }
  return checksumLine(body.view()) + body.str();
}

std::optional<Copy> decode(const std::string& bytes) {
  const std::string body = bytes.substr(bytes.find('\n') + 1);
  if (bytes != checksumLine(body) + body) return std::nullopt;
  Copy copy;
  std::istringstream lines(body);
  for (std::string key, value; lines >> std::quoted(key) >> std::quoted(value);) copy.values[key] = value;
  if (const auto number = copy.values.extract(kGenerationKey)) {
    const std::string& digits = number.mapped();
    std::from_chars(digits.data(), digits.data() + digits.size(), copy.generation);
  }
  return copy;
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

/// Takes a good file, and sets a damaged one aside.
Reading load(const std::string& path, Copy& copy) {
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
        copy = std::move(*decoded);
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
  removeLeftoversOfWrites(path_);
  removeLeftoversOfWrites(sparePath_);
  // Both copies are read: a flush that could reach only one of them left the other behind.
  Copy main, spare;
  const Reading mainReading = load(path_, main);
  const Reading spareReading = load(sparePath_, spare);
  const bool mainGood = mainReading == Reading::Good;
  const bool spareGood = spareReading == Reading::Good;
  if (spareGood && (!mainGood || spare.generation > main.generation)) {
    if (!mainGood) {
      logError("Using the last good store, " + sparePath_);
    } else {
      logError(format("Using the spare store %s, generation %llu, newer than %s, generation %llu",
                      sparePath_.c_str(), static_cast<unsigned long long>(spare.generation), path_.c_str(),
                      static_cast<unsigned long long>(main.generation)));
    }
    values_ = std::move(spare.values);
  } else if (mainGood) {
    values_ = std::move(main.values);
  }
  generation_ = std::max(main.generation, spare.generation);
  // What is saved from nothing beside a file that cannot be read is numbered as the oldest, so that the file
  // is taken again once it can be read, whatever its number.
  numbered_ =
      mainGood || spareGood || (mainReading != Reading::Unreadable && spareReading != Reading::Unreadable);
  // A file that cannot be read may hold the progress. It is not written over, and no new main file is made
  // beside a spare that cannot be read, since that new file could be taken for the newer copy.
  keepMain_ = mainReading == Reading::Unreadable || (spareReading == Reading::Unreadable && !mainGood);
  keepSpare_ = spareReading == Reading::Unreadable;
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
  const std::string bytes = encode(values_, numbered_ ? ++generation_ : 0);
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
