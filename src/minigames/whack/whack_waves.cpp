/*
 * Chooses how many items of each type rise in a wave, from the seconds played and random draws.
 * `next` finds the band, lets `updateCurrentStep` renew the quotas when a band begins, and passes
 * a draw to that band's generator. The generators are const and see the past through `left`, the
 * quotas less what was issued; `resetCardTypeInfo` then books the wave and lists its items. The
 * quotas must therefore be renewed before the generator runs, and the wave booked after it.
 */
#include "minigames/whack/whack_waves.h"

#include <initializer_list>

namespace {

constexpr int kNoBand = 0;
constexpr std::array kLastSecondOfBand{0, 5, 15, 25, 35, 45, 55};

/// 1 to 6; `kNoBand` before the first second has been counted and after the last band.
int bandOf(int seconds) {
  // Second 5 is still in band 1 and second 6 in band 2; seconds 46 to 55 make band 6, and from 56
  // on there is no band.
  for (int band = 0; band < std::ssize(kLastSecondOfBand); ++band) {
    if (seconds <= kLastSecondOfBand[band]) return band;
  }
  return kNoBand;
}

/// A wave that is chosen when the draw is at most `upTo` and no earlier choice took it.
struct Choice {
  int upTo;
  WhackCounts wave;
};

WhackCounts choose(int chance, std::initializer_list<Choice> choices, const WhackCounts& otherwise) {
  // The limits are cumulative and must ascend. With 39, 59 and 79 and a chance from 0 to 99, the
  // choices get 40, 20 and 20 percent, and `otherwise` the last 20.
  for (const Choice& choice : choices) {
    if (chance <= choice.upTo) return choice.wave;
  }
  return otherwise;
}

bool within(int value, int least, int most) { return least <= value && value <= most; }

}  // namespace

std::vector<whackType> WhackWaves::next(int seconds) {
  // Indexed by band, so the order matters. Entry 0 serves the time outside the bands with band 6's
  // generator.
  static constexpr std::array kGeneratorOfBand{
      &WhackWaves::init60To70Info, &WhackWaves::init10To20Info, &WhackWaves::init20To30Info,
      &WhackWaves::init30To40Info, &WhackWaves::init40To50Info, &WhackWaves::init50To60Info,
      &WhackWaves::init60To70Info,
  };
  const int band = bandOf(seconds);
  // Outside the bands the quotas are left alone: at second 0 there are none, and after band 6 its
  // remaining bombs can still come.
  if (band != kNoBand) updateCurrentStep(band);
  return resetCardTypeInfo((this->*kGeneratorOfBand[band])(draw_(1000)));
}

/// A band's first wave draws its quotas, and its second makes way for the next band.
void WhackWaves::updateCurrentStep(int band) {
  // In band 1 the first wave finds both at 1 and sets `nextBand_` to 2; the second sets
  // `currentBand_` to 2, so band 2 passes this test in turn. A band therefore needs at least two
  // waves, or the next one never draws its quotas.
  if (currentBand_ == band && nextBand_ == band) {
    nextBand_ = band + 1;
    resetStepNum();
    drawQuotas(band);
  } else if (nextBand_ == band + 1) {
    currentBand_ = band + 1;
  }
  // Runs after the reset, so a generator sees 1 during a band's first wave.
  ++wavesInBand_;
}

void WhackWaves::resetStepNum() {
  wavesInBand_ = 0;
  quotas_ = kNoQuotas;
  issued_ = {};
}

void WhackWaves::drawQuotas(int band) {
  // Gives 3 to 5 doubles. Types that a band doesn't mention keep the quota of -1 and so count as
  // used up. Quotas steer the choices but don't cap them: some generators give doubles without
  // asking what is left.
  if (band <= 3) quotas_.doubles = 3 + draw_(3);
  if (band == 2 || band == 3) quotas_.shielded = 1 + draw_(3);
  if (band == 3 || band == 5) quotas_.clocks = 1;
  if (band == 4) quotas_.bombs = 1 + draw_(3);
  if (band == 5) {
    quotas_.bombs = 2 + draw_(3);
    quotas_.shielded = draw_(4);
  }
  if (band == 6) quotas_.bombs = 3 + draw_(2);
}

/// Counts the wave against the quotas and lists its items. A negative number ends the list, yet what follows
/// it still counts.
std::vector<whackType> WhackWaves::resetCardTypeInfo(const WhackCounts& wave) {
  issued_.doubles += wave.doubles;
  issued_.shielded += wave.shielded;
  issued_.clocks += wave.clocks;
  issued_.bombs += wave.bombs;

  std::vector<whackType> items;
  // The position in the list is the value of the type, so the order has to match `whackType`. {2,
  // 0, 1} gives two coins and a shielded coin, as a count of 0 adds nothing.
  for (int type = 0; const int count : {wave.coins, wave.doubles, wave.shielded, wave.clocks, wave.bombs}) {
    if (count < 0) break;
    items.insert(items.end(), count, static_cast<whackType>(type++));
  }
  return items;
}

