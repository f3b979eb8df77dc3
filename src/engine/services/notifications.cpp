/*
 * Keeps the observers of every name in one list; `post` works through a copy of it, since
 * callbacks may change the original.
 */
#include "engine/services/notifications.h"

#include <algorithm>

namespace engine {

void NotificationCenter::observe(std::string_view name, Callback callback) {
  stopObserving(name, callback.owner());
  observers_.push_back({std::string(name), std::move(callback)});
}

// Entries whose callback can no longer be called go too, whatever their name.
void NotificationCenter::stopObserving(std::string_view name, const Object* owner) {
  std::erase_if(observers_, [&](const Observer& observer) {
    return !observer.callback || (observer.name == name && observer.callback.owner() == owner);
  });
}

void NotificationCenter::post(std::string_view name) {
  const auto stillObserves = [&](const Object* owner) {
    return std::ranges::any_of(observers_, [&](const Observer& observer) {
      return observer.name == name && observer.callback.owner() == owner;
    });
  };
  // A copy, since observers may come and go while they are being told.
  for (const Observer& observer : std::vector(observers_)) {
    // Asked of the live list: an observer that an earlier callback removed is skipped, and a new
    // one waits for the next post.
    if (observer.name == name && stillObserves(observer.callback.owner())) observer.callback();
  }
}

}  // namespace engine
