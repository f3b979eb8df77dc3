/*
 * Builds the screen that shows the finished picture and runs its share, draw, done and promotion
 * buttons. The picture hangs under display_ in pictureLayer_, while the bedroom behind it is a
 * child of the scene. For painting, this object acts as the draw scene's delegate: it lends out
 * picture and doodle, and takes them back in didDoodleFinish. Sharing writes the bedroom and
 * pictureLayer_ to a file and opens the native share sheet, with the share button disabled until a
 * notification enables it again.
 */
#include "hub/display/display_scene.h"

#include "engine/app/application.h"
#include "engine/engine.h"
#include "engine/services/files.h"
#include "engine/services/store.h"
#include "hub/hall/hall_scene.h"
#include "hub/title/start_scene.h"
#include "kit/app/notification_names.h"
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
/// From the window's edges to the middle of a corner button.
constexpr float kInset = 80 * sizeScale;

constexpr const char* kBedroom = "ui_bg_6.jpg";
constexpr const char* kStar = "ui_gy.png";

constexpr int kBackgroundZ = -1;
constexpr int kDoodleZ = 100;

}  // namespace

Scene* KWO_DisplayScene::scene(Node* picture, RenderTexture* renderTexture, Node* dressed) {
  Scene* scene = Scene::create();
  // The constructor joins the scene and makes display_, so the picture's nodes can be added only
  // after it has run.
  Node& display = *make<KWO_DisplayScene>(*scene)->display_;
  if (picture) display.add(picture, {.z = 1});
  // Where the GL check fails, the texture is left out and the rest of the picture still shows.
  if (renderTexture && PZUtilities::isGlVersionCorrect()) {
    display.add(renderTexture, {.at = kSizeDevice.center(), .z = 5});
  }
  if (dressed) display.add(dressed, {.z = 5});
  return scene;
}

KWO_DisplayScene::KWO_DisplayScene(Scene& scene) {
  RQSpread::loadChartBoost();
  scene.add(this);
  background_ = scene.add(PZBgLayer::layerWithFile(kBedroom), {.z = kBackgroundZ});
  pictureLayer_ = scene.add(PZUtilities::scaleLayerToRightbottom(Layer::create()));
  // The buttons get layers of their own because a screenshot takes in the whole of pictureLayer_.
  Node& done = *scene.add(PZUtilities::scaleLayerToRightbottom(Layer::create()), {.z = 3});
  Node& promotion = *scene.add(PZUtilities::scaleLayerToLeftTop(Layer::create()), {.z = 3});
  Node& buttons = *scene.add(PZUtilities::scaleLayerToLeftTop(Layer::create()), {.z = 4});
  starsLayer_ = scene.add(PZUtilities::scaleLayerToLeftTop(Layer::create()), {.z = 11});

  display_ = pictureLayer_->add(Node::create(), {.at = kSizeDevice.center(), .anchor = {0.5f, 0.5f}, .z = 1});
  // With the device's size, a middle anchor and a place at the centre, display_ has the same
  // coordinates as its layer, so nodes laid out for the full screen keep their places in it.
  display_->setSize(kSizeDevice);
  // Empty until something has been painted, so that coverDoodleNode has a node to lend the first
  // time too.
  doodle_ = pictureLayer_->add(Node::create(), {.z = kDoodleZ});

  PZUtilities::addAdvert(&buttons);
  addShareButton(buttons);
  addDoneButton(done);
  addDrawButton(buttons);
  promotion.add(createPromotionButton({this, &KWO_DisplayScene::openVomboClick}),
                {.at = {kW - kInset, kH - 240 * sizeScale}, .z = 1});
  scheduleOnce(&KWO_DisplayScene::throwConfetti, 1);
}

void KWO_DisplayScene::addShareButton(Node& layer) {
  share_ =
      MenuItem::create("ui_share_1.png", "ui_share_2.png", {this, &KWO_DisplayScene::facebookClickCallBack});
  addButton(layer, share_, {.at = {kW - kInset, kH - kInset}});
  // This notification is what undoes the disabling in facebookClickCallBack.
  notifications().observe(kShareButtonEnable, {this, &KWO_DisplayScene::enableShareButton});
}

void KWO_DisplayScene::addDrawButton(Node& layer) {
  Sprite* ring = layer.add(Sprite::create("ui_draw_button_bg.png"), {.at = {kInset, kH - kInset}});
  // The ring is a sprite apart from the button, so it can turn, once in four seconds, while the
  // button stands still.
  ring->run(forever(rotateBy(4, 360)));
  auto* button = MenuItem::create("ui_draw_button1.png", "ui_draw_button2.png",
                                  {this, &KWO_DisplayScene::clickDrawButton});
  addButton(layer, button, {.at = ring->position()});
}

void KWO_DisplayScene::addDoneButton(Node& layer) {
  done_ = MenuItem::create("ui_done_1.png", "ui_done_2.png", {this, &KWO_DisplayScene::doneMenuCallBack});
  // Half its height up, the button rests with its foot on the bottom edge.
  addButton(layer, done_, {.at = {kW / 2, done_->height() / 2}});
}

