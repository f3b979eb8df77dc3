/*
 * Turns elapsed time into progress up to 1, then resets the clock so that the action can be
 * started again.
 */
#include "engine/actions/action.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"

namespace engine {

double IntervalAction::advance(double seconds) {
  elapsed_ += seconds;
  // A zero duration falls through too, so nothing is divided by zero.
  if (elapsed_ < duration_ - kTimeTolerance) {
    update(static_cast<float>(elapsed_ / duration_));
    return kUnfinished;
  }
  update(1);
  return std::max(0.0, std::exchange(elapsed_, 0) - duration_);
}

}  // namespace engine
