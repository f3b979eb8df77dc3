/*
 * Sets up the hall for one visit and runs its buttons. The constructor makes the layers, reads the
 * level and chooses the room and the baby's look, then builds the house, the coin bar, the baby
 * and the buttons around that choice. Once she has hopped to the middle, the rest of the scene
 * comes to life through callbacks. While on stage, it listens for changes of coins and for bonuses
 * taken, and updates the label and the bonus button.
 */
#include "hub/hall/hall_scene.h"

#include "engine/engine.h"
#include "hub/bonus/bonus_button.h"
#include "hub/bonus/bonus_layer.h"
#include "hub/dress_up/dress_up_scene.h"
#include "hub/rules.h"
#include "hub/title/start_scene.h"
#include "kit/app/notification_names.h"
#include "kit/app/progress.h"
#include "kit/app/routes.h"
#include "kit/app/shared_service.h"
#include "kit/app/sounds.h"
#include "kit/bridge/facades.h"
#include "kit/ui/utilities.h"

using namespace engine;

namespace {

constexpr float kW = kSizeDevice.width;
constexpr float kH = kSizeDevice.height;
constexpr int kLookCount = 4;

}  // namespace

Scene* LX_HallScene::scene() {
  Scene* scene = Scene::create();
  make<LX_HallScene>(*scene);
  return scene;
}

LX_HallScene::LX_HallScene(Scene& scene) {
  RQAD::logFlurryEvent("LX_HallScene");
  scene.add(this);
  Node& background = *scene.add(Layer::create());
  Node& topLeft = *scene.add(PZUtilities::scaleLayerToLeftTop(Layer::create()), {.z = 11});
  Node& topRight = *scene.add(PZUtilities::scaleLayerToRightTop(Layer::create()), {.z = 11});
  Node& bottom = *scene.add(PZUtilities::scaleLayerToMiddleBottom(Layer::create()), {.z = 10});
  dialogLayer_ = scene.add(PZUtilities::scaleLayerToMiddleBottom(Layer::create()), {.z = 20});

  // This order matters: the choice of room depends on the level, and the house and the baby are
  // built from the room, level and look that are set here.
  progress::ensureLevel();
  level_ = progress::level();
  chooseVisit();

  uiInitSceneBG(background, bottom);
  uiTopCoinBarInit(topLeft, topRight);
  initPeople(bottom);
  peopleEnterScene();
  addBonusButton(bottom);
  addWardrobeButton(bottom);
  addMoreAppsButton(bottom);
}

// Observing begins here and ends in onExit, so coins may change unnoticed while the scene is off
// stage. That is why the label is also refreshed at once.
void LX_HallScene::onEnter() {
  notifications().observe(kCoinsChanged, {this, &LX_HallScene::updateMyCoinsLabel});
  notifications().observe(kBonusTaken, {this, &LX_HallScene::bonusButtonRefresh});
  updateMyCoinsLabel();
}

void LX_HallScene::onExit() {
  notifications().stopObserving(kCoinsChanged, this);
  notifications().stopObserving(kBonusTaken, this);
}

void LX_HallScene::chooseVisit() {
  GameSharedService& shared = *GameSharedService::getGameInstance();
  // Rooms above the level are locked, so the level bounds the draw.
  room_ = roll(level_) + 1;
  // A room left by upLevelSuccess overrides the draw and is cleared in the same step, so it counts
  // for one visit: after reaching level 3 the next hall opens on room 3, and the one after it
  // draws again.
  if (shared.levelUpRoom != 0) room_ = std::exchange(shared.levelUpRoom, 0);
  seedRandom48(now());
  // Shared so that the dressing room can show the same baby.
  shared.babyLook = look_ = roll(kLookCount) + 1;
}

void LX_HallScene::upLevelSuccess() {
  // Stored before the new hall is built, since its constructor reads it.
  GameSharedService::getGameInstance()->levelUpRoom = progress::level();
  director().replaceScene(scene());
}

void LX_HallScene::addBonusButton(Node& layer) {
  bonus_ =
      YRBonusMenuItem::create(PZUtilities::getBonusPath("b1.png"), PZUtilities::getBonusPath("b2.png"),
                              PZUtilities::getBonusPath("b3.png"), {this, &LX_HallScene::showBonusLayer});
  // Placed at its own centre, the button fits into the layer's bottom left corner.
  addButton(layer, bonus_, {.at = bonus_->center(), .z = 100});
}

void LX_HallScene::addWardrobeButton(Node& layer) {
  wardrobe_ =
      MenuItem::create("ui_gys_1.png", "ui_gys_2.png", {this, &LX_HallScene::clothesItemMenuCallback});
  addButton(layer, wardrobe_, {.at = {kW - wardrobe_->width() / 2, 0.35f * kH}, .scale = 0.3f, .z = 100});
  // Hidden until the baby has arrived; the animation below already runs.
  wardrobe_->setVisible(false);
  const auto bounce = [] { return sequence(scaleTo(0.3f, 1.0f), scaleTo(0.2f, 0.5f), scaleTo(0.2f, 1.0f)); };
  // One round lasts 0.7 + 1.0 + 0.2 + 0.7 + 2.0 = 4.6 s.
  wardrobe_->run(forever(sequence(bounce(), delay(1.0f), scaleTo(0.2f, 0.4f), bounce(), delay(2.0f))));
}

void LX_HallScene::addMoreAppsButton(Node& layer) {
  auto* button = MenuItem::create("ui_btnn_1.png", "ui_btnn_2.png", {this, &LX_StartScene::toMore});
  addButton(layer, button, {.at = {kW - button->width() / 2, button->height() / 2}, .z = 10});
  button->run(attentionPulse());
}

void LX_HallScene::showBonusLayer() {
  audio().playEffect(sounds::kSubButton);
  director().runningScene()->add(YR_BonusLayer::create(), {.z = 50});
}

// Answers a taken bonus: at the limit the button disappears, below it the button stays but is
// disabled. The notification is sent in both cases, with a wait that depends on the number taken.
void LX_HallScene::bonusButtonRefresh() {
  if (!bonus_) return;
  const int taken = progress::bonusesTaken();
  if (taken >= progress::kBonusLimit) {
    bonus_->removeFromParent();
  } else {
    bonus_->setEnabled(false);
  }
  PZUtilities::sendLifeFullNotification(rules::bonusWait(taken));
}

void LX_HallScene::clothesItemMenuCallback() { director().replaceScene(LX_DressUp::scene(), kSceneFade); }