WhackCounts WhackWaves::left() const {
  // Can fall below zero when more was issued than the quota, so callers test for more than 0 and
  // not for equality.
  return {.doubles = quotas_.doubles - issued_.doubles,
          .shielded = quotas_.shielded - issued_.shielded,
          .clocks = quotas_.clocks - issued_.clocks,
          .bombs = quotas_.bombs - issued_.bombs};
}

// In the generators `roll`, from 0 to 999, mostly decides how many items rise, and a percentage which ones.
// Waves are written {coins, doubles, shielded, clocks, bombs}.

WhackCounts WhackWaves::init10To20Info(int roll) const {
  const int doubles = left().doubles;
  const int size = roll <= 649 ? 1 : 2;
  if (doubles > 0 && percent() <= 49) return {size - 1, 1};
  // Draws a second percentage. For a wave of two with at least two doubles left, {1, 1} comes in
  // 50 percent of cases, {0, 2} in 30 percent of the rest, which is 15, and two plain coins in 35.
  if (size == 2 && doubles > 1 && percent() <= 29) return {0, 2};
  return {size};
}

WhackCounts WhackWaves::init20To30Info(int roll) const {
  // Spends less as the band goes on: of 4 left, the first wave may spend 4 * 5 / 10 = 2, and the
  // sixth none.
  const auto share = [this](int remainder) { return remainder * (6 - wavesInBand_) / 10; };
  if (roll <= 350) return crowdOfCoins(3, share(left().doubles), share(left().shielded));
  if (roll <= 683) return pairOfCoins();
  return singleCoin(percent());
}

WhackCounts WhackWaves::init30To40Info(int roll) const {
  const bool clockLeft = left().clocks > 0;
  if (roll > 630) {
    const int chance = percent();
    // One draw serves both choices. While a clock is left, `singleCoin` gets 50 to 99 only, so
    // with both rarer coins left it gives a shielded one up to 65 and a plain one above.
    return clockLeft && chance <= 49 ? WhackCounts{.clocks = 1} : singleCoin(chance);
  }
  const int size = roll <= 52 ? 4 : roll <= 262 ? 3 : 2;
  if (clockLeft && percent() <= 49) return {.coins = size - 1, .clocks = 1};
  return size == 2 ? pairOfCoins() : crowdOfCoins(size, left().doubles / 2, left().shielded / 2);
}

WhackCounts WhackWaves::init40To50Info(int roll) const {
  const int chance = percent();
  // In both halves the roll sets the size: four items up to 52, three up to 157, two up to 631 and
  // one above.
  if (left().bombs <= 0) {
    if (roll <= 52) return choose(chance, {{39, {2, 1, 1}}, {59, {3, 0, 1}}, {79, {3, 1}}}, {0, 3, 1});
    if (roll <= 157) return choose(chance, {{29, {1, 1, 1}}, {49, {2, 0, 1}}, {69, {2, 1}}}, {0, 2, 1});
    if (roll <= 631) return choose(chance, {{32, {0, 1, 1}}, {65, {1, 0, 1}}}, {1, 1});
    return choose(chance, {{32, {1}}, {65, {0, 0, 1}}}, {0, 1});
  }
  if (roll <= 52) {
    return choose(chance, {{29, {3, 0, 0, 0, 1}}, {59, {2, 1, 0, 0, 1}}, {79, {1, 1, 1, 0, 1}}}, {0, 3, 1});
  }
  if (roll > 631) return choose(chance, {{49, {0, 0, 0, 0, 1}}, {65, {0, 0, 1}}}, {0, 1});
  // A fresh percentage, independent of `chance`. Half the waves get their bomb here, and 80
  // percent of the others below, so 90 percent of these waves carry one.
  if (percent() <= 49) return {.coins = roll <= 157 ? 2 : 1, .bombs = 1};
  if (roll <= 157) return choose(chance, {{59, {1, 1, 0, 0, 1}}, {79, {0, 1, 1, 0, 1}}}, {0, 2, 1});
  return choose(chance, {{59, {0, 1, 0, 0, 1}}, {79, {0, 0, 1, 0, 1}}}, {1, 1});
}

