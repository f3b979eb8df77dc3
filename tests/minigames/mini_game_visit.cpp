/*
 * Takes a mini-game from the hub page through instructions, opening, play, game-over panel and
 * result panel back to the hub, using touches on what is shown. The functions build on each other,
 * and each expects the screen that the one before it leaves. visitMiniGame runs the whole chain,
 * and expectVisitPays wraps it in a game of its own and compares the result with the stored
 * progress, before and after a restart. A screen that does not come in time ends the way with an
 * exception.
 */
#include "tests/minigames/mini_game_visit.h"

#include "engine/engine.h"
#include "kit/app/progress.h"
#include "minigames/frame/game_over.h"
#include "minigames/frame/main_page.h"
#include "minigames/frame/mini_game.h"
#include "minigames/frame/openings.h"
#include "tests/support/test_game.h"

using namespace engine;

namespace {

// Steps the game until a node of the wanted type is found. `what` only names it in the exception.
template <class Screen>
void waitFor(drive::Game& game, const std::string& what) {
  if (!game.waitUntil([&] { return game.find<Screen>() != nullptr; })) throw std::runtime_error("no " + what);
}

/// Drags the picture towards the middle of the window, and holds still before lifting so that the grid stays.
void scrollTo(drive::Game& game, const std::string& picture) {
  const Vec2 gap = windowSize().center();  // between the two columns
  // The finger starts in the middle and moves as far as the picture is away from it, in the
  // opposite sense. With the middle at 240 and the picture at 100, it ends at 380, a drag of 140.
  const Vec2 end{gap.x, 2 * gap.y - game.placeOf(picture).y};
  game.down(gap);
  game.slide(gap, end, 4);
  game.wait(0.3);
  game.up(end);
  game.wait(0.5);
}

}  // namespace

void openInstructions(drive::Game& game, MiniGameId id) {
  waitFor<MiniGameScrollView>(game, "hub page");
  const std::string cell = format("game%d.png", static_cast<int>(id));
  scrollTo(game, cell);
  game.tap(cell);
  game.settle();
}

void startMiniGame(drive::Game& game, MiniGameId id) {
  openInstructions(game, id);
  game.tap("start.png");
  waitFor<MiniGame>(game, "game");
  passOpening(game);
}

void passOpening(drive::Game& game) {
  if (game.find<MiniGameTapLayer>()) game.tap(windowSize().center());
  // A tap only starts the opening's end, and a count-down needs no touch, so both kinds are waited
  // for here until their layer has gone.
  if (!game.waitUntil([&] { return !game.find<MiniGameOpeningLayer>(); }))
    throw std::runtime_error("no start");
}

void playFor(drive::Game& game, const MiniGamePlayer& player, double seconds) {
  const Weak<MiniGame> played = game.find<MiniGame>();
  // The end is a step count of the director, so steps that the player takes on its own use up the
  // time too.
  const double end = director().stepCount() + seconds / kStepSeconds;
  while (director().stepCount() < end && played->isPlaying()) {
    player(game);
    game.step();
  }
}

void playToGameOver(drive::Game& game, const MiniGamePlayer& player, double seconds) {
  const Weak<MiniGame> played = game.find<MiniGame>();
  // This condition also does the playing: each time it is asked, the player gets a turn if the
  // game is in play. The weak reference is tested first because the game may have gone by then.
  const auto over = [&] {
    if (played && played->isPlaying()) player(game);
    return played && played->state() == MiniGame::State::Over;
  };
  if (!game.waitUntil(over, seconds)) throw std::runtime_error("the game does not end");
}

MiniGameOutcome openResult(drive::Game& game) {
  waitFor<MiniGameGameOver>(game, "game-over panel");
  game.wait(0.5);
  game.tap("ok1.png");
  game.wait(0.6);
  const Node* panel = game.find("gfbar.png");
  if (!panel) throw std::runtime_error("no result panel");
  std::vector<int> figures;
  for (const Node* child : panel->children()) {
    // The texts are taken in the order of the children as score, best and coins. Children without
    // text are passed over, and with fewer than three figures `at` throws below.
    if (!child->shownText().empty()) figures.push_back(std::stoi(child->shownText()));
  }
  return {.score = figures.at(0), .best = figures.at(1), .coins = figures.at(2)};
}

void quitToHub(drive::Game& game) {
  game.tap("quit1.png");
  waitFor<MiniGameScrollView>(game, "hub page");
  // The coins are still being counted in as long as jinbi1.png is shown.
  if (!game.waitUntil([&] { return !game.shows("jinbi1.png"); }))
    throw std::runtime_error("the count does not end");
}

MiniGameOutcome visitMiniGame(drive::Game& game, MiniGameId id, const MiniGamePlayer& player) {
  startMiniGame(game, id);
  playToGameOver(game, player);
  const MiniGameOutcome outcome = openResult(game);
  quitToHub(game);
  return outcome;
}

MiniGameOutcome expectVisitPays(MiniGameId id, const MiniGamePlayer& player, const drive::Options& options) {
  const MiniGameInfo& info = miniGameInfo(id);
  TestGame game(options);
  // Read before the visit, so that coins already in the store are not taken for the reward.
  const int before = progress::coins();
  game.open("minigames");
  const MiniGameOutcome outcome = visitMiniGame(game, id, player);
  std::printf("game %d: %d points against %d, %d coins\n", static_cast<int>(id), outcome.score,
              info.rewardThreshold, outcome.coins);

  EXPECT_GT(outcome.coins, 0);
  // This holds only while the options store no higher best score for the game.
  EXPECT_EQ(outcome.best, outcome.score);
  EXPECT_TRUE(game.showsText(std::to_string(before + outcome.coins)));
  // After the restart the balance and the best score must come from what was saved.
  game.restart();
  EXPECT_EQ(progress::coins(), before + outcome.coins);
  EXPECT_EQ(progress::bestScore(info.bestScoreKey), outcome.score);
  return outcome;
}

std::vector<Node*> nodesShowing(const drive::Game& game, std::string_view part) {
  std::vector<Node*> nodes = game.nodes();
  std::erase_if(nodes, [&](Node* node) { return node->pictureName().find(part) == std::string::npos; });
  return nodes;
}
