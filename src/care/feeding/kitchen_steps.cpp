// Making the milk: bottle, powder, water, cap and shake.

#include "care/feeding/feed_scene.h"
#include "care/feeding/shake_hint.h"
#include "engine/engine.h"

using namespace engine;

namespace {

using Room = KWA_BabyFeedScene;

// The last frame of the spoon's emptying animation; the first is whatever picture the spoon has at
// that moment.
constexpr const char* kEmptySpoon = "ws_tool_sz.png";
constexpr const char* kFallingPowder = "pe_powder.plist";
// One heap for each spoonful, indexed by spoonCount_, so the length of this list also settles how
// many spoonfuls are asked for.
constexpr std::array kPowderHeaps{"ws_tool_npf_1.png", "ws_tool_npf_2.png", "ws_tool_npf_3.png"};
constexpr std::array kStream{"ws_tool_rs_1.png", "ws_tool_rs_2.png"};
constexpr const char* kWater = "ws_tool_water.png";
constexpr const char* kMilk = "ws_tool_milk_2.png";

// In the kitchen's picture.
constexpr Vec2 kBottleOnCounter = pixels(320, 260);
constexpr Vec2 kCapOnCounter = pixels(544, 240);

// In the bottle's.
constexpr Vec2 kOpening = pixels(104, 314);
// Lies 30 pixels above kOpening (344 against 314), so the spoon tips its powder from over the
// neck.
constexpr Vec2 kSpoonOverOpening = pixels(104, 344);
constexpr Vec2 kBesideOpening = pixels(184, 314);

constexpr float kPourAngle = -120;

}  // namespace

// The bottle.

void KWA_BabyFeedScene::promptForBottle() {
  pointOut(*bottle_, {0.5f, 0.2f}, kitchen_->toWorld(kBottleOnCounter));
}

// The stand and the three tool pieces change over in one call, so the bottle is seen either on the
// tray or in hand, not twice.
void KWA_BabyFeedScene::showBottleInHand(bool inHand) {
  bottleStand_->setVisible(!inHand);
  for (Node* piece : std::array<Node*, 3>{bottle_, bottleBack_, cap_})
    piece->setOpacity(inHand ? kOpaque : 0);
}

void KWA_BabyFeedScene::moveNaiPing() {
  const Vec2 target = onTray(*kitchen_, kBottleOnCounter);
  // Half the bottle's width is the reach both across and up, so there is as much room for error in
  // height as to the side.
  const float reach = bottle_->width() / 2;
  if (!isNear(bottle_, target, {reach, reach})) return;

  takeOver(bottle_);
  bottle_->place({.at = target, .z = 0});
  // The cap's home is a point of the counter put into the bottle's coordinates, so it can only be
  // worked out once the bottle stands in its place. Converted sooner, it would be off by the
  // distance the bottle still had to go.
  cap_->setHome(kitchen_->convert(kCapOnCounter, *bottle_));
  cap_->run(sequence(moveTo(0.3f, cap_->home()), call(this, &Room::naiPingGaiMoveToSideCallback)));
}

// The powder.

void KWA_BabyFeedScene::naiPingGaiMoveToSideCallback() {
  powderCan_->setColor(kWhite);
  powderCan_->add(taskSparkle(), {.at = spoon_->center(), .z = 11});
  spoon_->setColor(kWhite);
  spoon_->run(pulse());
  offerSpoon();
}

// Runs once for each spoonful: first when the cap has moved aside, then from afterSpoonIsHome
// until the heaps run out.
void KWA_BabyFeedScene::offerSpoon() {
  spoon_->showTrayPicture();
  spoon_->setTouchEnabled(true);
  pointOut(*powderCan_, {0.5f, 1}, bottleTop());
}

void KWA_BabyFeedScene::moveNaiFen() {
  if (!isNear(spoon_, onTray(*bottle_, kOpening))) return;
  takeOver(spoon_);
  spoon_->run(sequence(moveTo(0.3f, onTray(*bottle_, kSpoonOverOpening)),
                       call(this, &Room::naiFenShaoMoveToTargetCallback)));
}

// The spoon empties while the powder falls, but the heap grows and the count goes up only when the
// spoon's animation ends.
void KWA_BabyFeedScene::naiFenShaoMoveToTargetCallback() {
  spoon_->run(
      sequence(animate(0.2f, {spoon_->picture(), kEmptySpoon}), call(this, &Room::naiFenActionEndCallback)));
  bottle_->add(ParticleSystem::burst(kFallingPowder),
               {.at = spoon_->convert(pixels(36, 63), *bottle_), .scale = sizeScale, .z = -1});
}

void KWA_BabyFeedScene::naiFenActionEndCallback() {
  // The first spoonful makes the sprite and later ones only change its picture. It is anchored at
  // the middle of its bottom edge, so a taller heap grows upward from the bottle's floor.
  if (!powder_) {
    powder_ =
        bottle_->add(Sprite::create(), {.at = bottle_->size().at(0.5f, 0), .anchor = {0.5f, 0}, .z = -1});
  }
  // The old count picks the picture and then goes up: the first spoonful takes index 0 and leaves
  // 1. A fourth would make `at` throw.
  powder_->setPicture(kPowderHeaps.at(spoonCount_++));
  returnAfterUse(spoon_);
}

