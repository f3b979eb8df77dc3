#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

/// Something to do later on behalf of an owner. It does nothing when empty or once the owner is gone.
///
///     Callback{this, &Hall::toWardrobe}
///     Callback{this, &Hall::openDoor, room}
///     Callback{this, [this] { ... }}
class Callback {
 public:
  Callback() = default;

  template <std::derived_from<Object> Owner, class Function, class... Args>
  Callback(Owner* owner, Function function, Args... args) : owner_(owner) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      function_ = [=] { std::invoke(function, owner, args...); };
    } else {
      function_ = [=] { function(args...); };
    }
  }

  const Object* owner() const { return owner_; }
  explicit operator bool() const { return owner() != nullptr; }

  void operator()() const {
    // Both are copied, since the call may replace this callback or drop its owner.
    if (const Ref<const Object> held = owner()) std::function<void()>{function_}();
  }

 private:
  Weak<const Object> owner_;
  std::function<void()> function_;
};

}  // namespace engine
