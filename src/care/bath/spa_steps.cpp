// What the bath's five tools do.

#include <algorithm>

#include "care/bath/spa_scene.h"
#include "engine/engine.h"

using namespace engine;

namespace {

using Room = KWE_BabySpaScene;

// This and the soap's scale repeat the ones given in `initTool`, so change them together.
constexpr float kTrayScale = 0.8f;
constexpr float kSoapTrayScale = 0.5f;
/// A washing tool hurries back.
constexpr float kWashedHomeSeconds = 0.1f;
constexpr float kShowerSoundSeconds = 5;

ActionPtr squeeze() { return repeat(3, animate(0.3f, {"qx_tool_xfg_1.png", "qx_tool_xfg_2.png"})); }

ActionPtr scrub() {
  // One round takes 0.5 seconds and ends 20 pixels left of and 20 below its start, so the two take
  // 1 second and end 40 off each way. The move home is absolute and absorbs that.
  return repeat(2, sequence(moveBy(0.1f, pixels(-30, -20)), delay(0.1f), moveBy(0.1f, pixels(40, 20)),
                            delay(0.1f), moveBy(0.1f, pixels(-30, -20))));
}

/// To the chest, and to and fro about `x`; then the same over the tummy.
ActionPtr powder(Vec2 chest, float x) {
  const auto pat = [x](float y) {
    return repeat(
        2, sequence(moveTo(0.3f, Vec2{x, y} - pixels(40, 0)), moveTo(0.3f, Vec2{x, y} + pixels(40, 0))));
  };
  // Lasts 0.3 + 1.2 + 0.3 + 1.2 = 3 seconds; the second patting is 80 scaled units lower.
  return sequence(moveTo(0.3f, chest), pat(chest.y), moveTo(0.3f, chest), pat(chest.y - 80 * sizeScale));
}

}  // namespace

/// Makes a tool look as it does on the tray.
void KWE_BabySpaScene::putAway(Tool* tool) {
  tool->showTrayPicture();
  tool->place({.scale = tool == soap_ ? kSoapTrayScale : kTrayScale, .rotation = 0});
}

void KWE_BabySpaScene::returnToTray(Tool* tool) {
  putAway(tool);
  tool->run(goHome(tool));
}

/// Takes the tool out of the hand, and gives its move onto the spot.
ActionPtr KWE_BabySpaScene::startWashing(Tool* tool, DirtSpot& spot) {
  // The dirt is still visible, but with this off no tool can hit it again.
  spot.dirt->setShow(false);
  // Marks the spot for `finishWashing`, which fades only marked ones.
  spot.dirt->setHaveChild(true);
  changePrompt(spot.arrow);
  // This ends the drag without calling `dropped`, so `finishWashing` has to put the tool away.
  tool->setTouchEnabled(false);
  const Vec2 place = spot.dirt->parent()->convert(spot.dirt->position(), *tool->parent());
  return spawn(moveTo(0.3f, place), rotateTo(0.3f, -50));
}

void KWE_BabySpaScene::finishWashing(Tool* tool, std::span<DirtSpot> spots) {
  putAway(tool);
  // `aftermuyuLuMoveTarget` waits for this same time before it lets the soap be taken again.
  tool->run(moveTo(kWashedHomeSeconds, tool->home()));
  removeIconPicture();
  for (const DirtSpot& spot : spots) {
    if (!spot.dirt->getHaveChild()) continue;
    // Cleared so that a later wash does not fade this spot again.
    spot.dirt->setHaveChild(false);
    spot.dirt->run(fadeOut(0.3f));
  }
}

// The shampoo.

void KWE_BabySpaScene::grabShampoo() {
  const Node& dirt = *faceSpot_.dirt;
  // The bottle can be picked up after its task; by then the dirt has faded, and no arrow is shown.
  if (dirt.opacity() > 0) showPrompt(faceSpot_.arrow, *baby_->head(), dirt.position(), kLargeArrow);
}

void KWE_BabySpaScene::moveShampooSp() {
  const KWA_Element& dirt = *faceSpot_.dirt;
  if (!dirt.getShow() || !dirt.covers(toolLayer_->toWorld(shampoo_->position()))) return;
  shampoo_->run(
      sequence(startWashing(shampoo_, faceSpot_), squeeze(), call(this, &Room::afterShampooSpMoveTarget)));
  // The foam starts to grow while the bottle is still moving onto the spot.
  foam_.lather(*baby_, dirt, faceSpot_.lather);
}

void KWE_BabySpaScene::dropShampoo() {
  changePrompt(faceSpot_.arrow);
  returnToTray(shampoo_);
}

void KWE_BabySpaScene::afterShampooSpMoveTarget() {
  finishWashing(shampoo_, {&faceSpot_, 1});
  shampoo_->setTouchEnabled(true);
  baby_->playSmile(false);
  // Points out the soap's targets. The hair's dirt can be hit only once, so these arrows are put
  // up once.
  for (DirtSpot& spot : bodySpots_)
    showPrompt(spot.arrow, *baby_->torso(), spot.dirt->position(), kSmallArrow);
  afterMovetooTarget(shampoo_);
}

// The soap.

void KWE_BabySpaScene::grabSoap() {
  soapDish_->stopActions();
  soapDish_->setScale(1);
}

void KWE_BabySpaScene::moveMuyuLu() {
  // The soap's box is brought into the torso's space, where the boxes of the dirt are.
  const Rect soap = Rect::around(toolLayer_->convert(soap_->position(), *baby_->torso()), soap_->size());
  for (DirtSpot& spot : bodySpots_) {
    if (!spot.dirt->getShow() || !soap.intersects(spot.dirt->boundingBox())) continue;
    // The move takes 0.3 seconds, then the scrub runs as an action of its own for 1 second while
    // this sequence waits 1.3. The soap goes home after 1.6 seconds in all.
    soap_->run(sequence(startWashing(soap_, spot), call(this, &Room::afterMoveMuyuLu, &spot), delay(1.3f),
                        call(this, &Room::aftermuyuLuMoveTarget)));
    // One stroke washes one spot, even if the soap touches two.
    return;
  }
}

