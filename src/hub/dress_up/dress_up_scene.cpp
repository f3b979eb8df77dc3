/*
 * Runs the dressing room: a column of category buttons, the baby on her bed, and a pop-up grid
 * whose cells this class supplies. A category button records its category and opens the grid; a
 * tap on a cell then either puts the item on her or, if the cell is locked, offers the category
 * for sale. One sprite is remembered per category, so a new item replaces the last of its kind.
 * Cancel starts over with a fresh scene, and Next hands the whole baby layer to the display scene.
 */
#include "hub/dress_up/dress_up_scene.h"

#include "engine/engine.h"
#include "hub/baby/baby.h"
#include "hub/display/display_scene.h"
#include "hub/top_tool_bar.h"
#include "kit/app/progress.h"
#include "kit/app/shared_service.h"
#include "kit/app/sounds.h"
#include "kit/ui/background_layer.h"
#include "kit/ui/menus.h"
#include "kit/ui/utilities.h"

using namespace engine;

namespace {

constexpr float kW = kSizeDevice.width;
constexpr float kH = kSizeDevice.height;

constexpr const char* kBedroom = "ui_bg_6.jpg";
constexpr const char* kBed = "ui_bed_2.png";
constexpr const char* kTopStrip = "ui_ad.png";
constexpr const char* kCell = "ui_xzk_1.png";
constexpr const char* kPressedCell = "ui_xzk_2.png";

/// She lies lower on the bed than at bedtime, which leaves room for a hat.
constexpr Vec2 kBabyOnBed{-20, -100 * sizeScale};
constexpr int kCategoryPrice = 50;

}  // namespace

Scene* LX_DressUp::scene() {
  Scene* scene = Scene::create();
  make<LX_DressUp>(*scene);
  return scene;
}

LX_DressUp::LX_DressUp(Scene& scene) {
  scene.add(PZBgLayer::layerWithFile(kBedroom));
  scene.add(this);
  Node& strip = *scene.add(PZUtilities::scaleLayerToLeftTop(Layer::create()), {.z = 4});
  // Bed and baby have this layer to themselves, because it leaves for the display scene as a whole
  // and must not take buttons along.
  babyLayer_ = scene.add(PZUtilities::scaleLayerToMiddleBottom(Layer::create()), {.z = 2});
  Node& menus = *scene.add(PZUtilities::scaleLayerToMiddleBottom(Layer::create()), {.z = 3});
  Node& next = *scene.add(PZUtilities::scaleLayerToRightTop(Layer::create()), {.z = 3});

  initMenuItem(menus);
  addNextAndCancel(next, strip);
  initBody();
  addGift(menus);
  addToolBar(scene);
  listenToTouches(TouchMode::Watch);
}

void LX_DressUp::initMenuItem(Node& layer) {
  Menu* menu = layer.add(Menu::create(), {.at = kSizeDevice.at(0.1f, 0.38f)});
  // By reference, since the address is kept in the callback, in category_ and as the key of worn_.
  // It has to be that of the element in kWardrobe, which lives as long as the program.
  for (const ClothingCategory& category : kWardrobe) {
    menu->add(MenuItem::create(category.button(), category.pressedButton(),
                               {this, &LX_DressUp::shscrollViewmenuCallBack, &category}));
  }
  menu->alignInColumn(5);
}

void LX_DressUp::addNextAndCancel(Node& nextLayer, Node& stripLayer) {
  Sprite* strip = stripLayer.add(Sprite::create(kTopStrip), {.at = {0, kH}, .anchor = {0, 1}});
  // Stretches the strip across the design width: a picture half as wide as kW gets a scale of 2.
  strip->setScaleX(kW / strip->width());

  auto* next =
      MenuItem::create("ui_next_1.png", "ui_next_2.png", {this, &LX_DressUp::menuCallBack, Command::Next});
  // Taking off half the button's size puts its top right corner on the given point.
  addButton(nextLayer, next, {.at = Vec2{kW, kH - 130 * sizeScale} - next->center()});

  cancel_ = MenuItem::create("ui_cancel_1.png", "ui_cancel_2.png",
                             {this, &LX_DressUp::menuCallBack, Command::Cancel});
  // The right edge touches the screen's edge. The centre lies 0.6 of the height under the given
  // point, so a button 100 high leaves a gap of 10 above it.
  addButton(stripLayer, cancel_,
            {.at = Vec2{kW, kH - strip->height() - next->height()} - cancel_->size().at(0.5f, 0.6f)});
  // There is nothing to cancel until the first item is on.
  cancel_->setVisible(false);
}

