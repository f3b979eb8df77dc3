#pragma once

#include <functional>
#include <string>

/// The one place that reads and writes the player's progress. Every change is one flush, so what belongs
/// together is saved together. Nothing here posts a notification.
namespace progress {

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 5;
inline constexpr int kBonusLimit = 10;
/// No reward is larger: the daily bonus's best chest.
inline constexpr int kLargestPrize = 50;

/// Runs `changes` and saves all that they change in one flush, so that a kill cannot come between them. Calls
/// may nest: the outermost one flushes.
void saveTogether(const std::function<void()>& changes);

/// Never below zero.
int coins();
void addCoins(int amount);
/// Saves a reward that has been won but is not in the balance yet, so that it outlives the process.
void promiseCoins(int amount);
/// Moves the promised coins, if there are any, into the balance: never more than the game could have
/// promised, whatever the store says.
void payPromisedCoins();
/// Takes the price from the balance as it is now; false, with nothing taken, when that is too little.
/// What `deliver` unlocks is saved together with the payment, so a kill cannot come between the two.
[[nodiscard]] bool spendCoins(int price, const std::function<void()>& deliver = {});

/// A stored level outside the range reads as the nearest one inside.
int level();
/// Stores the first level when there is none yet.
void ensureLevel();
/// Raises the level by one for the price; false, with nothing changed, at the last level or with too few
/// coins.
[[nodiscard]] bool buyLevel(int price);

/// Tools and clothes that are bought once.
bool isUnlocked(const std::string& key);
void unlock(const std::string& key);

int bestScore(const std::string& key);
void setBestScore(const std::string& key, int score);

int bonusesTaken();
/// When the wait for the next daily bonus began, in seconds since the epoch; 0 before the first launch.
double bonusWaitStart();
void startBonusWait();
/// Counts one bonus and starts the wait for the next.
void takeBonus();

}  // namespace progress