WhackCounts WhackWaves::init50To60Info(int roll) const {
  const int chance = percent();
  const int size = roll <= 435 ? 4 : roll <= 819 ? 3 : roll <= 973 ? 2 : 1;
  const int bombs = left().bombs > 0 ? 1 : 0;
  // The clock needs room beside the bomb. In a wave of one with both left, the coins would
  // otherwise come to 1 - 1 - 1 = -1, and the list would end before the first item.
  const int clocks = left().clocks > 0 && size > bombs ? 1 : 0;
  // If this fails while a clock or a bomb could have come, `chance` is at least 50. The choices up
  // to 39 below are then out of reach, and a wave of four without shields begins at {2, 2}.
  if (chance <= 49 && clocks + bombs > 0) return {size - clocks - bombs, 0, 0, clocks, bombs};

  const int shielded = left().shielded;
  if (shielded <= 0) {
    if (size == 4) return choose(chance, {{39, {3, 1}}, {79, {2, 2}}, {89, {1, 3}}}, {4});
    if (size == 3) return choose(chance, {{39, {2, 1}}, {89, {1, 2}}}, {3});
    if (size == 2) return choose(chance, {{39, {1, 1}}}, {0, 2});
    return choose(chance, {{59, {0, 1}}, {79, {1}}}, {0, 1});
  }
  if (size == 4) return choose(chance, {{39, {2, 1, 1}}, {79, {4 - shielded, 0, shielded}}}, {3, 0, 1});
  if (size == 3) return choose(chance, {{59, {1, 1, 1}}, {79, {3 - shielded, 0, shielded}}}, {2, 0, 1});
  if (size == 2) return choose(chance, {{59, {1, 0, 1}}}, {0, 1, 1});
  return choose(chance, {{69, {0, 0, 1}}}, {1});
}

WhackCounts WhackWaves::init60To70Info(int roll) const {
  const int chance = percent();
  // The roll sets the size here too: four items up to 567, three up to 794, two up to 930 and one
  // above.
  if (left().bombs <= 0) {
    if (roll <= 567) return choose(chance, {{49, {1, 2, 1}}, {79, {2, 1, 1}}, {89, {1, 1, 2}}}, {4});
    if (roll <= 794) return choose(chance, {{39, {0, 2, 1}}, {69, {1, 1, 1}}, {89, {0, 1, 2}}}, {3});
    if (roll <= 930) return choose(chance, {{42, {1, 0, 1}}, {65, {0, 1, 1}}}, {1, 1});
    return choose(chance, {{42, {1}}, {65, {0, 1}}}, {0, 0, 1});
  }
  if (roll <= 567)
    return choose(chance, {{49, {3, 0, 0, 0, 1}}, {79, {2, 1, 0, 0, 1}}, {89, {1, 1, 2}}}, {4});
  if (roll <= 794)
    return choose(chance, {{49, {2, 0, 0, 0, 1}}, {79, {1, 1, 0, 0, 1}}, {89, {0, 1, 2}}}, {3});
  if (roll <= 930) return choose(chance, {{49, {1, 0, 0, 0, 1}}, {69, {0, 1, 0, 0, 1}}}, {1, 1});
  return choose(chance, {{49, {0, 0, 0, 0, 1}}, {69, {-1, 1, 0, 0, 1}}}, {0, 0, 1});
}

/// Three or four coins. `doubles` and `shielded` are how many of each this wave may spend; when they come to
/// exactly three the player gets a breather instead.
WhackCounts WhackWaves::crowdOfCoins(int size, int doubles, int shielded) const {
  if (left().doubles <= 0 && left().shielded <= 0) return {size};
  // Five doubles and three shielded coins left in band 3 are halved to 2 and 1, which gives the
  // empty wave. It uses up no quota.
  if (doubles + shielded == 3) return {};
  const int chance = percent();
  if (doubles + shielded > 3) {
    if (chance <= 39) return {1, 1, 1};
    if (chance <= 59 && within(doubles, 1, 3)) return {size - doubles, doubles};
    if (chance <= 79 && within(shielded, 1, 3)) return {size - shielded, 0, shielded};
    return shielded > 0 ? WhackCounts{size - 1, 0, 1} : WhackCounts{size - 1, 1};
  }
  if (chance <= 39 && within(doubles, 1, 2)) return {size - doubles, doubles};
  if (chance <= 79 && within(shielded, 1, 2)) return {size - shielded, 0, shielded};
  // Asks what is left and not what may be spent. When both shares have rounded down to 0, one of
  // each still goes out, so a crowd of three becomes {1, 1, 1}.
  if (left().doubles > 0 && left().shielded > 0) return {size - 2, 1, 1};
  return {size};
}

WhackCounts WhackWaves::pairOfCoins() const {
  const bool shieldedLeft = left().shielded > 0;
  // The percentage is drawn only when both kinds are left; with doubles alone the pair always has
  // one.
  if (left().doubles > 0 && (!shieldedLeft || percent() <= 49)) return {1, 1};
  return shieldedLeft ? WhackCounts{1, 0, 1} : WhackCounts{2};
}

WhackCounts WhackWaves::singleCoin(int chance) const {
  const bool doubleLeft = left().doubles > 0;
  const bool shieldedLeft = left().shielded > 0;
  if (doubleLeft && shieldedLeft) return choose(chance, {{32, {0, 1}}, {65, {0, 0, 1}}}, {1});
  // With no shielded coins left, a band's first double comes whatever the chance, and later ones
  // half the time. The next line does the same for shielded coins.
  if (doubleLeft && (chance <= 49 || issued_.doubles == 0)) return {0, 1};
  if (shieldedLeft && (chance <= 49 || issued_.shielded == 0)) return {0, 0, 1};
  return {1};
}
