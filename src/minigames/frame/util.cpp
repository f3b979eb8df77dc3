/*
 * Keeps the mini-games' purse in the store, flushing after each write, and draws random integers.
 */
#include "minigames/frame/util.h"

#include <cstdint>

#include "engine/core/chance.h"
#include "engine/services/store.h"

using namespace engine;

namespace {

constexpr const char* kTotalCoins = "MY_COINS";

}  // namespace

int MiniGameUtil::getTotalCoins() { return store().getInt(kTotalCoins); }

void MiniGameUtil::setTotalCoins(int coins) {
  store().setInt(kTotalCoins, coins);
  store().flush();
}

int createRandomInt(int least, int most) {
  if (most <= least) return least;
  // In 64 bits, as the full int range has 2^32 values. From -2 to 3 the count is 6, and remainders
  // 0 to 5 give -2 to 3.
  const std::int64_t count = std::int64_t{most} - least + 1;
  return static_cast<int>(least + randomBits() % count);
}