void KWO_DisplayScene::throwConfetti() {
  // It lies over the picture at 1 and under the doodle at 100. Being in pictureLayer_, it also
  // appears in a screenshot taken meanwhile.
  pictureLayer_->add(ParticleSystem::burst("pop.plist"), {.at = kSizeDevice.at(0.5f, 0.4f), .z = 10});
}

void KWO_DisplayScene::openVomboClick() { RQSpread::openVomboUrl(); }

void KWO_DisplayScene::doneMenuCallBack() {
  // Disabled first, so that a second tap can't start another scene change.
  done_->setEnabled(false);
  audio().playEffect(sounds::kMainButton);
  // This comes before the hall is built, because the hall's constructor already reads and writes
  // the shared service.
  GameSharedService::getGameInstance()->resetPart();
  director().replaceScene(LX_HallScene::scene());
}

// Sharing.

void KWO_DisplayScene::facebookClickCallBack() {
  audio().playEffect(sounds::kSubButton);
  // When saving fails, the button stays enabled and the player can try again.
  if (!PZUtilities::saveScreenToFile(layersOfScreenshot())) return;
  share_->setEnabled(false);  // until the game is back from the share sheet
  RQSharers::showNativeShareUI("", RQSpread::getAlbumPath() + PZUtilities::kScreenshotName);
}

void KWO_DisplayScene::enableShareButton() { share_->setEnabled(true); }

// Painting.

void KWO_DisplayScene::clickDrawButton() {
  audio().playEffect(sounds::kMainButton);
  // Pushed, not replaced: this scene has to stay alive underneath to serve as the delegate and to
  // get the pictures back.
  director().pushScene(QuilloDraw::DrawScene::scene(this));
  RQSpread::saveDrawEvent();
}

// Moves the bedroom into display_, far behind the picture, so that the draw scene receives both as
// one node. didDoodleFinish reverses this.
Node* KWO_DisplayScene::backgroundNode(Layer*) {
  display_->add(background_, {.z = -500});
  return display_;
}

void KWO_DisplayScene::didDoodleFinish(Node* background, Node* doodle) {
  if (!background) return;
  // The bedroom goes back to being a child of the scene, where screenshots expect it as a layer of
  // its own.
  parent()->add(background_, {.z = kBackgroundZ});
  // display_ is now the node that came back, so the next painting starts from the painted picture.
  display_ = pictureLayer_->add(background, {.at = kSizeDevice.center(), .z = 0});
  if (doodle) doodle_ = pictureLayer_->add(doodle, {.at = display_->position(), .z = kDoodleZ});
}

// What no button leads to.

void KWO_DisplayScene::emailClickCallBack() {
  audio().playEffect(sounds::kSubButton);
  if (PZUtilities::saveScreenToFile(layersOfScreenshot())) PZUtilities::mail();
}

// A stored number of 3 gives "3.png".
std::string KWO_DisplayScene::getPicturePath() { return format("%d.png", store().getInt("picture")); }

void KWO_DisplayScene::screenshotsClickCallBack() {
  const std::string path = files().writableFolder() + getPicturePath();
  if (PZUtilities::saveScreenAs(path, layersOfScreenshot())) PZUtilities::save();
}

void KWO_DisplayScene::replayClickCallBack() {
  audio().playEffect(sounds::kSubButton);
  GameSharedService::getGameInstance()->resetAll();
  director().replaceScene(LX_StartScene::scene(), kSceneFade);
}

void KWO_DisplayScene::addToScreen() { RQSpread::addToScreen(); }

void KWO_DisplayScene::showStarAnimation() {
  for (int star = 0; star < 5; ++star) addStar();
}

void KWO_DisplayScene::addStar() {
  const Vec2 place{randomFraction() * kW, randomFraction() * kH};
  // Growing and fading get separate times, and a spawn lasts as long as its longer half: 0.3 s of
  // growing with 0.8 s of fading in takes 0.8 s.
  const std::array seconds{randomFraction(), randomFraction(), randomFraction(), randomFraction()};
  Node* star = starsLayer_->add(Sprite::create(kStar), {.at = place, .scale = 0, .opacity = 0});
  star->run(sequence(spawn(scaleTo(seconds[0], 1), fadeIn(seconds[1])), delay(0.1f),
                     spawn(scaleTo(seconds[2], 0), fadeOut(seconds[3])),
                     call(this, &KWO_DisplayScene::removeStarCallFunc, star)));
}

// Each star that ends starts the next one, which keeps the number that showStarAnimation began
// with.
void KWO_DisplayScene::removeStarCallFunc(Node* star) {
  star->removeFromParent();
  addStar();
}

void KWO_DisplayScene::fbSharePictureDidFinish() {
  RQSharers::hideActivity();
  showMessageBox("Share pictures via Facebook Success!", "Success!");
}

void KWO_DisplayScene::fbSharePictureDidFailed() {
  RQSharers::hideActivity();
  showMessageBox("Share pictures via Facebook Failed!", "Failed!");
}

void KWO_DisplayScene::fbLoginDidFailed(const std::string&) {
  showMessageBox("Login Failed!", "Notification");
}
