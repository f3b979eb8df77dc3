#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The whole file at a path of the file system, or none when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// A file that must be a plain one of a bounded size.
struct PlainFile {
  /// Unfit: a pipe, a device, a folder or a file too large, none of which is read.
  enum class State { Absent, Unreadable, Unfit, Read } state;
  std::string bytes;
  int error = 0;  // why it could not be read
};

/// Opening never waits, so that nothing but a plain file at the path is read, nor more than `largest` bytes.
PlainFile readPlainFile(const std::string& path, std::size_t largest);

/// Tells a plain file that a write of one's own left aside, which may be removed, from one that somebody put
/// at that name. Asked only of a plain file, never of a link, a folder or a pipe.
using LeftoverTest = bool (*)(const std::string& path);

/// Any plain file: for a folder that holds nothing but the writer's own files.
bool anyPlainFile(const std::string& path);

/// Writes aside, syncs and renames: whatever happens, the path holds its old content or all of the new. The
/// file aside is `path.new`, made anew in place of a leftover that `isLeftover` tells, or `path.new-` and six
/// characters when something else is at that name; a kill before the rename leaves it behind.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view bytes,
                                       LeftoverTest isLeftover = anyPlainFile);

/// Removes the files aside of unique names that `writeFileAtomically(path, …)` left behind, as `isLeftover`
/// tells them, and nothing else.
void removeLeftoversOfWrites(const std::string& path, LeftoverTest isLeftover);

/// Where the asset pack and the player's files are. Asset names are relative to the pack's root; a name that
/// starts with a slash is a path of the file system.
class Files {
 public:
  Files(std::string assetRoot, std::string writableFolder);

  /// Both end with a slash.
  const std::string& assetRoot() const { return assetRoot_; }
  const std::string& writableFolder() const { return writableFolder_; }

  std::string fullPath(const std::string& name) const;
  bool exists(const std::string& name) const;
  /// Says nothing when the file cannot be read.
  std::optional<std::string> read(const std::string& name) const { return readFile(fullPath(name)); }

  /// Logs an asset that is missing or damaged, once for each name.
  void reportUnusable(const std::string& name);
  /// The names reported since last asked.
  std::vector<std::string> takeUnusable();

 private:
  std::string assetRoot_;
  std::string writableFolder_;
  std::set<std::string> logged_;
  std::set<std::string> unusable_;
};

Files& files();

}  // namespace engine
