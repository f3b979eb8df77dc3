/*
 * Scripts the four feeding tasks as gestures and hands them, in task order, to RoomPlayer::play,
 * which skips those already ticked. Hands is a template argument for the water and the feeding
 * because play takes plain function pointers, which can carry no choice of their own.
 */
#include "tests/care/feeding/feeding_player.h"

using namespace feeding;

namespace {

void spoonPowder(RoomPlayer& player) {
  player.followFinger();  // the bottle, onto the counter
  for (int spoon = 0; spoon < 3; ++spoon) player.followFinger();
}

template <Hands hands>
void pourWater(RoomPlayer& player) {
  player.followFinger();
  player.await("the tilt hint", [&] { return player.game.shows(kTiltHint); });
  if (hands == Hands::Touch) {
    player.game.tap(kWaterCup);
  } else {
    player.game.tilt({.x = -0.9f});
    player.game.wait(0.3);
  }
  player.pause();
  player.await("the water to flow", [&] { return !player.game.shows(kTiltHint); });
  // The device stays tilted until the hint has gone, since levelling it sooner could stop the
  // pour; a tap leaves nothing to undo.
  if (hands == Hands::Device) player.game.tilt({});
  player.pause();
}

template <Hands hands>
void shakeAndFeed(RoomPlayer& player) {
  RoomPlayer(player.game).followFinger();  // the cap, with no interlude: the shake hint takes every touch
  shake(player, hands);
  player.followFinger();
}

void wipeChin(RoomPlayer& player) {
  player.buy(kTissueBox);
  player.followFinger();
}

}  // namespace

void feeding::shake(RoomPlayer& player, Hands hands) {
  player.await("the shake hint", [&] { return player.game.shows(kShakeHint); });
  if (hands == Hands::Touch) return player.tap(player.game.placeOf(kBottle));
  // Each value gets a step of its own, so the game meets both jolts, and the closing zero leaves
  // the device at rest.
  for (const float jolt : {2.0f, -2.0f, 0.0f}) {
    player.game.tilt({.y = jolt});
    player.game.step();
  }
  player.pause();
}

void playFeeding(RoomPlayer player, int tasks) {
  player.play(tasks, {spoonPowder, pourWater<Hands::Device>, shakeAndFeed<Hands::Device>, wipeChin});
}

void playFeedingByTouch(RoomPlayer player, int tasks) {
  player.play(tasks, {spoonPowder, pourWater<Hands::Touch>, shakeAndFeed<Hands::Touch>, wipeChin});
}
