/*
 * Runs the painting screen. It takes over the delegate's nodes, keeps the chosen tool with its
 * settings, and makes the canvas a brush from them. The pen and stamp buttons open menus whose
 * callbacks copy the choice back into the scene and the bar, and closing a menu ends in loadBursh,
 * the one place that sets a brush. While popLayer_ is set, the tool buttons do nothing and the
 * back key does not leave the screen. Leaving gives the picture and a copy of the painting to the
 * delegate, then pops the scene.
 */
#include "doodle/scene/draw_scene.h"

#include <algorithm>

#include "doodle/menus/pens_menu.h"
#include "doodle/menus/stamps_menu.h"
#include "doodle/widgets/pop_layers.h"
#include "engine/engine.h"
#include "kit/bridge/facades.h"

using namespace engine;

namespace QuilloDraw {
namespace {

constexpr std::array kSheets{"DrawResources/ui/common.plist", "DrawResources/ui/draw.plist",
                             "DrawResources/stamp/stamp.plist"};

constexpr float kTopBarHeight = 57;
// The eraser has no width setting. This is a little above 2.5, the widest that the pens menu gives
// a pen.
constexpr float kEraserWidth = 3;

Brush* makePen(const PenSettings& pens) {
  const auto [outside, inside] = catalogue().penColors(pens.type, pens.current().colorIndex);
  switch (pens.type) {
    case PenType::Normal: return make<NormalPen>(outside);
    case PenType::Light: return make<LightPen>(outside, outside, kWhite);
    case PenType::DoubleColor: return make<DoubleColorPen>(outside, inside);
    case PenType::Chalk: return make<ChalkPen>(outside);
    // Listed without a default, so that a compiler can warn when a new pen type is not handled.
    // Such a pen would paint as the random-colour one.
    case PenType::RandomColor: break;
  }
  return make<RandomColorPen>();
}

Brush* scaled(Brush* brush, float scale) {
  brush->setScale(scale);
  return brush;
}

}  // namespace

Scene* DrawScene::scene(DrawSceneDelegate* delegate) {
  Scene* scene = Scene::create();
  scene->add(create(delegate));
  return scene;
}

DrawScene* DrawScene::create(DrawSceneDelegate* delegate) {
  // The constructor does the loading, so the indicator has to be up before it runs.
  RQLoadingIndicator::showLoadingIndicator();
  auto* layer = make<DrawScene>(delegate);
  RQLoadingIndicator::hideLoadingIndicator();
  return layer;
}

DrawScene::DrawScene(DrawSceneDelegate* delegate) : delegate_(delegate) {
  listenToBackKey(true);
  // The order matters. The sheets come first so that their frames are there for the bar, the
  // canvas is pinned to the place that loadBackground settles, and the brush needs a canvas to go
  // to.
  for (const char* sheet : kSheets) assetPack().addSheet(sheet);
  loadTopBar();
  loadBackground();
  loadCanvas();
  loadBursh();
}

DrawScene::~DrawScene() {
  for (const char* sheet : kSheets) assetPack().removeSheet(sheet);
  // The base class, which holds the child nodes, is destroyed only after this body, so their
  // textures may still be in use here.
  purgeTexturesSoon();
}

Size DrawScene::paintedArea() const { return {width(), height() - kTopBarHeight}; }

void DrawScene::loadTopBar() {
  // The bar begins where the painted area ends: in a window 568 high that is at 511. Its z keeps
  // it over the canvas at 2 and the picture at 1.
  topBar_ = add(DrawTopBar::create({width(), kTopBarHeight}), {.at = paintedArea().at(0, 1), .z = 3});
  loadTopbarPenButton();
  loadTopbarStampButton();

  constexpr auto kTap = ControlEvent::TouchUpInside;
  topBar_->getBackButton()->on(kTap, {this, &DrawScene::backButtonPressedCallback});
  topBar_->getPenButton()->on(kTap, {this, &DrawScene::penButtonPressedCallback});
  topBar_->getStampButton()->on(kTap, {this, &DrawScene::stampButtonPressedCallback});
  topBar_->getEraserButton()->on(kTap, {this, &DrawScene::eraserButtonPressedCallback});
}

// The picture goes back to where it stood on the window, and the painting with it. Sunk by more than the
// bar, the top of the canvas would come back above the window; raised, its bottom would come back below.
void DrawScene::loadBackground() {
  background_ = delegate_ ? delegate_->backgroundNode(this) : nullptr;
  if (!background_) return;
  const Node* stage = background_->parent();
  // Read before the node leaves its parent, which is needed to turn the position into the window's
  // coordinates.
  const Vec2 stood = stage ? stage->toWorld(background_->position()) : background_->position();
  const float middle = paintedArea().center().y;
  // background_ is a Ref and keeps the node alive between its old parent and this layer.
  background_->removeFromParent();
  // In a window 568 high the middle is 255.5. A picture that stood at 284 moves there, one at 400
  // sinks only to 343, and one at 200 stays.
  add(background_, {.at = {stood.x, std::clamp(middle, stood.y - kTopBarHeight, stood.y)}, .z = 1});
}

// loadCanvas pins the earlier painting here and saveCanvas measures the new copy from here, so the
// background must not move in between.
Vec2 DrawScene::picturePlace() const {
  return background_ ? background_->position() : paintedArea().center();
}

void DrawScene::loadCanvas() {
  const Size area = paintedArea();
  canvas_ = DrawPenCanvas::create(static_cast<int>(area.width), static_cast<int>(area.height));
  add(canvas_, {.at = area.center(), .z = 2});

  Node* earlier = delegate_ ? delegate_->coverDoodleNode(this) : nullptr;
  if (earlier) earlier->removeFromParent();
  canvas_->setStartNode(earlier, picturePlace());
}

void DrawScene::loadTopbarPenButton() {
  topBar_->setSelectedButtonType(tool_);
  topBar_->setPenTypeSelectedIndex(pens_.type);
  topBar_->setPenColorSelectedIndex(pens_.current().colorIndex);
  topBar_->reloadPenButton();
}

void DrawScene::loadTopbarStampButton() {
  topBar_->setStampSelectedIndex(stampIndex_);
  topBar_->reloadStampButton();
}

void DrawScene::loadBursh() {
  if (tool_ == Tool::Stamp) {
    canvas_->setBrush(make<Stamp>(catalogue().getStampFiles()[stampIndex_]));
  } else if (tool_ == Tool::Eraser) {
    canvas_->setBrush(scaled(make<Eraser>(), kEraserWidth));
  } else {
    canvas_->setBrush(scaled(makePen(pens_), pens_.current().width));
  }
}

Node* DrawScene::saveCanvas() {
  // Asks for a copy as large as the whole layer, bar included, and not just as the canvas.
  return canvas_->copyPainting(static_cast<int>(width()), static_cast<int>(height()), picturePlace());
}

// Changes only the choice and its mark in the bar. The canvas keeps its old brush until loadBursh
// runs.
void DrawScene::selectTool(Tool tool) {
  tool_ = tool;
  topBar_->setSelectedButtonType(tool);
}

void DrawScene::openMenu(BoardMenu* menu) {
  popLayer_ = HXDropDownPopLayer::create(size());
  popLayer_->setSubNode(menu);
  popLayer_->setWillHideTarget({this, &DrawScene::hidePopLayerCallback});
  add(popLayer_, {.z = 9999})->show(true);
}

// A menu that is already sliding away still hears the back key, and then asks to be closed again.
void DrawScene::closeMenu() {
  // On a repeated request popLayer_ is already null, and only the brush is made again.
  if (popLayer_) popLayer_->hide(true, true);
  loadBursh();
}

// An open menu hears the key next, and closes.
void DrawScene::backKeyPressed() {
  if (!popLayer_) backButtonPressedCallback();
}

void DrawScene::backButtonPressedCallback() {
  // The painting is copied before the pop, which may destroy this layer and its canvas. Without a
  // delegate it is dropped.
  if (delegate_) delegate_->didDoodleFinish(background_, saveCanvas());
  director().popScene();
}

// A second finger may have been resting on a tool's button while the first opened a menu.
void DrawScene::penButtonPressedCallback() {
  if (popLayer_) return;
  selectTool(Tool::Pen);
  auto* menu = DrawPensMenu::create();
  // The callbacks carry the menu, so that the scene can read its settings as they stand at that
  // moment.
  menu->setCloseSelector({this, &DrawScene::pensMenuClosedCallback, menu});
  menu->setPenStyleChangedSelector({this, &DrawScene::pensMenuPenStypeChangedCallback, menu});
  menu->setDataControl(pens_);
  openMenu(menu);
}

void DrawScene::stampButtonPressedCallback() {
  if (popLayer_) return;
  selectTool(Tool::Stamp);
  auto* menu = DrawStampsMenu::create();
  menu->setCloseSelector({this, &DrawScene::stampsMenuClosedCallback});
  menu->setStampChangedSelector({this, &DrawScene::stampsMenuPenStypeChangedCallback, menu});
  menu->setSelectedIndex(stampIndex_);
  openMenu(menu);
}

void DrawScene::eraserButtonPressedCallback() {
  if (popLayer_) return;
  selectTool(Tool::Eraser);
  // No menu follows whose closing would make the brush, so it is made at once.
  loadBursh();
}

void DrawScene::pensMenuPenStypeChangedCallback(DrawPensMenu* menu) {
  pens_ = menu->getDataControl();
  loadTopbarPenButton();
}

void DrawScene::pensMenuClosedCallback(DrawPensMenu* menu) {
  // Pen and colour were reported already, but a new width was not and would be lost without this.
  // It comes before closeMenu, which makes the brush from pens_.
  pens_ = menu->getDataControl();
  closeMenu();
}

void DrawScene::stampsMenuPenStypeChangedCallback(DrawStampsMenu* menu) {
  stampIndex_ = menu->getSelectedIndex();
  loadTopbarStampButton();
}

// Nothing is left to copy, since a new stamp was stored before the menu asked to be closed.
void DrawScene::stampsMenuClosedCallback() { closeMenu(); }

}  // namespace QuilloDraw
