#pragma once

#include <array>
#include <functional>
#include <vector>

/// What can rise out of a hole.
enum class whackType { Coin, DoubleCoin, ShieldedCoin, Clock, Bomb };

/// A number for each type of item: what a wave carries, what a band allows, or what is left of that.
struct WhackCounts {
  int coins = 0;
  int doubles = 0;
  int shielded = 0;
  int clocks = 0;
  int bombs = 0;

  bool operator==(const WhackCounts&) const = default;
};

/// Decides what each wave of the whack game carries. Play is divided by its seconds into six bands. A band
/// gives itself quotas of the rarer items at its first wave, and has a generator of its own that leans on
/// what is left of them.
class WhackWaves {
 public:
  /// A random number from 0 up to, but not including, the argument.
  using Draw = std::function<int(int)>;

  explicit WhackWaves(Draw draw) : draw_(std::move(draw)) {}

  /// The items of the wave that rises after so many whole seconds of play, commonest type first.
  std::vector<whackType> next(int seconds);

 private:
  void updateCurrentStep(int band);
  void resetStepNum();
  void drawQuotas(int band);
  std::vector<whackType> resetCardTypeInfo(const WhackCounts& wave);
  WhackCounts left() const;
  int percent() const { return draw_(100); }

  WhackCounts init10To20Info(int roll) const;
  WhackCounts init20To30Info(int roll) const;
  WhackCounts init30To40Info(int roll) const;
  WhackCounts init40To50Info(int roll) const;
  WhackCounts init50To60Info(int roll) const;
  WhackCounts init60To70Info(int roll) const;

  WhackCounts crowdOfCoins(int size, int doubles, int shielded) const;
  WhackCounts pairOfCoins() const;
  WhackCounts singleCoin(int chance) const;

  static constexpr WhackCounts kNoQuotas{0, -1, -1, -1, -1};

  Draw draw_;
  int currentBand_ = 1;
  int nextBand_ = 1;
  int wavesInBand_ = 0;
  WhackCounts quotas_ = kNoQuotas;
  WhackCounts issued_;
};
