#include "engine/services/store.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <random>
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
// entries are the store's own. The number of the flush that wrote the file, one higher each time, tells the
// newer of two copies whatever the clock did. The store's name, made at random when it begins, tells a copy
// of another store, put in place by hand, from an older state of this one. A spare written while its main
// file could not be read says what number that main file was left at. A file of a build that did not number
// its flushes counts as the oldest, and the copies of a build that did not name its stores as copies of one
// store.
constexpr const char* kGenerationKey = "Store_Generation";
constexpr const char* kNameKey = "Store_Name";
constexpr const char* kMainGenerationKey = "Store_Main_Generation";

bool isOwnKey(const std::string& key) {
  return key == kGenerationKey || key == kNameKey || key == kMainGenerationKey;
}

struct Copy {
  Values values;
  std::uint64_t generation = 0;
  std::string name;  // none in a file of an older build
  std::optional<std::uint64_t> mainGeneration;
};

/// The number of the main file that a spare was last written beside: its own, unless it was written alone. A
/// spare of an older build does not say, and may have been written alone after any main file.
std::uint64_t mainGenerationBeside(const Copy& spare) {
  if (spare.mainGeneration) return *spare.mainGeneration;
  return spare.name.empty() ? 0 : spare.generation;
}

/// How the spare stands to the main file when both are good. It goes on from that file only when it is of
/// the same store and was written alone while that file could not be read; any other main file was put in
/// place, and the spare is kept.
enum class Standing { Older, Newer, OfAnotherStore, PutBack };

Standing standing(const Copy& main, const Copy& spare) {
  if (main.name != spare.name) return Standing::OfAnotherStore;
  if (spare.generation <= main.generation) return Standing::Older;
  return main.generation < mainGenerationBeside(spare) ? Standing::PutBack : Standing::Newer;
}

/// Sixteen hexadecimal digits from the system's source, not the game's: drawing from that would change what a
/// seed replays.
std::string newStoreName() {
  std::random_device device;
  const std::uint64_t bits = std::uint64_t{device()} << 32 | device();
  return format("%016llx", static_cast<unsigned long long>(bits));
}

std::string checksumLine(std::string_view body) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const unsigned char byte : body) hash = (hash ^ byte) * 16777619u;
  return format("checksum %08x\n", hash);
}

std::string encode(const Copy& copy) {
  std::ostringstream body;
  const auto line = [&](const std::string& key, const std::string& value) {
    body << std::quoted(key) << ' ' << std::quoted(value) << '\n';
  };
  line(kGenerationKey, std::to_string(copy.generation));
  if (!copy.name.empty()) line(kNameKey, copy.name);
  if (copy.mainGeneration) line(kMainGenerationKey, std::to_string(*copy.mainGeneration));
  for (const auto& [key, value] : copy.values) {
    if (!isOwnKey(key)) line(key, value);
  }
  return checksumLine(body.view()) + body.str();
}

std::uint64_t number(const std::string& digits) {
  std::uint64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

std::optional<Copy> decode(const std::string& bytes) {
  const std::string body = bytes.substr(bytes.find('\n') + 1);
  if (bytes != checksumLine(body) + body) return std::nullopt;
  Copy copy;
  std::istringstream lines(body);
  for (std::string key, value; lines >> std::quoted(key) >> std::quoted(value);) copy.values[key] = value;
  if (const auto entry = copy.values.extract(kGenerationKey)) copy.generation = number(entry.mapped());
  if (auto entry = copy.values.extract(kNameKey)) copy.name = std::move(entry.mapped());
  if (const auto entry = copy.values.extract(kMainGenerationKey))
    copy.mainGeneration = number(entry.mapped());
  return copy;
}

/// Moves a copy out of the way, to `path.KIND-N` beside it, and logs why. False when it could not be moved.
bool setAside(const std::string& path, const char* kind, const std::string& why) {
  std::error_code error;
  std::string aside;
  int attempt = 0;
  do {
    aside = format("%s.%s-%d", path.c_str(), kind, ++attempt);
  } while (std::filesystem::exists(aside, error));
  std::filesystem::rename(path, aside, error);
  logError(why + (error ? "" : "; it is kept as " + aside));
  return !error;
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
  setAside(path, "damaged", "The store " + path + " is damaged");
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
  // A file that cannot be read may hold the progress. It is not written over, and no new main file is made
  // beside a spare that cannot be read, since that new file could be taken for the newer copy.
  keepMain_ = mainReading == Reading::Unreadable || (spareReading == Reading::Unreadable && !mainGood);
  keepSpare_ = spareReading == Reading::Unreadable;

  Copy* played = mainGood ? &main : spareGood ? &spare : nullptr;
  const auto keepSpareAside = [&](const std::string& why) {
    keepSpare_ =
        !setAside(sparePath_, "not-played", "The spare store " + sparePath_ + " is not played, " + why);
  };
  if (mainGood && spareGood) {
    switch (standing(main, spare)) {
      case Standing::Older: break;
      case Standing::Newer:
        logError(format("Using the spare store %s, generation %llu, newer than %s, generation %llu",
                        sparePath_.c_str(), static_cast<unsigned long long>(spare.generation), path_.c_str(),
                        static_cast<unsigned long long>(main.generation)));
        played = &spare;
        break;
      case Standing::OfAnotherStore: keepSpareAside("being of another store than " + path_); break;
      case Standing::PutBack: keepSpareAside("since " + path_ + " was put back from an older state"); break;
    }
  } else if (spareGood) {
    logError("Using the last good store, " + sparePath_);
  }
  if (!mainGood && spareGood) mainGeneration_ = mainGenerationBeside(spare);
  if (played) {
    values_ = std::move(played->values);
    generation_ = played->generation;
    name_ = std::move(played->name);
  }
  // A store is named when it begins from nothing, so that what is played beside a main file that cannot be
  // read stands in for that file and never takes its place. One of an older build is named at its first
  // flush that reaches both copies: a name in one copy alone would make the other a copy of another store.
  if (!played || (name_.empty() && !keepMain_ && !keepSpare_)) name_ = newStoreName();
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
  // A spare written alone says what its main file was left at.
  const std::string bytes =
      encode({.values = values_,
              .generation = ++generation_,
              .name = name_,
              .mainGeneration = keepMain_ ? std::optional(mainGeneration_) : std::nullopt});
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
