// The hall's top bar: Back, the coins, the level and Go.

#include "engine/engine.h"
#include "engine/input/input.h"
#include "hub/hall/arrow_buttons.h"
#include "hub/hall/hall_scene.h"
#include "hub/numbers.h"
#include "hub/rules.h"
#include "hub/title/start_scene.h"
#include "kit/app/layout.h"
#include "kit/app/progress.h"
#include "kit/app/sounds.h"

using namespace engine;

namespace {

constexpr float kW = kSizeDevice.width;
constexpr float kH = kSizeDevice.height;

constexpr const char* kStrip = "ui_fstd.png";
constexpr const char* kBar = "ui_fstd_1.png";
constexpr const char* kCoin = "ui_fstd_gold.png";
constexpr const char* kLevelCaption = "ui_wz_1.png";
constexpr const char* kTopLevelCaption = "level_max.png";
constexpr const char* kSmallDigits = "ui_jbl_t_";
constexpr const char* kArrow = "ui_jt.png";

/// Between each bar and the window's centre line.
constexpr float kBarGap = 10 * sizeScale;

}  // namespace

// Go has to be placed before any arrow is made, because addArrow takes its height from go_; the
// level bar at the end makes one too. Go and Back both start hidden, and only their visibility has
// to change later.
void LX_HallScene::uiTopCoinBarInit(Node& left, Node& right) {
  Node* strip = left.add(Sprite::create(kStrip), {.at = {0, kH}, .anchor = {0, 1}, .z = 1});
  // Only the width is stretched, to the frame's 320 points, so the strip keeps its height and the
  // buttons and bars measured from that height stay on it.
  strip->setScaleX(kW / strip->width());
  const float buttonY = kH - 0.49f * strip->height();
  const float barY = kH - 0.5f * strip->height();

  go_ = createGoButton({this, &LX_HallScene::topbarRightBottonClickCallback});
  addButton(right, go_, {.at = {kW - 0.7f * go_->width(), buttonY}, .z = 1});
  go_->setVisible(false);
  goArrow_ = addArrow(left, go_->x());

  back_ = createBackButton({this, &LX_HallScene::topbarLeftBottonClickCallback});
  addButton(left, back_, {.at = {0.7f * back_->width(), buttonY}, .z = 2});
  back_->setVisible(false);

  addCoinBar(left, barY);
  addLevelBar(left, barY);
}

void LX_HallScene::addCoinBar(Node& layer, float y) {
  // The gap is 5 points on each side of the centre line. In a window 320 points wide this bar ends
  // at 155 and the level bar begins at 165.
  Node* bar = layer.add(Sprite::create(kBar),
                        {.at = {windowSize().width / 2 - kBarGap, y}, .anchor = {1, 0.5f}, .z = 1});
  const float middle = bar->height() / 2;
  bar->add(Sprite::create(kCoin), {.at = {36 * sizeScale, middle}});
  addButton(*bar,
            MenuItem::create("ui_fstd_an_1.png", "ui_fstd_an.png",
                             {this, &LX_HallScene::topbarByCoinsClickCallback}),
            {.at = {188 * sizeScale, middle}});
  coins_ = bar->add(numbers::coinCounter(progress::coins()), {.at = {60 * sizeScale, middle}, .z = 3});
}