void KWA_BabyFeedScene::afterSpoonIsHome() {
  removeIconPicture();
  // At a count of 1 or 2 the spoon is offered again; at 3 the can and the spoon are hidden and the
  // step ends.
  if (spoonCount_ < kPowderHeaps.size()) return offerSpoon();
  spoon_->setVisible(false);
  powderCan_->setVisible(false);
  afterMovetooTarget(spoon_);
}

// The water.

void KWA_BabyFeedScene::offerWater() {
  setToolStatus(waterCup_);
  pointOut(*waterCup_, waterCup_->anchor(), bottleTop());
}

// The cup only has to be high enough, wherever it is across the window.
void KWA_BabyFeedScene::moveShuiBei() {
  const Vec2 lip = onTray(*waterCup_, waterCup_->size().at(0.038f, 0.88f));
  if (lip.y < onTray(*bottle_, bottle_->center()).y) return;

  takeOver(waterCup_);
  // The spot is 80 pixels to the right of the opening (184 against 104), raised by two fifths of
  // the cup's height.
  const Vec2 place = onTray(*bottle_, kBesideOpening + waterCup_->size().at(0, 0.4f));
  waterCup_->run(sequence(moveTo(0.4f, place), call(this, &Room::shuiBeiMoveToTargetCallback)));
}

void KWA_BabyFeedScene::shuiBeiMoveToTargetCallback() {
  // A sprite that can tip takes over from the tool, with its picture and position. Both are read
  // from the tool, so the tool is removed last.
  pourCup_ = tray_->add(YRPourOutAccelerateSprite::spriteWithFileName(waterCup_->setup().picture),
                        {.at = waterCup_->position(), .z = 4});
  pourCup_->setPourOutAngleRange(0, kPourAngle, 0);
  pourCup_->setDelegate(this);
  pourCup_->startAccelerateTipAction();
  waterCup_->removeFromParent();
}

void KWA_BabyFeedScene::startPourOut(YRPourOutAccelerateSprite* cup) {
  cup->setSpritePourOutMode(PourOutModeEnum::Pouring);
  cup->stopAccelerateTipAction();
  startPourAnimation();
}

void KWA_BabyFeedScene::startPourAnimation() {
  Sprite* stream =
      bottle_->add(Sprite::create(kStream[0]),
                   {.at = pourCup_->convert(pixels(8, 334), *bottle_), .anchor = {0.86f, 0.96f}, .z = -1});
  // The callback comes ahead of removeSelf, so the water is in the bottle before the stream goes.
  stream->run(sequence(delay(0.4f), repeat(2, animate(0.2f, {kStream[0], kStream[1]})),
                       call(this, &Room::waterActionEndCallback), removeSelf()));
}

void KWA_BabyFeedScene::waterActionEndCallback() {
  // Lies at -2, behind the powder at -1, so that the heap stays in view.
  water_ = bottle_->add(Sprite::create(kWater), {.at = bottle_->center(), .z = -2});
  const Vec2 away = tray_->fromWorld(toolLayer_->fromWorld(kSizeDevice.at(1.1f, 0.5f)));
  pourCup_->run(
      sequence(rotateTo(0.2f, 0), moveTo(0.2f, away), call(this, &Room::shuiBeiMoveOutSceneCallback)));
}

void KWA_BabyFeedScene::shuiBeiMoveOutSceneCallback() {
  pourCup_->removeFromParent();
  removeIconPicture();
  afterMovetooTarget(waterCup_);
}

// The cap and the shake.

void KWA_BabyFeedScene::offerCap() {
  cap_->setTouchEnabled(true);
  cap_->run(pulse());
  pointOut(*cap_, {0.5f, 0.05f}, bottleTop());
}

void KWA_BabyFeedScene::moveNaiPingGai() {
  // The target is in the bottle's coordinates, as the cap's own position is.
  const Vec2 target = bottle_->size().at(kCapPlace);
  if (!isNear(cap_, target, cap_->size() * 0.5f)) return;
  takeOver(cap_);
  cap_->setPosition(target);
  cap_->run(sequence(delay(0.2f), call(this, &Room::naiPingGaiOkCallback)));
}

// The handle lies unseen over the bottle, and is worked by a shake or by a tap.
void KWA_BabyFeedScene::naiPingGaiOkCallback() {
  auto* handle = bottle_->add(YRShakeAccelerateSprite::spriteWithFileName(bottle_->setup().picture),
                              {.at = bottle_->center(), .opacity = 0, .z = 2});
  handle->setDelegate(this);
  handle->setTouchEnabled(true);
  frontLayer_->add(make<ShakeHint>(*handle, bottle_->convert(bottle_->center(), *frontLayer_)), {.z = 260});
}

void KWA_BabyFeedScene::startOrResumeShakeOutFlour(YRShakeAccelerateSprite* handle) {
  handle->removeFromParent();
  // Takes away the shake hint, which would otherwise go on keeping touches from the room.
  frontLayer_->removeAllChildren();
  // Both sprites come from earlier steps, so the shake must follow the powder and the water. The
  // milk replaces the two of them.
  water_->removeFromParent();
  powder_->removeFromParent();
  milk_ = bottle_->add(Sprite::create(kMilk), {.at = bottle_->center(), .z = -1});
  bottle_->run(
      sequence(moveTo(0.2f, tray_->size().at(0.45f, 0.1f)), call(this, &Room::fixedMilkMovetoDeskCallBack)));
}
