/*
 * Keeps coins, level, unlocks, scores and bonus times in the store. Coins, level and the bonus
 * count are forced into range when read, so a bad stored value does not reach callers. Writes end
 * in commit(), which holds back the flush while a saveTogether group is open.
 */
#include "kit/app/progress.h"

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"
#include "engine/services/store.h"

using engine::store;

namespace progress {
namespace {

constexpr const char* kCoins = "My_Coins";
constexpr const char* kPromisedCoins = "Promised_Coins";
constexpr const char* kLevel = "My_Level";
constexpr const char* kBonusWaitStart = "MORVELT_BONUS_PRE_SAVE_TIME";
constexpr const char* kBonusesTaken = "MORVELT_CURRENT_BONUS_TIMES";
constexpr int kMostPromised = 1000;

// A count and not a flag, so that groups can nest and just the outermost one flushes.
int openGroups = 0;

/// Flushes, unless the change is part of a larger one that flushes once it is whole.
void commit() {
  if (openGroups == 0) store().flush();
}

void save(const std::string& key, int value) {
  store().setInt(key, value);
  commit();
}

}  // namespace

void saveTogether(const std::function<void()>& changes) {
  {
    // The inner block ends the group before commit() runs; otherwise the count would still be 1
    // and nothing would be flushed. The destructor lowers the count even if changes() throws.
    const struct Group {
      Group() { ++openGroups; }
      ~Group() { --openGroups; }
    } group;
    changes();
  }
  commit();
}

int coins() { return std::max(0, store().getInt(kCoins)); }

void addCoins(int amount) {
  // The sum stops at the largest int: with room for 5 more coins, adding 20 adds 5.
  save(kCoins, coins() + std::min(amount, std::numeric_limits<int>::max() - coins()));
}

void promiseCoins(int amount) {
  // The older promise is cut to 1000 before the new amount is added, which is why payPromisedCoins
  // caps at kMostPromised plus one largest prize.
  save(kPromisedCoins, std::clamp(store().getInt(kPromisedCoins), 0, kMostPromised) + amount);
}

void payPromisedCoins() {
  const int promised = store().getInt(kPromisedCoins);
  if (promised <= 0) return;
  // Set without a flush of its own, so that clearing the promise and crediting the coins are
  // flushed together by addCoins.
  store().setInt(kPromisedCoins, 0);
  addCoins(std::min(promised, kMostPromised + kLargestPrize));
}

bool spendCoins(int price, const std::function<void()>& deliver) {
  if (coins() < price) return false;
  saveTogether([&] {
    // Payment and delivery share one group, so neither is flushed without the other. An empty
    // deliver just takes the coins.
    store().setInt(kCoins, coins() - price);
    if (deliver) deliver();
  });
  return true;
}

int level() { return std::clamp(store().getInt(kLevel), kFirstLevel, kLastLevel); }

void ensureLevel() {
  if (store().getInt(kLevel) == 0) save(kLevel, kFirstLevel);
}

bool buyLevel(int price) {
  return level() < kLastLevel && spendCoins(price, [] { store().setInt(kLevel, level() + 1); });
}

bool isUnlocked(const std::string& key) { return store().getBool(key); }

void unlock(const std::string& key) {
  store().setBool(key, true);
  commit();
}

int bestScore(const std::string& key) { return store().getInt(key); }

void setBestScore(const std::string& key, int score) { save(key, score); }

int bonusesTaken() { return std::clamp(store().getInt(kBonusesTaken), 0, kBonusLimit); }

double bonusWaitStart() { return store().getDouble(kBonusWaitStart); }

void startBonusWait() {
  store().setDouble(kBonusWaitStart, static_cast<double>(engine::now()));
  commit();
}

void takeBonus() {
  store().setInt(kBonusesTaken, bonusesTaken() + 1);
  // The commit in here also flushes the count set above.
  startBonusWait();
}

}  // namespace progress
