/*
 * Supplies players as closures that take one turn per call: they look up the live nodes afresh,
 * forecast from positions and speeds, and answer with touch, tilt and frame steps. The helpers in
 * the unnamed namespace do the forecasting and leave the game untouched. The bird and paddle
 * players keep state between turns, so each game needs a fresh one.
 */
#include "tests/minigames/arcade_players.h"

#include <algorithm>

#include "minigames/bird_fly/element.h"
#include "minigames/break_out/break_out_scene.h"
#include "minigames/fishing/fishing_scene.h"
#include "minigames/fishing/sea_life.h"
#include "minigames/jump/game_element.h"

using namespace engine;

namespace {

constexpr float kW = kMiniGameSizeDevice.width;

/// The shorter way, which may lead out at one side and in at the other.
float sidewaysTo(const Node& from, const Node& to) { return std::remainder(to.x() - from.x(), kW); }

// Finds the later moment at which the jumper's top is level with the treat. A negative
// discriminant means that the jump peaks lower. With speed 5 and a rise of 50 it is 25 - 25 = 0,
// so 20 frames remain, enough for 120 units sideways.
bool canReach(const Jumper& jumper, const Node& treat) {
  constexpr float kGravity = 0.25f;
  constexpr float kSafeSideways = 6;
  const float speed = jumper.speed().y;
  const float rise = treat.y() - jumper.y() - jumper.height() / 2;
  const float discriminant = speed * speed - 2 * kGravity * rise;
  if (discriminant < 0) return false;
  const float framesUntilPassed = (speed + std::sqrt(discriminant)) / kGravity;
  return std::abs(sidewaysTo(jumper, treat)) - jumper.width() / 2 < kSafeSideways * framesUntilPassed;
}

// The first match in the order of findAll wins; distances are not compared. A balloon is met 30
// above its own height but not below 80: one at 40 gives 80, one at 100 gives 130.
float heightToFlyAt(const drive::Game& game, const Bird& bird) {
  constexpr float kUnderTheClouds = 130;
  for (const BirdFlyElement* element : game.findAll<BirdFlyElement>()) {
    if (element->x() < bird.x() - bird.width() / 2) continue;
    if (element->pictureName().ends_with("xin.png")) return element->y();
    if (element->pictureName().ends_with("qiqiu1.png") && element->y() < 260) {
      return std::max(element->y() + 30, 80.0f);
    }
  }
  return kUnderTheClouds;
}

/// Whether a cast now would meet something that moves at `speed` within `frames`.
bool wouldHook(const FishingTackle& tackle, const Node& prey, float speed, int frames) {
  const Vec2 line = tackle.hook().position() - tackle.pivot();
  const Vec2 perFrame = line * (Picture("MiniGames/Fishing/xian.png").size().height / line.length());
  for (int frame = 0; frame < frames; ++frame) {
    const Vec2 hook = tackle.hook().boundingBox().center() + perFrame * frame;
    if (hook.x < 0 || hook.x > kW) break;
    // Instead of moving the prey, this moves the hook back by the prey's travel. At speed 2 in
    // frame 10, a hook at x 120 is tested at x 100 against the box as it stands now.
    if (prey.boundingBox().contains(hook - Vec2{speed * frame, 0})) return true;
  }
  return false;
}

// Lost and rising balls count as a million frames away, so a falling one is preferred. From y 260
// to a paddle at 60 with speed -5 takes -200 / -5 = 40 frames, which is over 30 and leaves time
// for a pick-up.
float placeForPaddle(const drive::Game& game, const MiniGameBreakOutScene& scene) {
  const auto framesToPaddle = [&](const Ball* ball) {
    return ball->isLost() || ball->speed().y > 0 ? 1e6f : (scene.paddle().y() - ball->y()) / ball->speed().y;
  };
  const Ball* next = std::ranges::min(scene.balls(), {}, framesToPaddle);
  for (const PropElement* prop : game.findAll<PropElement>()) {
    if (framesToPaddle(next) > 30 && prop->y() > 0 && prop->y() < 100) return prop->x();
  }
  return next->isLost() ? kW / 2 : next->x();
}

}  // namespace

MiniGamePlayer jumpPlayer(int enough) {
  return [=](drive::Game& game) {
    if (game.find<MiniGame>()->score() >= enough) return game.tilt({});
    const Jumper& jumper = *game.find<Jumper>();
    const Node* best = nullptr;
    for (const GameElement* element : game.findAll<GameElement>()) {
      const bool isTreat = element->size() == GameElement::treatSize();
      if (isTreat && canReach(jumper, *element) && (!best || element->y() > best->y())) best = element;
    }
    game.tilt({.x = best ? sidewaysTo(jumper, *best) / 40 : 0});
    game.step(2);
  };
}

MiniGamePlayer birdPlayer() {
  return [holding = false](drive::Game& game) mutable {
    const Bird& bird = *game.find<Bird>();
    // Looking three frames ahead allows for momentum: at y 120 with speed 4 the bird counts as at
    // 132, so for a target of 130 the finger already lifts.
    const bool wanted = bird.y() + 3 * bird.speed().y < heightToFlyAt(game, bird);
    if (wanted && !holding) game.down({160, 60});
    if (!wanted && holding) game.up({160, 60});
    holding = wanted;
    game.step(5);
  };
}

MiniGamePlayer fishingPlayer() {
  return [](drive::Game& game) {
    const FishingTackle& tackle = *game.find<FishingTackle>();
    const auto fishInLine = [&](const FishTag* fish) { return wouldHook(tackle, *fish, fish->speed(), 50); };
    const auto shellInLine = [&](const ShellTag* shell) { return wouldHook(tackle, *shell, 0, 100); };
    if (std::ranges::any_of(game.findAll<FishTag>(), fishInLine) ||
        std::ranges::any_of(game.findAll<ShellTag>(), shellInLine)) {
      game.tap({160, 100});
    }
    game.step(5);
  };
}

MiniGamePlayer breakOutPlayer(int seconds) {
  return [turnsLeft = seconds * MiniGame::kFramesPerSecond / 6](drive::Game& game) mutable {
    constexpr Vec2 kGrip{160, 40};
    if (--turnsLeft < 0) return game.drag(kGrip, {0, kGrip.y}, 1);
    const auto& scene = *game.find<MiniGameBreakOutScene>();
    if (scene.rocket() && !scene.rocket()->isFlying()) game.tap({160, 250});
    // The limit keeps the dragging finger between x 100 and 220, well inside the screen.
    const float way = std::clamp(placeForPaddle(game, scene) - scene.paddle().x(), -60.0f, 60.0f);
    game.drag(kGrip, kGrip + Vec2{way, 0}, 4);
  };
}
