#include "engine/services/main_queue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> tasks;
};

Queue& queue() {
  static auto* instance = new Queue;  // a detached worker may still post while the process exits
  return *instance;
}

}  // namespace

void postToMainLoop(std::function<void()> task) {
  const std::lock_guard lock(queue().mutex);
  queue().tasks.push_back(std::move(task));
}

void drainMainQueue() {
  std::unique_lock lock(queue().mutex);
  const auto tasks = std::exchange(queue().tasks, {});
  lock.unlock();
  for (const auto& task : tasks) task();
}

}  // namespace engine
