#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// The game has two sources of chance: the 48-bit generator, which it seeds from the clock, and the system's
// entropy. With the clock and the entropy replaced, a whole game replays.

void seedRandom48(std::int64_t seed);
/// The next draw of the 48-bit generator (`lrand48`), from 0 to 2^31 - 1.
int random48();
/// The next draw, from 0 to `count` - 1.
inline int roll(int count) { return random48() % count; }
/// The next draw, from 0 to 1.
inline float randomFraction() { return static_cast<float>(random48()) * 0x1p-31f; }

/// 32 bits of the system's entropy (`arc4random`).
std::uint32_t randomBits();
/// Makes `randomBits` a repeatable sequence; none brings back the system's entropy.
void replaceEntropy(std::optional<std::uint32_t> seed);

}  // namespace engine