void LX_HallScene::addLevelBar(Node& layer, float y) {
  Node* bar = layer.add(Sprite::create(kBar),
                        {.at = {windowSize().width / 2 + kBarGap, y}, .anchor = {0, 0.5f}, .z = 1});
  const std::optional<int> price = rules::priceOfNextLevel(level_);
  // With no price there is nothing to buy, so the bar shows just a caption and levelUpArrow_ stays
  // null. Code that touches the arrow has to allow for that.
  if (!price) {
    bar->add(Sprite::create(kTopLevelCaption), {.at = bar->center()});
    return;
  }
  const numbers::Style centered{
      .digits = kSmallDigits, .spacing = -6 * sizeScale, .alignment = YRImageLabelSprite::Alignment::Center};
  bar->add(numbers::label(level_, centered), {.at = pixels(52, 18), .z = 3});
  bar->add(Sprite::create(kLevelCaption), {.at = pixels(52, 48), .z = 3});

  auto* button = MenuItem::create("ui_fstd_an_2.png", "ui_fstd_an_4.png",
                                  {this, &LX_HallScene::topbarUpLevelClickCallback});
  addButton(*bar, button, {.at = bar->size().at(0, 0.5f) + pixels(156, -2)});
  button->add(Sprite::create(numbers::kCoinIcon), {.at = pixels(34, 46), .scale = 0.6f});
  button->add(
      numbers::label(*price, {.digits = kSmallDigits, .spacing = -2 * sizeScale}),
      {.at = pixels(52, 46), .scale = numbers::scaleToFit(*price, "ui_jbl_t_0.png", 60 * sizeScale, 0.8f)});
  // The arrow belongs to the layer and not to the bar, so the middle of the button is converted to
  // the layer's coordinates first.
  levelUpArrow_ = addArrow(layer, button->convert(button->center(), layer).x);
}

// The arrow hangs by its top edge below the row of buttons and bobs once a second. With a Go
// button 40 points high, its top moves between 16 and 32 points under the button's centre. It runs
// even while hidden, so showing it takes no more than setVisible.
Node* LX_HallScene::addArrow(Node& layer, float x) {
  const Vec2 high{x, go_->y() - 0.4f * go_->height()};
  const Vec2 low{x, go_->y() - 0.8f * go_->height()};
  Node* arrow = layer.add(Sprite::create(kArrow), {.at = low, .anchor = {0.5f, 1}, .z = 10});
  arrow->setVisible(false);
  arrow->run(forever(sequence(moveTo(0.3f, high), delay(0.2f), moveTo(0.3f, low), delay(0.2f))));
  return arrow;
}

void LX_HallScene::updateMyCoinsLabel() {
  const int balance = progress::coins();
  coins_->setText(std::to_string(balance), 0.4f);
  // The scale is chosen for the new balance, in a room of 38 points. If a digit were 10 points
  // wide, 250 would need 30 and get 0.9, while 12500 would need 50 and get 38 / 50 = 0.76.
  coins_->setScale(numbers::scaleToFit(balance, "ui_fstd_sz_0.png", 76 * sizeScale, 0.9f));
  updateLevelUpArrow();
}

void LX_HallScene::updateLevelUpArrow() {
  const std::optional<int> price = rules::priceOfNextLevel(level_);
  // A price exists just when addLevelBar made the arrow, provided level_ has not changed since the
  // bar was built, so the pointer is not tested here.
  if (price) levelUpArrow_->setVisible(progress::coins() >= *price);
}

void LX_HallScene::topbarRightBottonClickCallback() {
  audio().playEffect(sounds::kSubButton);
  // Touches are dropped before the walk to the door begins, so a second tap on Go or on another
  // button cannot start something else in the middle of it.
  input().removeAllTouchHandlers();
  // The list names its element type because the pointers differ in type. The null test is for
  // levelUpArrow_, which does not exist when there is no next level.
  for (Node* node : std::initializer_list<Node*>{goArrow_, levelUpArrow_, wardrobe_}) {
    if (node) node->setVisible(false);
  }
  openDoor();
  peopleInDoorScene();
}

void LX_HallScene::topbarLeftBottonClickCallback() {
  audio().playEffect(sounds::kSubButton);
  director().replaceScene(LX_StartScene::scene(), kSceneFade);
}

void LX_HallScene::topbarByCoinsClickCallback() {
  audio().playEffect(sounds::kMainButton);
  // The hall is the layer's delegate, and both of its purchase callbacks lead back to
  // updateMyCoinsLabel, which also decides whether the level arrow shows.
  director().runningScene()->add(LW_PurchaseCoinsLayer::create(this), {.z = 12});
}

void LX_HallScene::topbarUpLevelClickCallback() {
  updateMyCoinsLabel();
  audio().playEffect(sounds::kMainButton);
  dialogLayer_->add(LW_LevelUpDialog::create())->setLevelUpDialogDelegate(this);
}
