/*
 * Runs work on a detached thread and posts its end to the main loop, where it is reported only if
 * that worker is still the current one. Handles count up from 1, so a forgotten worker is not
 * mistaken for a later one.
 */
#include "kit/support/worker_thread.h"

#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/services/main_queue.h"

using namespace engine;

namespace PZSupports {

bool PZThread::startWorker(std::function<void(Handle)> work, std::function<void()> reportEnd) {
  const Handle worker = ++lastStarted_;
  {
    const std::lock_guard lock(mutex_);
    // Set before the thread starts, so that the work finds itself current from its first moment.
    worker_ = worker;
  }

  // Closures are copied and destroyed on either thread, so they share the one counted reference.
  const auto hold = std::make_shared<Ref<PZThread>>(this);
  std::function<void()> end = [hold, worker, reportEnd = std::move(reportEnd)] {
    // Empties the shared holder, so the reference is dropped here even if copies of the closure
    // live on.
    const Ref<PZThread> self = std::move(*hold);
    if (!self->isCurrent(worker)) return;
    // Comes before the report, so that reportEnd may start the next worker.
    self->forgetWorker();
    reportEnd();
  };

  try {
    std::thread([worker, work = std::move(work), end = std::move(end)]() mutable {
      // Destroys the work and what it captured before the end is posted.
      std::exchange(work, nullptr)(worker);
      postToMainLoop(std::move(end));
    }).detach();
  } catch (const std::system_error&) {
    forgetWorker();
    return false;
  }
  return true;
}

void PZThread::forgetWorker() {
  const std::lock_guard lock(mutex_);
  worker_ = kNoWorker;
}

bool PZThread::isCurrent(Handle worker) const {
  const std::lock_guard lock(mutex_);
  return worker_ == worker;
}

}  // namespace PZSupports
