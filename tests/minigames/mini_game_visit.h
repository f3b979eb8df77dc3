#pragma once

#include <functional>

#include "drive/game.h"
#include "minigames/frame/games.h"

/// Plays a game by what it can see. It is called again and again, with a step in between, until the game is
/// over, and may take steps of its own.
using MiniGamePlayer = std::function<void(drive::Game&)>;

/// What a result panel reads.
struct MiniGameOutcome {
  int score = 0;
  int best = 0;
  int coins = 0;
};

// The way through a mini-game, by touches alone. Each function throws when the screen that it expects does
// not come.

/// From the hub page: scrolls to the game's cell and taps it.
void openInstructions(drive::Game& game, MiniGameId id);
/// The same, and on through the instructions and past the opening.
void startMiniGame(drive::Game& game, MiniGameId id);
/// Waits for the count-down or taps to start, whichever the game shows.
void passOpening(drive::Game& game);
/// Lets the player play for so long, unless the game ends first.
void playFor(drive::Game& game, const MiniGamePlayer& player, double seconds);
/// Lets the player play until the game-over panel comes.
void playToGameOver(drive::Game& game, const MiniGamePlayer& player, double seconds = 600);
/// From the game-over panel to the result panel, once that takes taps.
MiniGameOutcome openResult(drive::Game& game);
/// From the result panel to the hub page, once that has counted the coins in.
void quitToHub(drive::Game& game);

/// All of the above: from the hub page back to the hub page.
MiniGameOutcome visitMiniGame(drive::Game& game, MiniGameId id, const MiniGamePlayer& player);

/// Visits the game in a new installation and expects the player to score, the reward to reach the balance and
/// the hub's counter, and the best score to survive a restart. Prints the score against the reward threshold.
MiniGameOutcome expectVisitPays(MiniGameId id, const MiniGamePlayer& player,
                                const drive::Options& options = {});

/// The visible nodes whose picture's path contains `part`, in drawing order.
std::vector<engine::Node*> nodesShowing(const drive::Game& game, std::string_view part);
/// In the window.
inline engine::Vec2 middleOf(const engine::Node& node) { return node.worldBox().center(); }
