#include "engine/services/store.h"

#include <algorithm>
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
// entries are the store's own. The number of the flush that wrote the file, one higher each time, tells how
// far a copy went whatever the clock did. The store's name, made at random when it begins, tells a copy of
// another store, put in place by hand. The last few launches that led to the file, each with the number of
// its last flush, tell whether one copy went on from the other. A spare written while its main file was not
// written says what state that file was left at. A file of a build that did not number its flushes counts as
// the oldest; the copies of a build that did not name its stores, as copies of one store; and a file of a
// build that kept no launches, or that wrote the list again as an entry of its own, is known by its number.
constexpr const char* kGenerationKey = "Store_Generation";
constexpr const char* kNameKey = "Store_Name";
constexpr const char* kLaunchesKey = "Store_Launches";
constexpr const char* kMainGenerationKey = "Store_Main_Generation";
constexpr const char* kMainLaunchKey = "Store_Main_Launch";

/// A copy left behind by more launches than that is set aside, whatever it holds.
constexpr std::size_t kLaunchesKept = 48;

bool isOwnKey(const std::string& key) {
  return key == kGenerationKey || key == kNameKey || key == kLaunchesKey || key == kMainGenerationKey ||
         key == kMainLaunchKey;
}

struct Copy {
  Values values;
  std::uint64_t generation = 0;
  // Neither is in a file of an older build.
  std::string name;
  std::vector<StoreState> launches;
  std::optional<StoreState> besideMain;  // in a spare written alone
};

StoreState stateOf(const Copy& copy) {
  return {copy.launches.empty() ? "" : copy.launches.back().launch, copy.generation};
}

/// The state of the main file that a spare was last written beside: its own, unless it was written alone. An
/// unnamed spare of an older build does not say, and may have been written alone after any main file.
StoreState stateBeside(const Copy& spare) {
  if (spare.besideMain) return *spare.besideMain;
  if (!spare.launches.empty() || !spare.name.empty()) return stateOf(spare);
  return {};
}

/// Whether the spare went on alone from exactly the main file beside it, while that file could not be read.
/// Any other main file was put in place, or went on without the spare, and is played.
bool wentOnFrom(const Copy& spare, const Copy& main) {
  if (spare.name != main.name || spare.generation <= main.generation) return false;
  const StoreState beside = stateBeside(spare);
  // A main file of an older build is known by its number alone, which does not tell it from one that went
  // on without the spare.
  if (main.launches.empty() && beside.launch.empty()) return main.generation >= beside.generation;
  return beside == stateOf(main);
}

/// Whether writing over `other` loses nothing of it: `played` holds the same entries, or went on from it.
bool holdsAllOf(const Copy& played, const Copy& other) {
  if (played.values == other.values) return true;
  const StoreState state = stateOf(other);
  return !state.launch.empty() && std::ranges::any_of(played.launches, [&](const StoreState& launch) {
    return launch.launch == state.launch && launch.generation >= state.generation;
  });
}

/// Sixteen hexadecimal digits from the system's source, not the game's: drawing from that would change what a
/// seed replays.
std::string randomName() {
  std::random_device device;
  const std::uint64_t bits = std::uint64_t{device()} << 32 | device();
  return format("%016llx", static_cast<unsigned long long>(bits));
}

/// The checksum line is this, then the checksum in so many lowercase hexadecimal digits, then a line break.
constexpr std::string_view kChecksumStart = "checksum ";
constexpr std::size_t kChecksumDigits = 8;

std::string checksumLine(std::string_view body) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const unsigned char byte : body) hash = (hash ^ byte) * 16777619u;
  return format("%s%0*x\n", kChecksumStart.data(), int(kChecksumDigits), hash);
}

