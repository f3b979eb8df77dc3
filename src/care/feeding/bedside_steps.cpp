// Giving the milk, and wiping up after it.

#include "care/feeding/feed_scene.h"
#include "engine/engine.h"

using namespace engine;

namespace {

using Room = KWA_BabyFeedScene;

constexpr const char* kMilkGauge = "ws_tool_hn_3.png";
constexpr const char* kStain = "ws_tool_nz_1.png";

constexpr float kBottleScaleOnTray = 0.4f;
/// A percentage of the gauge, which each sip lowers by one.
constexpr float kFullMilkLevel = 50;
// From 50 down to 0 in steps of one makes 50 sips, so a feed lasts about 3 s.
constexpr float kSipSeconds = 0.06f;

}  // namespace

// The slide to the bedroom.

void KWA_BabyFeedScene::fixedMilkMovetoDeskCallBack() {
  // Comes first, because the feeding bottle's home is worked out from the bottle as it is shown on
  // the tray.
  bottle_->setScale(kBottleScaleOnTray);
  // The feeding bottle's own anchor is used as the fraction of the bottle's size, so that the teat
  // tips of both pictures meet. The feeding bottle lies there unseen until it is grabbed.
  feedingBottle_->setHome(onTray(*bottle_, bottle_->size().at(feedingBottle_->anchor())));
  feedingBottle_->setPosition(feedingBottle_->home());
  feedingBottle_->setTouchEnabled(true);
  // The gauge hangs behind the feeding bottle and starts transparent like it;
  // showFeedingBottleInHand changes both together.
  milkGauge_ = feedingBottle_->add(
      ProgressBar::create(kMilkGauge),
      {.at = feedingBottle_->size().at(0.5f, 0), .anchor = {0.5f, 0}, .opacity = 0, .z = -1});
  milkGauge_->setPercentage(kFullMilkLevel);

  kitchen_->run(moveTo(0.3f, {-kSizeDevice.width * kitchen_->scaleX(), 0}));
  bedroom_->run(sequence(moveTo(0.3f, {0, bedroom_->y()}), call(this, &Room::babyBedMovetoTargetallBack)));
}

void KWA_BabyFeedScene::babyBedMovetoTargetallBack() {
  // A quick hand may have taken it during the slide.
  if (bottle_->isVisible()) bottle_->run(pulse(0.7f, 0.5f));
  // The tool's position is the tip of its teat. This offset moves the start of the prompt to the
  // middle of the bottle.
  const Vec2 teatToMiddle = feedingBottle_->boundingBox().center() - feedingBottle_->position();
  HomeShowPrompt(tray_->toWorld(feedingBottle_->home() + teatToMiddle), mouth());
}

// Feeding.

Vec2 KWA_BabyFeedScene::mouth() const { return baby_->face()->toWorld(pixels(126, 35)); }

// Exactly one of the two bottles is seen: the plain one on the tray or the feeding one in the
// hand. The pulse is stopped and its scale undone, so the bottle is not left half swollen.
void KWA_BabyFeedScene::showFeedingBottleInHand(bool inHand) {
  bottle_->stopActions();
  bottle_->setScale(kBottleScaleOnTray);
  bottle_->setVisible(!inHand);
  feedingBottle_->setOpacity(inHand ? kOpaque : 0);
  milkGauge_->setOpacity(feedingBottle_->opacity());
}

void KWA_BabyFeedScene::moveFixedMilk() {
  const Vec2 target = tray_->fromWorld(mouth());
  // During the slide the mouth is still moving, so a feed begun then would fix the bottle at a
  // place the baby soon leaves.
  const bool isSliding = bedroom_->hasActions();
  if (isSliding || !isNear(feedingBottle_, target)) return;

  takeOver(feedingBottle_);
  // Because of its anchor this lays the teat's tip right on the mouth.
  feedingBottle_->setPosition(target);
  baby_->playEatAnimation();
  schedule(&Room::milkDeduceSchedule, kSipSeconds);
}

void KWA_BabyFeedScene::milkDeduceSchedule() {
  milkGauge_->setPercentage(milkGauge_->percentage() - 1);
  if (milkGauge_->percentage() > 0) return;

  // Stops the timer before the feed is wound up, so that the ending runs only once.
  unschedule(&Room::milkDeduceSchedule);
  const Sprite* face = baby_->face();
  stain_ =
      baby_->add(Sprite::create(kStain),
                 {.at = face->convert(face->size().at(0.5f, 0.2f), *baby_), .anchor = {0.5f, 1}, .z = 5});
  baby_->updateWomanAnimation();
  returnAfterUse(feedingBottle_);
}

void KWA_BabyFeedScene::afterFeedingBottleIsHome() {
  showFeedingBottleInHand(false);
  // Runs after each return, whether the baby drank or not. Milk left in the gauge means the bottle
  // was merely put back, and the step stays open.
  if (milkGauge_->percentage() > 0) return;
  milk_->removeFromParent();
  removeIconPicture();
  afterMovetooTarget(feedingBottle_);
}

void KWA_BabyFeedScene::offerTissueForStain() {
  // Comes after the feed, since the stain does not exist until the last sip has made it.
  offerTissue({.sprite = stain_, .reach = kReach, .gone = {this, &Room::naiZiFadeOutCallBack}});
}

void KWA_BabyFeedScene::naiZiFadeOutCallBack() {
  stain_->removeFromParent();
  baby_->playSmileAnimation(false);
}
