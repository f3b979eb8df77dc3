/*
 * Holds the fixed figures of the eight games and works out rewards and best scores from them. A
 * row is found by the game's number less one, so the order of the table must follow MiniGameId.
 */
#include "minigames/frame/games.h"

#include <algorithm>
#include <array>

#include "kit/app/progress.h"

namespace {

using enum MiniGameOpening;

constexpr int kFullReward = 10;

// clang-format off
constexpr std::array<MiniGameInfo, kMiniGameCount> kGames{{
    // opening  seconds  threshold  target  level
    {CountDown,      45,        40,     40,     1, "GAME_ONE_HIGHSCORE"},
    {CountDown,       0,        50,     50,     3, "GAME_TWO_HIGHSCORE"},
    {CountDown,      45,       100,     80,     5, "GAME_THREE_HIGHSCORE"},
    {CountDown,      45,      8400,   5500,     6, "GAME_FOUR_HIGHSCORE"},
    {TapToStart,      0,     20000,  10000,     7, "GAME_FIVE_HIGHSCORE", true},
    {TapToStart,     20,      2500,   1300,     8, "GAME_SIX_HIGHSCORE"},
    {CountDown,      45,        80,     70,     9, "GAME_FISHING_HIGHSCORE"},
    {None,            0,       100,     80,    10, "GAME_HITBRICK_HIGHSCORE"},
}};
// clang-format on

}  // namespace

// at() throws std::out_of_range for a number without a row: None is -1, which gives -2 and, as an
// unsigned index, a huge one.
const MiniGameInfo& miniGameInfo(MiniGameId game) { return kGames.at(static_cast<int>(game) - 1); }

int miniGameReward(MiniGameId game, int score) {
  const int threshold = miniGameInfo(game).rewardThreshold;
  if (score > threshold) return kFullReward;
  // The cast keeps the fraction that integer division would drop. Fishing's threshold of 80 gives
  // 0.125 coins a point, so 63 points make 7.875 and pay 7.
  const float coinsPerPoint = kFullReward / static_cast<float>(threshold);
  return static_cast<int>(static_cast<float>(std::max(score, 0)) * coinsPerPoint);
}

int recordMiniGameScore(MiniGameId game, int score) {
  const MiniGameInfo& info = miniGameInfo(game);
  const int best = progress::bestScore(info.bestScoreKey);
  // An equal score is written again only for a game with storesEqualBest; the number returned is
  // the same either way.
  if (score < best || (score == best && !info.storesEqualBest)) return best;
  progress::setBestScore(info.bestScoreKey, score);
  return score;
}

void chooseMiniGame(MiniGameId game) {
  // Both globals change together, so that the target always belongs to the game chosen here.
  globle_GameId = game;
  targetScore = miniGameInfo(game).target;
}
