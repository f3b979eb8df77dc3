/*
 * Reads the system's time unless a replacement clock is set, which is then asked on every call.
 */
#include "engine/core/clock.h"

#include <ctime>
#include <utility>

namespace engine {
namespace {

std::function<std::int64_t()> replacement;

}  // namespace

std::int64_t now() { return replacement ? replacement() : std::time(nullptr); }

void setClock(std::function<std::int64_t()> clock) { replacement = std::move(clock); }

}  // namespace engine
