/*
 * Puts the title together from layers pinned to the window's corners, with one helper for each
 * button. Start replaces the scene with a fade, while the mini-games are pushed on top, so the
 * title is still there to come back to. The music switch works on a flag shared through
 * GameSharedService, and its pictures are chosen from that flag, so they also match when the title
 * is built again.
 */
#include "hub/title/start_scene.h"

#include "engine/engine.h"
#include "hub/hall/hall_scene.h"
#include "kit/app/routes.h"
#include "kit/app/shared_service.h"
#include "kit/app/sounds.h"
#include "kit/bridge/facades.h"
#include "kit/ui/background_layer.h"
#include "kit/ui/promotion.h"
#include "kit/ui/utilities.h"

using namespace engine;

namespace {

constexpr float kW = kSizeDevice.width;
constexpr float kH = kSizeDevice.height;

constexpr const char* kBackground = "ui_bg_kj.jpg";
constexpr const char* kBabies = "ui_bgrw.png";
constexpr const char* kLogo = "ui_yw.png";

// Handing out a reference lets toMusic change the shared flag itself and not a copy.
bool& musicOn() { return GameSharedService::getGameInstance()->musicOn; }

}  // namespace

Scene* LX_StartScene::scene() {
  Scene* scene = Scene::create();
  make<LX_StartScene>(*scene);
  return scene;
}

LX_StartScene::LX_StartScene(Scene& scene) {
  // This layer holds no pictures of its own, but the button callbacks are bound to it, so it has
  // to be part of the scene.
  scene.add(this);
  scene.add(PZBgLayer::layerWithFile(kBackground));
  Node& picture = *scene.add(PZUtilities::scaleLayerToLeftbottom(Layer::create()), {.z = 2});
  Node& start = *scene.add(PZUtilities::scaleLayerToRightbottom(Layer::create()), {.z = 2});
  Node& bottomLeft = *scene.add(PZUtilities::scaleLayerToLeftbottom(Layer::create()), {.z = 3});
  Node& topLeft = *scene.add(PZUtilities::scaleLayerToLeftTop(Layer::create()), {.z = 3});
  Node& topRight = *scene.add(PZUtilities::scaleLayerToRightTop(Layer::create()), {.z = 3});

  picture.add(Sprite::create(kBabies), {.at = {kW / 2, 0}, .anchor = {0.5f, 0}});
  addTitle(topLeft);
  addStartButton(start);
  addMusicSwitch(topRight);
  addMiniGamesButton(bottomLeft);
  addMoreAppsButton(topLeft);
  addPromotionButton(bottomLeft);
}

void LX_StartScene::addTitle(Node& layer) {
  auto* logo = Sprite::create(kLogo);
  // The logo starts transparent and at a hundredth of its size; fading and growing run side by
  // side and end together after one second.
  layer.add(logo, {.at = {kW / 2, kH - 0.6f * logo->height()}, .scale = 0.01f, .opacity = 0});
  logo->run(spawn(fadeIn(1.0f), scaleTo(1.0f, 1.0f)));
}

void LX_StartScene::addStartButton(Node& layer) {
  auto* button = MenuItem::create("ui_start_1.png", "ui_start_2.png", {this, &LX_StartScene::toStart});
  // The button starts out of sight: 1.2 * 320 puts its centre at 384, beyond the frame's right
  // edge at 320. After 0.3 seconds it slides to 160, the middle, and arrives 0.8 seconds after the
  // start.
  addButton(layer, button, {.at = kSizeDevice.at(1.2f, 0.36f), .z = 2});
  button->run(sequence(delay(0.3f), moveTo(0.5f, kSizeDevice.at(0.5f, 0.36f))));
}

void LX_StartScene::addMusicSwitch(Node& layer) {
  musicSwitch_ = MenuItem::create({}, {}, {this, &LX_StartScene::toMusic});
  // The switch is created without pictures, so they must be set before the next line takes its
  // place from its size. For a switch 40 points wide, the centre lies 24 points in from the edge,
  // which leaves a margin of 4.
  showMusicState();
  addButton(layer, musicSwitch_, {.at = kSizeDevice.at(1, 1) - musicSwitch_->size().at(0.6f, 0.6f), .z = 3});
}

void LX_StartScene::addMiniGamesButton(Node& layer) {
  auto* button = MenuItem::create("pt_play4.png", "pt_play5.png", {this, &LX_StartScene::toMini});
  // Using the button's own centre as its place puts it flush into the bottom left corner, whatever
  // the size of its picture.
  addButton(layer, button, {.at = button->center(), .z = 3});
}

void LX_StartScene::addMoreAppsButton(Node& layer) {
  auto* button = MenuItem::create("ui_btnn_1.png", "ui_btnn_2.png", {this, &LX_StartScene::toMore});
  addButton(layer, button, {.at = {button->width() / 2, kH - button->height() / 2}});
  button->run(attentionPulse());
}

void LX_StartScene::addPromotionButton(Node& layer) {
  ControlButton* button = createPromotionButton({this, &LX_StartScene::openVomboClick});
  layer.add(button, {.at = {kW - button->width() / 2, button->height() / 2}, .z = 1});
}

void LX_StartScene::showMusicState() {
  if (musicOn()) {
    musicSwitch_->setPictures("ui_music_1.png", "ui_music_2.png");
  } else {
    musicSwitch_->setPictures("ui_music_3.png", "ui_music_4.png");
  }
}

void LX_StartScene::toStart() {
  audio().playEffect(sounds::kSubButton);
  director().replaceScene(LX_HallScene::scene(), kSceneFade);
}

void LX_StartScene::toMini() {
  audio().playEffect(sounds::kSubButton);
  director().pushScene(routes::miniGameHub(false));
  RQAD::logFlurryEvent("MiniGamesFromStart");
  RQAD::logFlurryTimedEvent("MiniGames");
}

void LX_StartScene::toMusic() {
  audio().playEffect(sounds::kSubButton);
  // The flag is turned over first, because both the music below and showMusicState go by its new
  // value. Stopping does not pause, so switching on plays the music anew.
  musicOn() = !musicOn();
  if (musicOn()) {
    audio().playMusic(sounds::kGameMusic);
  } else {
    audio().stopMusic();
  }
  showMusicState();
}

void LX_StartScene::toMore() {
  audio().playEffect(sounds::kSubButton);
  RQSpread::showMoreApp();
}

void LX_StartScene::openVomboClick() { RQSpread::openVomboUrl(); }
