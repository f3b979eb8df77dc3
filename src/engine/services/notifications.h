#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// Delivers named notifications to their observers, at once and in the order in which they asked. An observer
/// that is destroyed is forgotten by itself.
class NotificationCenter {
 public:
  /// An owner observes a name once: asking again replaces its callback.
  void observe(std::string_view name, Callback callback);
  void stopObserving(std::string_view name, const Object* owner);
  void post(std::string_view name);

 private:
  struct Observer {
    std::string name;
    Callback callback;
  };

  std::vector<Observer> observers_;
};

NotificationCenter& notifications();

}  // namespace engine