std::string encode(const Copy& copy) {
  std::ostringstream body;
  const auto line = [&](const std::string& key, const std::string& value) {
    body << std::quoted(key) << ' ' << std::quoted(value) << '\n';
  };
  line(kGenerationKey, std::to_string(copy.generation));
  if (!copy.name.empty()) line(kNameKey, copy.name);
  if (!copy.launches.empty()) {
    std::string launches;
    for (const auto& [launch, generation] : copy.launches) {
      launches += format("%s%s:%llu", launches.empty() ? "" : " ", launch.c_str(),
                         static_cast<unsigned long long>(generation));
    }
    line(kLaunchesKey, launches);
  }
  if (copy.besideMain) {
    line(kMainGenerationKey, std::to_string(copy.besideMain->generation));
    if (!copy.besideMain->launch.empty()) line(kMainLaunchKey, copy.besideMain->launch);
  }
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
  if (const auto entry = copy.values.extract(kLaunchesKey)) {
    std::istringstream launches(entry.mapped());
    for (std::string launch; launches >> launch;) {
      const auto colon = launch.find(':');
      copy.launches.push_back({launch.substr(0, colon), number(launch.substr(colon + 1))});
    }
  }
  const auto mainLaunch = copy.values.extract(kMainLaunchKey);
  if (const auto entry = copy.values.extract(kMainGenerationKey))
    copy.besideMain = {{}, number(entry.mapped())};
  // A build that kept no launches writes the list again as it found it, under its own, higher number.
  if (copy.launches.empty() || copy.launches.back().generation != copy.generation) {
    copy.launches.clear();
  } else if (copy.besideMain && mainLaunch) {
    copy.besideMain->launch = mainLaunch.mapped();
  }
  return copy;
}

/// Moves a copy out of the way, to `path.KIND-N` beside it, and logs why. False when it could not be moved.
bool setAside(const std::string& path, const char* kind, const std::string& why) {
  std::error_code error;
  std::string aside;
  int attempt = 0;
  do {
    aside = format("%s.%s-%d", path.c_str(), kind, ++attempt);
  } while (std::filesystem::exists(std::filesystem::symlink_status(aside, error)));
  std::filesystem::rename(path, aside, error);
  logError(why + (error ? "" : "; it is kept as " + aside));
  return !error;
}

/// Takes a good file, and sets a damaged one aside when `mayMove`.
Reading load(const std::string& path, Copy& copy, bool mayMove) {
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
  if (mayMove) setAside(path, "damaged", "The store " + path + " is damaged");
  return Reading::Damaged;
}

/// What a flush of the store's leaves aside when it is cut short: nothing yet, or the start of a file in the
/// store's form. Anything else at that name is somebody's own, and stays.
bool isFlushLeftover(const std::string& path) {
  const PlainFile file = readPlainFile(path, kLargestFile);
  if (file.state != PlainFile::State::Read) return false;
  const std::size_t digitsEnd = kChecksumStart.size() + kChecksumDigits;
  const std::string_view start = std::string_view(file.bytes).substr(0, digitsEnd + 1);
  for (std::size_t i = 0; i < start.size(); ++i) {
    const char c = start[i];
    const bool fits = i < kChecksumStart.size() ? c == kChecksumStart[i]
                      : i < digitsEnd           ? (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')
                                                : c == '\n';
    if (!fits) return false;
  }
  return true;
}

/// Says, once for the launch, that the folder is another's, or that a second launch would not be noticed.
void reportLock(const FolderLock& lock, std::string folder) {
  if (folder.ends_with('/')) folder.pop_back();
  switch (lock.state()) {
    case FolderLock::State::Taken: break;
    case FolderLock::State::Held:
      logError("The data folder " + folder +
               " is in use by another launch: this one plays from what is stored and saves nothing");
      break;
    case FolderLock::State::Unavailable:
      logError("Could not lock the data folder " + folder + " (" + lock.reason() +
               "): a second launch on it would not be noticed");
  }
}

template <class Number>
Number parse(const std::optional<std::string>& text, Number fallback) {
  Number value = fallback;
  if (text) std::from_chars(text->data(), text->data() + text->size(), value);
  return std::isfinite(value) ? value : fallback;
}

}  // namespace