void LX_DressUp::initBody() {
  Sprite* bed = babyLayer_->add(Sprite::create(kBed), {.at = pixels(30, 0), .anchor = {0, 0}, .z = 1});
  // The hall stores babyLook when it chooses a visit. As a child of the bed, she moves with it.
  baby_ = bed->add(Baby::create(Baby::Setting::DressUp, GameSharedService::getGameInstance()->babyLook),
                   {.at = kBabyOnBed, .z = 1});
  baby_->startBlinking();
  // The bursts have a node of their own so that handOverBaby can clear them all at once.
  stars_ = babyLayer_->add(Node::create(), {.z = 2});
}

void LX_DressUp::addGift(Node& layer) {
  const MenuItem* gift = addMiniGameButton(layer);
  gift->parent()->setPosition({kW - gift->width() / 2, 0.7f * gift->height()});
}

/// The bar is here for its coins alone.
void LX_DressUp::addToolBar(Scene& scene) {
  auto* bar = scene.add(KWA_CommonTopToolBarLayer::create(nullptr), {.z = 4});
  bar->skipItem()->setVisible(false);
  bar->nextItem()->setVisible(false);
}

bool LX_DressUp::touchBegan(const Touch&) {
  baby_->playSmileAnimation();
  return false;
}

void LX_DressUp::shscrollViewmenuCallBack(const ClothingCategory* category) {
  audio().playEffect(sounds::kSubButton);
  // Set before the grid opens, because its cells take their thumbnails from category_.
  category_ = category;
  PZScrollView::showPopupScrollViewWithDelegate(this);
}

MenuItem* LX_DressUp::itemInScrollViewAtIndex(PZScrollView* view, int index) {
  // The grid counts from 0 and the items from 1, so the first cell of the clothes shows
  // hz_sl_yf_yf_1.png.
  const int item = index + 1;
  auto* cell = PZMenuLockItemImage::createLockItem(kCell, kPressedCell, kCell);
  cell->setOnTap({this, &LX_DressUp::selectCellInScrollItemMenuCallFunc, view, cell, item});
  cell->add(Sprite::create(category_->thumbnail(item)), {.at = cell->center()});
  return cell;
}

void LX_DressUp::selectCellInScrollItemMenuCallFunc(PZScrollView* view, PZMenuLockItemImage* cell, int item) {
  // Returns before the grid is removed, so the offer appears with the grid still open.
  if (cell->locked) return offerCategory();
  view->removePopScrollView();
  putOn(item);
  stars_->add(ParticleSystem::burst("starEffect.plist"), {.at = kSizeDevice.center(), .scale = 0.5f});
  cancel_->setVisible(true);
}

void LX_DressUp::putOn(int item) {
  // A category not worn yet gets a null entry here. The reference lets the assignment below store
  // the new sprite in the map.
  Sprite*& piece = worn_[category_];
  if (piece) piece->removeFromParent();
  piece = baby_->addPiece(category_->wornPicture(item), category_->placeOf(item), category_->z);
  // Nothing in this scene shows the diaper again; Cancel brings it back by building a new baby.
  if (category_->replacesDiaper) baby_->diaper()->setVisible(false);
}

void LX_DressUp::offerCategory() {
  auto* dialog =
      LW_UnlockClothingDialog::create(kCategoryPrice, category_->offerPicture(), category_->unlockId);
  dialog->setClothingPurchaseDelegate(this);
  director().runningScene()->add(dialog, {.z = 20});
}

// The dialog returns only the number it was given, so the category is looked up by it: 5001 finds
// the hats and stores unlock_hats. An unknown number unlocks nothing.
void LX_DressUp::onClothingPurchaseSucceeded(int unlockId) {
  for (const ClothingCategory& category : kWardrobe) {
    if (category.unlockId == unlockId) progress::unlock(category.unlockKey());
  }
}

void LX_DressUp::menuCallBack(Command command) {
  audio().playEffect(sounds::kSubButton);
  if (command == Command::Next) return handOverBaby();
  director().replaceScene(scene());
  cancel_->setVisible(false);
}

/// Painting stops all that moves in the picture, so neither a blink nor a burst of stars may go along.
void LX_DressUp::handOverBaby() {
  baby_->keepStill();
  stars_->removeAllChildren();
  // From here on the layer belongs to the display scene's picture, so she has to be still and the
  // stars gone before this line.
  director().replaceScene(KWO_DisplayScene::scene(nullptr, nullptr, babyLayer_));
}
