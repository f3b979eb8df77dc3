/*
 * Builds a page for one room number, which picks the card, the title and later the scene to open.
 * The layer attaches itself and its corner layers to the scene in its constructor. From there Back
 * replaces the page with a newly built hall, and Go waits a moment before asking routes for the
 * care room.
 */
#include "hub/hall/room_introduction.h"

#include "engine/engine.h"
#include "hub/hall/arrow_buttons.h"
#include "hub/hall/hall_scene.h"
#include "kit/app/routes.h"
#include "kit/app/sounds.h"
#include "kit/bridge/facades.h"
#include "kit/ui/background_layer.h"
#include "kit/ui/utilities.h"

using namespace engine;

namespace {

constexpr float kW = kSizeDevice.width;
constexpr float kH = kSizeDevice.height;

constexpr const char* kBackground = "ui_tsjm_bg.jpg";
constexpr const char* kStrip = "ui_tsjm_top.png";

Sprite* roomCard(int room) { return Sprite::create(format("ui_wzbg_%d.png", room)); }
Sprite* roomTitle(int room) { return Sprite::create(format("ui_tsjm_%d.png", room)); }

}  // namespace

Scene* LX_SelectLevelTipLayer::scene(int room) {
  Scene* scene = Scene::create();
  make<LX_SelectLevelTipLayer>(*scene, room);
  return scene;
}

LX_SelectLevelTipLayer::LX_SelectLevelTipLayer(Scene& scene, int room) : room_(room) {
  scene.add(PZBgLayer::layerWithFile(kBackground));
  // This layer is itself fitted to the top middle and carries the strip and the title. The buttons
  // sit in corner layers of their own but share the strip's middle height, y.
  scene.add(PZUtilities::scaleLayerToMiddleTop(this), {.z = 1});
  Node& topLeft = *scene.add(PZUtilities::scaleLayerToLeftTop(Layer::create()), {.z = 2});
  Node& topRight = *scene.add(PZUtilities::scaleLayerToRightTop(Layer::create()), {.z = 2});
  Node& bottom = *scene.add(PZUtilities::scaleLayerToMiddleBottom(Layer::create()), {.z = 2});

  bottom.add(roomCard(room), {.at = kSizeDevice.center()});
  Node* strip = add(Sprite::create(kStrip), {.at = {kW / 2, kH}, .anchor = {0.5f, 1}, .z = 1});
  strip->setScaleX(windowSize().width / strip->width());
  const float y = kH - strip->height() / 2;
  add(roomTitle(room), {.at = {kW / 2, y}, .z = 2});

  start_ = createGoButton({this, &LX_SelectLevelTipLayer::clickStart});
  addButton(topRight, start_, {.at = {kW - start_->width() / 2, y}});
  MenuItem* back = createBackButton({this, &LX_SelectLevelTipLayer::goBack});
  addButton(topLeft, back, {.at = {back->width() / 2, y}});

  scheduleOnce(&LX_SelectLevelTipLayer::loadCB, 0.3f);
}

void LX_SelectLevelTipLayer::loadCB() { RQSpread::loadChartBoost(); }

void LX_SelectLevelTipLayer::goBack() {
  audio().playEffect(sounds::kSubButton);
  // Back may be tapped during the 0.6 seconds after Go. Without this the pending goStart could
  // still fire and put the care room in place of the hall.
  unschedule(&LX_SelectLevelTipLayer::goStart);
  director().replaceScene(LX_HallScene::scene());
}

void LX_SelectLevelTipLayer::clickStart() {
  audio().playEffect(sounds::kSubButton);
  // One tap is enough: a disabled button cannot ask for a second start while the first is pending.
  start_->setEnabled(false);
  scheduleOnce(&LX_SelectLevelTipLayer::goStart, 0.6f);
}

void LX_SelectLevelTipLayer::goStart() {
  // If routes has no scene for the number, the page stays up and Back still works.
  if (Scene* room = routes::careRoom(room_)) director().replaceScene(room);
}
