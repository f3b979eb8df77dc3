#pragma once

#include <string>

namespace engine {

/// Takes a data folder for one launch, so that a second launch on it can tell and keep from writing over the
/// first. The lock is on a file in the folder, and the system lets go of it when the process ends, so a kill
/// never leaves the folder held. It belongs to this lock's own opening of the file, not to the process: two
/// locks in one process exclude each other as two processes do, and no other descriptor of the file that
/// closes lets go of it. A lock of the kind that belongs to a process, on the same file, holds the folder
/// against this one even in the same process, and is let go there by any descriptor of the file that closes,
/// this one's too: a shell that takes one to refuse a second copy early lets go of it before the game begins.
class FolderLock {
 public:
  enum class State {
    Taken,        // this launch holds the folder
    Held,         // another launch holds it
    Unavailable,  // none can be had: no locks on that file system, no file, or something else at its name
  };

  /// `path` is the lock's file; it is made when it is absent, and never written.
  explicit FolderLock(const std::string& path);
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;

  /// Whether a lock holds the folder now. Asking takes nothing, so that it never makes a launch that begins
  /// meanwhile find the folder held.
  static bool isHeld(const std::string& path);

  State state() const { return state_; }
  /// Why it is unavailable.
  const std::string& reason() const { return reason_; }

 private:
  int file_ = -1;
  State state_ = State::Unavailable;
  std::string reason_;
};

}  // namespace engine
