#include "engine/services/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr mode_t kFileMode = 0644;

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const std::string& path, int flags)
      : number_(::open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) ::close(number_);
  }

  bool isOpen() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

bool writeAndSync(const Descriptor& file, std::string_view bytes) {
  if (!file.isOpen()) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return ::fsync(file.number()) == 0;
}

/// False when a read fails or the file holds more than `largest` bytes.
bool readAll(const Descriptor& file, std::string& bytes, std::size_t largest) {
  std::array<char, 65536> block;
  while (const ssize_t count = ::read(file.number(), block.data(), block.size())) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    bytes.append(block.data(), count);
    if (bytes.size() > largest) return false;
  }
  return true;
}

constexpr std::string_view kUniqueSuffix = ".new-";
constexpr std::size_t kUniqueLength = 6;

/// Creates a file of a name of its own, `stem` and six characters, with the same mode as every other file
/// written here (a temporary file's maker would give it one that only its owner can read).
int createUnique(std::string& name, const std::string& stem) {
  static constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // Not the game's random source: drawing from it would change what a seed replays.
  static thread_local std::mt19937 draw{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
  int file = -1;
  for (int attempt = 0; attempt < 100 && file < 0; ++attempt) {
    name = stem;
    for (std::size_t i = 0; i < kUniqueLength; ++i) name += kLetters[letter(draw)];
    file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (file < 0 && errno != EEXIST) break;
  }
  if (file < 0) name.clear();  // nothing of ours to remove
  return file;
}

/// A plain file, not a link to one, that the writer tells as its own.
bool isLeftoverAt(const std::string& path, LeftoverTest isLeftover) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && isLeftover(path);
}

std::string asFolder(std::string path) {
  if (!path.ends_with('/')) path += '/';
  return path;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  std::string bytes;
  if (!file.isOpen() || !readAll(file, bytes, bytes.max_size())) return std::nullopt;
  return bytes;
}

PlainFile readPlainFile(const std::string& path, std::size_t largest) {
  using enum PlainFile::State;
  const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (!file.isOpen()) return {.state = errno == ENOENT ? Absent : Unreadable, .error = errno};
  struct stat status {};
  if (::fstat(file.number(), &status) != 0) return {.state = Unreadable, .error = errno};
  if (!S_ISREG(status.st_mode) || std::cmp_greater(status.st_size, largest)) return {.state = Unfit};
  PlainFile read{.state = Read};
  if (!readAll(file, read.bytes, largest)) {
    // It may have grown past the bound while it was read.
    return read.bytes.size() > largest ? PlainFile{.state = Unfit}
                                       : PlainFile{.state = Unreadable, .error = errno};
  }
  return read;
}

bool anyPlainFile(const std::string&) { return true; }

bool writeFileAtomically(const std::string& path, std::string_view bytes, LeftoverTest isLeftover) {
  std::string aside = path + ".new";
  // A kill's leftover goes first, and the file is made anew without following links: a write must never reach
  // the file that a link, or a second name, points at.
  if (isLeftoverAt(aside, isLeftover)) ::unlink(aside.c_str());
  std::optional<Descriptor> file;
  file.emplace(aside, O_WRONLY | O_CREAT | O_EXCL);
  if (!file->isOpen()) {
    // Somebody's file, a link or a folder may be in the way: a name of its own goes beside it.
    file.emplace(createUnique(aside, path + std::string(kUniqueSuffix)));
  }
  if (!writeAndSync(*file, bytes) || ::rename(aside.c_str(), path.c_str()) != 0) {
    ::unlink(aside.c_str());
    return false;
  }
  // The rename itself is durable only once its folder is synced.
  const Descriptor folder(std::filesystem::path(path).parent_path() / ".", O_RDONLY | O_DIRECTORY);
  if (folder.isOpen()) ::fsync(folder.number());
  return true;
}

void removeLeftoversOfWrites(const std::string& path, LeftoverTest isLeftover) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const std::string stem = target.filename().string() + std::string(kUniqueSuffix);
  std::error_code error;
  for (fs::directory_iterator entry(target.parent_path(), error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() == stem.size() + kUniqueLength && name.starts_with(stem) &&
        isLeftoverAt(entry->path(), isLeftover)) {
      fs::remove(entry->path(), error);
    }
  }
}

Files::Files(std::string assetRoot, std::string writableFolder)
    : assetRoot_(asFolder(std::move(assetRoot))), writableFolder_(asFolder(std::move(writableFolder))) {}

std::string Files::fullPath(const std::string& name) const {
  return name.starts_with('/') ? name : assetRoot_ + name;
}

bool Files::exists(const std::string& name) const {
  std::error_code ignored;
  return std::filesystem::is_regular_file(fullPath(name), ignored);
}

void Files::reportUnusable(const std::string& name) {
  unusable_.insert(name);
  if (logged_.insert(name).second) logError((exists(name) ? "Damaged asset: " : "Missing asset: ") + name);
}

std::vector<std::string> Files::takeUnusable() {
  const auto names = std::exchange(unusable_, {});
  return {names.begin(), names.end()};
}

}  // namespace engine
