/*
 * Walks through the hall by tapping pictures and waiting for the ones that should follow. A step
 * that fails throws, which ends the test there instead of letting later taps go astray. The larger
 * steps are built on waitFor and waitForBaby.
 */
#include "tests/hub/hall_player.h"

#include <stdexcept>

#include "engine/core/text.h"

using drive::Game;
using engine::format;

namespace hall_player {
namespace {

void require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

}  // namespace

void waitFor(Game& game, std::string_view picture) {
  // A picture can show before its screen takes touches, hence the settling afterwards.
  require(game.waitUntil([&] { return game.shows(picture); }), std::string(picture) + " never showed");
  game.settle();
}

void enterFromTitle(Game& game) {
  game.wait(1);
  game.tap("ui_start_1.png");
  waitForBaby(game);
}

void waitForBaby(Game& game) {
  waitFor(game, "ui_tskt.png");
  waitFor(game, kGo);
}

int announcedRoom(const Game& game) {
  for (int room = 1; room <= 5; ++room) {
    if (game.shows(format("ui_tskt_wz_%d.png", room))) return room;
  }
  throw std::runtime_error("the baby names no room");
}

int goToIntroduction(Game& game) {
  // Read before the tap, as the announcement belongs to the hall that Go leaves.
  const int room = announcedRoom(game);
  game.tap(kGo);
  waitFor(game, format("ui_wzbg_%d.png", room));
  return room;
}

int goToRoom(Game& game) {
  const int room = goToIntroduction(game);
  game.tap(kGo);
  waitFor(game, "ui_skip_1.png");
  return room;
}

void tryLevelUp(Game& game) {
  game.tap(kLevelUp);
  game.wait(0.3);
  game.tap("ui_levelup_1.png");
  game.wait(0.3);
  // Too few coins: the hall stays, and the caller sees what came instead.
  if (!game.shows("level.png")) return;
  // The old hall has a Go as well. Unless it is seen to vanish, waitForBaby could be content with
  // the old one.
  require(game.waitUntil([&] { return !game.shows(kGo); }), "the hall was not built anew");
  waitForBaby(game);
}

void takeBonus(Game& game, int chest) {
  game.tap(kBonusReady);
  game.wait(0.6);
  // Chests count from 0, and at throws for a number beyond those found.
  game.tap(game.findAll("box1.png").at(chest)->worldBox().center());
  require(game.waitUntil([&] { return !game.shows("sbox.png"); }), "the bonus never went");
}

}  // namespace hall_player
