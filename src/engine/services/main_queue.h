#pragma once

#include <functional>

namespace engine {

/// Has the main loop run the task at the start of its next step. The only engine call that any thread may
/// make.
void postToMainLoop(std::function<void()> task);

/// Runs the tasks posted so far, in order.
void drainMainQueue();

}  // namespace engine
