#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/folder_lock.h"

namespace engine {

/// A state that the store was flushed in: the launch that flushed it, and the number of that flush.
struct StoreState {
  std::string launch;  // none for a file of an older build
  std::uint64_t generation = 0;
  bool operator==(const StoreState&) const = default;
};

/// The persistent key-value store. Values are kept as text; one that is absent, or not of the type asked for,
/// gives the fallback.
///
/// Nothing reaches the disk before `flush`, which is atomic and durable. The file carries a checksum and has
/// a spare copy, and each launch plays from one of the two: a damaged copy is set aside under another name. A
/// file that cannot be read is not damaged: it is left as it is and never written over, and the game plays on
/// from the other copy, or from nothing, saving what it can without hiding that file. The main file is played
/// unless the spare went on alone from exactly that file. The copy not played is written over only when the
/// one played holds all of it; otherwise, as when the two went on apart or one was put in place by hand, it
/// is set aside.
///
/// A store takes its folder for as long as it lives. One that finds the folder held by another launch, in
/// this process or another, plays from what is stored and changes nothing in the folder.
class Store {
 public:
  /// `folder` ends with a slash.
  explicit Store(const std::string& folder);

  /// The file in the folder that a store locks while it lives.
  static constexpr const char* kLockName = "progress.lock";
  /// Whether a launch holds the folder now, asked without taking it.
  static bool isHeld(const std::string& folder);

  /// Whether another launch held the folder when this store began, so that it saves nothing.
  bool heldElsewhere() const { return lock_.state() == FolderLock::State::Held; }

  std::optional<std::string> text(const std::string& key) const;
  int getInt(const std::string& key, int fallback = 0) const;
  double getDouble(const std::string& key, double fallback = 0) const;
  bool getBool(const std::string& key) const;

  void setText(const std::string& key, std::string value);
  void setInt(const std::string& key, int value);
  void setDouble(const std::string& key, double value);
  void setBool(const std::string& key, bool value);

  /// False, with a line in the log and the old file kept, when it could not be written; false as well when
  /// neither file may be written this session.
  bool flush();

 private:
  FolderLock lock_;
  std::string path_;
  std::string sparePath_;
  std::map<std::string, std::string> values_;
  // The number of the last flush, of this session's or of the copy played.
  std::uint64_t generation_ = 0;
  // Made at random when the store begins; none for a store of an older build until both copies are written.
  std::string name_;
  // Drawn at random for this session, and the last few launches that led to what it flushes, each at its last
  // flush, this one last.
  std::string launch_;
  std::vector<StoreState> launches_;
  // The state of the main file beside, when it is not written this session.
  StoreState mainBeside_;
  // Not written this session.
  bool keepMain_ = false;
  bool keepSpare_ = false;
};

Store& store();

}  // namespace engine
