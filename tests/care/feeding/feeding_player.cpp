#include "tests/care/feeding/feeding_player.h"

using namespace feeding;

namespace {

void spoonPowder(RoomPlayer& player) {
  player.followFinger();  // the bottle, onto the counter
  for (int spoon = 0; spoon < 3; ++spoon) player.followFinger();
}

void pourWater(RoomPlayer& player) {
  player.followFinger();
  player.await("the tilt hint", [&] { return player.game.shows(kTiltHint); });
  player.game.tilt({.x = -0.9f});
  player.game.wait(0.3);
  player.pause();
  player.await("the water to flow", [&] { return !player.game.shows(kTiltHint); });
  player.game.tilt({});
  player.pause();
}

void shakeAndFeed(RoomPlayer& player) {
  RoomPlayer(player.game).followFinger();  // the cap, with no interlude: the shake hint takes every touch
  shake(player);
  player.followFinger();
}

void wipeChin(RoomPlayer& player) {
  player.buy(kTissueBox);
  player.followFinger();
}

}  // namespace

void feeding::shake(RoomPlayer& player) {
  player.await("the shake hint", [&] { return player.game.shows(kShakeHint); });
  for (const float jolt : {2.0f, -2.0f, 0.0f}) {
    player.game.tilt({.y = jolt});
    player.game.step();
  }
  player.pause();
}

void playFeeding(RoomPlayer player, int tasks) {
  player.play(tasks, {spoonPowder, pourWater, shakeAndFeed, wipeChin});
}