void KWE_BabySpaScene::afterMoveMuyuLu(DirtSpot* spot) {
  soap_->run(scrub());
  foam_.lather(*baby_, *spot->dirt, spot->lather);
}

void KWE_BabySpaScene::aftermuyuLuMoveTarget() {
  finishWashing(soap_, bodySpots_);
  // Touch comes back only when the soap is home, so that a new drag does not compete with the
  // move.
  soap_->run(sequence(delay(kWashedHomeSeconds), call(this, &Room::removeSp)));
  // After the first and second spots another is still shown; only the third gets past this.
  if (std::ranges::any_of(bodySpots_, [](const DirtSpot& each) { return each.dirt->getShow(); })) return;
  afterMovetooTarget(soap_);
  baby_->playSmile(false);
}

// The shower.

void KWE_BabySpaScene::grabShower() {
  // The exchange lets only the first grab close her eyes.
  if (std::exchange(eyesOpen_, false)) baby_->playBiYan();
  // Gives the sound for the start of the drag; the schedule repeats it every 5 seconds.
  soundLinYuSchedule();
  schedule(&Room::soundLinYuSchedule, kShowerSoundSeconds);
  waterEffect();
  // These drops go because `dropShower` lays a new set.
  drops_.dropsDisAppear();
}

void KWE_BabySpaScene::soundLinYuSchedule() { showerSound_ = audio().playEffect("shower.mp3"); }

void KWE_BabySpaScene::waterEffect() {
  shower_->add(ParticleSystem::burst("water.plist"),
               {.at = shower_->size().at(12.0f / 486, 662.0f / 724), .z = -1});
}

void KWE_BabySpaScene::moveSpawer() {
  // Keeps the shower at least a tenth of the width from the left edge: on a width of 640, x stops
  // at 64.
  shower_->setX(std::max(shower_->x(), 0.1f * kSizeDevice.width));
  // The water lands a tenth of the picture left of and below the anchor, and that point rinses.
  const Vec2 spray = shower_->position() - shower_->size().at(0.1f, 0.1f);
  foam_.rinse(toolLayer_->convert(spray, *baby_), {this, &Room::afterFoamRinsed});
}

void KWE_BabySpaScene::afterFoamRinsed() {
  // Called for each element rinsed, but counts only when no foam is left.
  if (foam_.isRinsed()) afterMovetooTarget(shower_);
}

void KWE_BabySpaScene::dropShower() {
  unschedule(&Room::soundLinYuSchedule);
  audio().stopEffect(showerSound_);
  // Takes away the water that `waterEffect` added as a child.
  shower_->removeAllChildren();
  returnToTray(shower_);
  // Every drop of the shower wets her, whether or not foam is left.
  drops_.dropsAppears(*baby_);
}

// The towel.

void KWE_BabySpaScene::moveWipe() {
  drops_.wipeDrops(toolLayer_->convert(towel_->position(), *baby_), {this, &Room::afterDropWiped});
}

void KWE_BabySpaScene::afterDropWiped() {
  // Comes after each drop's fade: with seven of eight gone, the last still holds the task back.
  // `isDone` keeps a later wipe from reporting it twice.
  if (!drops_.areDry() || isDone(towel_)) return;
  afterMovetooTarget(towel_);
  baby_->updateLookAnimation();
}

// The powder puff.

void KWE_BabySpaScene::grabPuff() {
  showChestPrompt(puffArrow_);
  shuangshenEffect();
}

void KWE_BabySpaScene::shuangshenEffect() {
  const std::vector<Picture> frames{"qx_tool_pw_2.png", "qx_tool_pw_3.png"};
  // A child of the puff, so it follows the drag; `dropPuff` removes it, so each grab must be
  // paired with one call of that.
  powderCloud_ = puff_->add(Sprite::create(frames.front()), {.at = puff_->size().at(0.3f, 0.45f), .z = -1});
  powderCloud_->run(forever(animate(0.2f, frames)));
}

void KWE_BabySpaScene::movePowder() {
  const Node& torso = *baby_->torso();
  const Rect puff = Rect::from(toolLayer_->convert(puff_->position(), torso), puff_->size());
  // The arrow is the target, so once it is gone this grab has nothing more to hit.
  if (!puffArrow_ || !puff.intersects(puffArrow_->boundingBox())) return;
  // Must be worked out before `changePrompt`, which empties `puffArrow_`. It is the point one
  // arrow height below the arrow's position.
  const Vec2 chest = torso.convert(puffArrow_->position() - puffArrow_->size().at(0, 1), *toolLayer_);
  changePrompt(puffArrow_);
  baby_->playSmile(true);
  puff_->setTouchEnabled(false);
  puff_->run(sequence(powder(chest, puff_->x()), call(this, &Room::afterPufferMoveToTarget)));
}

void KWE_BabySpaScene::dropPuff() {
  changePrompt(puffArrow_);
  baby_->stopLaughing();
  std::exchange(powderCloud_, nullptr)->removeFromParent();
  returnToTray(puff_);
}

void KWE_BabySpaScene::afterPufferMoveToTarget() {
  // Switching the touch off ended the drag without `dropped`, so the puff is put back from here.
  dropPuff();
  puff_->setTouchEnabled(true);
  baby_->updateLookAnimation();
  removeIconPicture();
  afterMovetooTarget(puff_);
}
