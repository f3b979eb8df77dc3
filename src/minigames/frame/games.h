#pragma once

/// The eight games, numbered as their cells on the hub page and as their pictures there.
enum class MiniGameId {
  None = -1,
  OddPicture = 1,
  CardMemory,
  Sorting,
  Whack,
  Jump,
  BirdFly,
  Fishing,
  BreakOut,
};

inline constexpr int kMiniGameCount = 8;

/// What stands between a game's scene appearing and its play.
enum class MiniGameOpening { CountDown, TapToStart, None };

/// What the frame knows of a game.
struct MiniGameInfo {
  MiniGameOpening opening;
  int seconds;          // of play; 0 for a game without a clock
  int rewardThreshold;  // the score that earns the whole reward
  int target;           // the score that the target bar asks for while a prop is held
  int needLevel;        // the house level that the level pop-up names
  const char* bestScoreKey;
  bool storesEqualBest = false;
};

/// Not for `MiniGameId::None`.
const MiniGameInfo& miniGameInfo(MiniGameId game);

/// The coins for a score: its share of ten, rounded down.
int miniGameReward(MiniGameId game, int score);

/// Stores the score if it is the game's best, and gives the best.
int recordMiniGameScore(MiniGameId game, int score);

// What carries a game from the hub page to the result panel and back.

/// The game that was chosen last, and its target.
inline MiniGameId globle_GameId = MiniGameId::None;
inline int targetScore = 0;
/// The coins of the last game, from when they are paid until the hub page has counted them in.
inline int getCoin = 0;

void chooseMiniGame(MiniGameId game);
