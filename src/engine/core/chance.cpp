#include "engine/core/chance.h"

#include <cstdlib>
#include <random>

namespace engine {
namespace {

// A state of our own, so that no library in the process can disturb the sequence.
drand48_data generator48{};
std::optional<std::mt19937> repeatableEntropy;

}  // namespace

void seedRandom48(std::int64_t seed) { srand48_r(seed, &generator48); }

int random48() {
  long value = 0;
  lrand48_r(&generator48, &value);
  return static_cast<int>(value);
}

std::uint32_t randomBits() {
  return repeatableEntropy ? static_cast<std::uint32_t>((*repeatableEntropy)()) : arc4random();
}

void replaceEntropy(std::optional<std::uint32_t> seed) {
  repeatableEntropy.reset();
  if (seed) repeatableEntropy.emplace(*seed);
}

}  // namespace engine
