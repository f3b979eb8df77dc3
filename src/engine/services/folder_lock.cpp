#include "engine/services/folder_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

/// A write lock on the whole of the file, however long it grows.
struct flock wholeFile() {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  return whole;
}

bool isPlainFile(int file) {
  struct stat status {};
  return ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

FolderLock::FolderLock(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename();
  // Only a plain file is opened: a pipe or a device at the name could wait, or do something, when opened, and
  // a link could lead out of the folder.
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    reason_ = name + " is not a plain file";
    return;
  }
  // Open for writing, since only then may it be locked, but never written.
  file_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (file_ < 0) {
    reason_ = std::strerror(errno);
    return;
  }
  if (!isPlainFile(file_)) {
    reason_ = name + " is not a plain file";
  } else {
    struct flock whole = wholeFile();
    if (::fcntl(file_, F_OFD_SETLK, &whole) == 0) {
      state_ = State::Taken;
      return;
    }
    if (errno == EAGAIN || errno == EACCES) {
      state_ = State::Held;
    } else {
      reason_ = std::strerror(errno);
    }
  }
  ::close(std::exchange(file_, -1));
}

bool FolderLock::isHeld(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return false;
  struct flock whole = wholeFile();
  const bool held = isPlainFile(file) && ::fcntl(file, F_OFD_GETLK, &whole) == 0 && whole.l_type != F_UNLCK;
  ::close(file);
  return held;
}

FolderLock::~FolderLock() {
  if (file_ >= 0) ::close(file_);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : file_(std::exchange(other.file_, -1)),
      state_(std::exchange(other.state_, State::Unavailable)),
      reason_(std::move(other.reason_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  std::swap(file_, other.file_);
  std::swap(state_, other.state_);
  std::swap(reason_, other.reason_);
  return *this;
}

}  // namespace engine
