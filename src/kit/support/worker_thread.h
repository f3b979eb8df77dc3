#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

#include "engine/core/object.h"

namespace PZSupports {

/// An object that has work done on a detached thread and hears of its end on the main loop. Each worker keeps
/// the object alive until then, and that reference is taken and dropped on the main loop only.
///
/// A worker cannot be stopped, only forgotten: it runs on, can see that it is no longer the current one, and
/// its end is not reported.
class PZThread : public engine::Object {
 protected:
  using Handle = std::uint64_t;

  /// False when no thread could be started.
  bool startWorker(std::function<void(Handle)> work, std::function<void()> reportEnd);
  void forgetWorker();
  bool hasWorker() const { return !isCurrent(kNoWorker); }
  /// Any thread may ask.
  bool isCurrent(Handle worker) const;

  /// Guards `worker_`, and whatever else a subclass shares with its workers.
  mutable std::mutex mutex_;
  Handle worker_ = kNoWorker;

 private:
  static constexpr Handle kNoWorker = 0;

  Handle lastStarted_ = kNoWorker;
};

}  // namespace PZSupports
