/*
 * Makes the pieces that the mini-game screens are built from: pictures, buttons and numbers out of
 * the shared folder, and the layers and bars that hold them. The functions for shared pictures
 * take bare file names and add the folder themselves, so callers must not.
 */
#include "minigames/frame/widgets.h"

using namespace engine;

MiniGameImageLabelSprite* MiniGameImageLabelSprite::create(const std::string& prefix, int number,
                                                           Alignment alignment) {
  MiniGameImageLabelSprite* label = node();
  label->mapDigits(prefix);
  label->setAlignment(alignment);
  label->showNumber(number);
  return label;
}

void MiniGameImageLabelSprite::showNumber(int number) {
  if (const std::string text = std::to_string(number); text != getText()) setText(text);
}

namespace minigames {
namespace {

constexpr auto common = MiniGameUtil::getUICommonPath;

}  // namespace

Sprite* commonSprite(const std::string& name) { return Sprite::create(common(name)); }

MenuItem* commonButton(const std::string& normal, const std::string& pressed, Callback onTap) {
  return MenuItem::create(common(normal), common(pressed), std::move(onTap));
}

MiniGameImageLabelSprite* commonNumber(const std::string& prefix, int number,
                                       MiniGameImageLabelSpriteTextAlignment alignment) {
  // The folder goes before the prefix, so with "time_" the digit 7 is
  // MiniGames/UICommon/time_7.png.
  return MiniGameImageLabelSprite::create(common(prefix), number, alignment);
}

Scene* sceneOn(const std::string& background) {
  return containerOf(MiniGameBgLayer::layerWithFile(common(background)));
}

Scene* containerOf(Node* layer) {
  Scene* scene = Scene::create();
  scene->add(layer);
  return scene;
}

Node& addTopLayer(Node& parent, int z) {
  return *parent.add(MiniGameUtil::scaleLayerToMiddleTop(Layer::create(), kMiniGameSizeDevice), {.z = z});
}

Sprite& addBar(Node& topLayer, const std::string& name, float depth) {
  Sprite* bar = commonSprite(name);
  // A picture 640 wide in a frame 320 wide is scaled to 0.5, in x alone. One without a width would
  // divide by zero, and keeps its scale.
  if (bar->width() > 0) bar->setScaleX(kMiniGameSizeDevice.width / bar->width());
  // The bar is placed by its centre: with depth 10 and height 60, that is 40 below the frame's top
  // edge.
  return *topLayer.add(bar, {.at = kMiniGameSizeDevice.at(0.5f, 1) - Vec2{0, depth + bar->height() / 2}});
}

MenuItem* addBarButton(Node& bar, MenuItem* button, float y) {
  // In the bar's own unstretched units: on a bar 640 wide, a button 100 wide stands at 590.
  return addButton(bar, button, {.at = {bar.width() - button->width() / 2, y}});
}

MINIGAMEUI::MiniGamePopLayer* addVeil(Node& parent) {
  auto* veil = MINIGAMEUI::MiniGamePopLayer::create();
  veil->setIsSelfDismiss(false);
  MiniGameUtil::scaleLayerToLeftbottom(veil, kMiniGameSizeDevice);
  return parent.add(veil);
}

}  // namespace minigames