Store::Store(const std::string& folder)
    : lock_(folder + kLockName), path_(folder + "progress.txt"), sparePath_(path_ + ".spare") {
  const bool held = heldElsewhere();
  reportLock(lock_, folder);
  // The files of the launch that holds the folder, its flushes' files aside among them, are not this one's.
  if (!held) {
    removeLeftoversOfWrites(path_, isFlushLeftover);
    removeLeftoversOfWrites(sparePath_, isFlushLeftover);
  }
  // Both copies are read: a flush that could reach only one of them left the other behind.
  Copy main, spare;
  const Reading mainReading = load(path_, main, !held);
  const Reading spareReading = load(sparePath_, spare, !held);
  const bool mainGood = mainReading == Reading::Good;
  const bool spareGood = spareReading == Reading::Good;
  // A file that cannot be read may hold the progress. It is not written over, and no new main file is made
  // beside a spare that cannot be read, since that new file could be taken for the newer copy.
  keepMain_ = mainReading == Reading::Unreadable || (spareReading == Reading::Unreadable && !mainGood);
  keepSpare_ = spareReading == Reading::Unreadable;

  Copy* played = mainGood ? &main : spareGood ? &spare : nullptr;
  if (mainGood && spareGood) {
    const bool spareWentOn = wentOnFrom(spare, main);
    if (spareWentOn) {
      logError(format("Using the spare store %s, generation %llu, newer than %s, generation %llu",
                      sparePath_.c_str(), static_cast<unsigned long long>(spare.generation), path_.c_str(),
                      static_cast<unsigned long long>(main.generation)));
      played = &spare;
    }
    // The copy not played may hold progress of its own, as when the two went on apart: it is kept, and never
    // written over, unless the one played holds all of it.
    if (!held && !spareWentOn && !holdsAllOf(main, spare)) {
      keepSpare_ = !setAside(
          sparePath_, "not-played",
          "The spare store " + sparePath_ + " is not played, " +
              (spare.name != main.name ? "being of another store than " : "having gone on apart from ") +
              path_);
    }
    if (!held && spareWentOn && !holdsAllOf(spare, main)) {
      keepMain_ =
          !setAside(path_, "not-played",
                    "The store " + path_ + " is not played, " + sparePath_ + " having gone on from it");
    }
  } else if (spareGood) {
    logError("Using the last good store, " + sparePath_);
  }
  // A spare written alone says what its main file was left at.
  if (keepMain_ && spareGood) mainBeside_ = mainGood ? stateOf(main) : stateBeside(spare);
  if (played) {
    values_ = std::move(played->values);
    generation_ = played->generation;
    name_ = std::move(played->name);
    launches_ = std::move(played->launches);
  }
  launch_ = randomName();
  // A store is named when it begins from nothing, so that what is played beside a main file that cannot be
  // read stands in for that file and never takes its place. One of an older build is named at its first
  // flush that reaches both copies: a name in one copy alone would make the other a copy of another store.
  if (!played || (name_.empty() && !keepMain_ && !keepSpare_)) name_ = randomName();
  if (held) {
    keepMain_ = keepSpare_ = true;
  } else if (keepMain_ && keepSpare_) {
    logError("The store is left as it is, and this session saves nothing");
  }
}

bool Store::isHeld(const std::string& folder) { return FolderLock::isHeld(folder + kLockName); }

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
  if (launches_.empty() || launches_.back().launch != launch_) launches_.push_back({launch_, 0});
  if (launches_.size() > kLaunchesKept) launches_.erase(launches_.begin());
  launches_.back().generation = ++generation_;
  const std::string bytes = encode({.values = values_,
                                    .generation = generation_,
                                    .name = name_,
                                    .launches = launches_,
                                    .besideMain = keepMain_ ? std::optional(mainBeside_) : std::nullopt});
  if (!keepMain_ && !writeFileAtomically(path_, bytes, isFlushLeftover)) {
    logError("Could not write the store " + path_);
    return false;
  }
  if (!keepSpare_ && !writeFileAtomically(sparePath_, bytes, isFlushLeftover)) {
    logError("Could not write the spare store " + sparePath_);
    return !keepMain_;
  }
  return true;
}

}  // namespace engine
