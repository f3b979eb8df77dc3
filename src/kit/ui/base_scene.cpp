/*
 * Gives screens their common behaviour: the back key brings up the exit question, building a
 * screen purges unused textures, and the gift button logs two events and pushes the mini-game hub.
 */
#include "kit/ui/base_scene.h"

#include "engine/engine.h"
#include "kit/app/layout.h"
#include "kit/app/routes.h"
#include "kit/bridge/facades.h"

using namespace engine;

void PZKeyPadScence::backKeyPressed() { showExitConfirmDlgJNI(); }

PZBaseScene::PZBaseScene() { assetPack().purgeUnusedTextures(); }

MenuItem* PZBaseScene::addMiniGameButton(Node& layer) {
  auto* gift = MenuItem::create("ui_gift.png", "ui_gift_1.png", {this, &PZBaseScene::showMiniGames});
  layer.add(Menu::create({gift}),
            {.at = kSizeDevice.at(1, 1) - gift->center() - Vec2{0, 130 * sizeScale}, .z = 10});
  // Starts at a tenth of its size, and the first step of the pulse makes it pop up to 1.2.
  gift->setScale(0.1f);
  gift->run(attentionPulse());
  audio().stopAllEffects();
  return gift;
}

void PZBaseScene::showMiniGames() {
  RQAD::logFlurryEvent("MiniGamesFromGame");
  RQAD::logFlurryTimedEvent("MiniGames");
  director().pushScene(routes::miniGameHub(false));
}

ActionPtr PZBaseScene::attentionPulse() {
  // Returns to full size before the pause, so the button rests at its normal scale.
  return forever(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1.0f), scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1.0f),
                          delay(2.0f)));
}
