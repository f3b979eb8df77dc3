#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Logic advances in steps of this many seconds, whatever the display's rate.
inline constexpr double kStepSeconds = 1.0 / 60;

/// Durations are written as floats; two times closer than this are the same moment.
inline constexpr double kTimeTolerance = 1e-5;

/// The wall clock, in whole seconds since the epoch.
std::int64_t now();

/// Replaces the wall clock; an empty function brings back the system's.
void setClock(std::function<std::int64_t()> clock);

}  // namespace engine
