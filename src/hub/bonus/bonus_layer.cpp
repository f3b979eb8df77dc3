/*
 * Plays the daily bonus as a chain of animations, each step started by the callback that ends the
 * one before. The board slides in and the chests become tappable; the tap draws the prize and
 * records it, the chosen chest flies to the middle and opens, and the prize rises above it.
 * Finally the other chests reveal what they held and the board slides out. prize_ and openedBox_
 * carry the tap's outcome to the later steps, and boxLayer_ holds the pieces that move.
 */
#include "hub/bonus/bonus_layer.h"

#include <algorithm>

#include "engine/engine.h"
#include "hub/numbers.h"
#include "hub/rules.h"
#include "kit/app/notification_names.h"
#include "kit/app/progress.h"
#include "kit/ui/pop_layer.h"
#include "kit/ui/utilities.h"

using namespace engine;

namespace {

struct OpenChest {
  int prize;
  const char* picture;
};

// Each prize that rules::bonusPrize can return needs an entry here, because boxMoveEnd uses its
// lookup's result directly. Three entries also match the three chests: without the one won, two
// remain for the two chests still closed.
constexpr std::array kOpenChests{OpenChest{10, "box2.png"}, OpenChest{30, "box3.png"},
                                 OpenChest{50, "box4.png"}};
constexpr const char* kClosedChest = "box1.png";
constexpr const char* kBoard = "sbox.png";
constexpr const char* kRays = "guang.png";
constexpr const char* kPlus = "jia.png";
constexpr const char* kCoin = "jb.png";

constexpr float kChestScale = 0.6f;

Picture bonusPicture(const char* name) { return PZUtilities::getBonusPath(name); }

}  // namespace

YR_BonusLayer::YR_BonusLayer() {
  add(PZUI::PZPopLayer::createVeil());
  boxLayer_ = add(PZUtilities::scaleLayerToMiddleBottom(Layer::create()), {.z = 1});
  boxLayer_->add(Sprite::create(bonusPicture(kBoard)), {.at = kSizeDevice.at(0.5f, 0.76f)});
  InitBox();

  const Vec2 home = boxLayer_->position();
  // The resting position and scale are both read before place() overwrites them; the layer then
  // starts one screen height lower at scale 0.3 and returns to these values.
  boxLayer_->run(scaleTo(0.3f, boxLayer_->scaleX()));
  boxLayer_->place({.at = home - kSizeDevice.at(0, 1), .scale = 0.3f});
  boxLayer_->run(sequence(moveTo(0.5f, home), call(this, &YR_BonusLayer::layerEnterActionEnd)));
}

int YR_BonusLayer::createRandomInt(unsigned lowest, unsigned highest) {
  while (true) {
    // The remainder runs from 0 to highest, and a draw below lowest is thrown away instead of
    // being shifted. For 1 to 100 the remainder is taken by 101, and a 0 is drawn again. lowest
    // must not exceed highest, or the loop never ends.
    const unsigned draw = randomBits() % (highest + 1);
    if (draw >= lowest) return static_cast<int>(draw);
  }
}

void YR_BonusLayer::InitBox() {
  Menu* menu = boxLayer_->add(Menu::create());
  float across = 0;
  // The loop variable is a reference to the pointer, so each new chest is stored in boxes_ itself.
  // The chests stand at 0.25, 0.5 and 0.75 of the width.
  for (MenuItem*& box : boxes_) {
    across += 0.25f;
    box = menu->add(MenuItem::create(bonusPicture(kClosedChest), {}),
                    {.at = kSizeDevice.at(across, 0.3f), .scale = kChestScale});
    box->setOnTap({this, &YR_BonusLayer::OpenBox, box});
  }
  // The chests stay disabled until layerEnterActionEnd, so none can be opened while the board is
  // still sliding in.
  setBoxesEnabled(false);
}

void YR_BonusLayer::setBoxesEnabled(bool enabled) {
  for (MenuItem* box : boxes_) box->setEnabled(enabled);
}

void YR_BonusLayer::OpenBox(MenuItem* box) {
  // Disabling all the chests first limits the layer to one bonus; they are not enabled again.
  setBoxesEnabled(false);
  // A sprite takes the hidden chest's place for the flight. The hidden state also tells
  // addCoinsMoveEnd which chest to pass over.
  box->setVisible(false);
  openedBox_ = boxLayer_->add(Sprite::create(bonusPicture(kClosedChest)),
                              {.at = box->position(), .scale = kChestScale});
  openedBox_->run(sequence(spawn(moveTo(0.5f, kSizeDevice.center()), scaleTo(0.5f, 1.0f)), delay(0.2f),
                           call(this, &YR_BonusLayer::boxMoveEnd)));
  // The draw uses the number of bonuses taken before this one, so it has to come before
  // CountDownAgain raises that number.
  prize_ = rules::bonusPrize(progress::bonusesTaken(), createRandomInt(1, 100));
  CountDownAgain();
}

/// The prize is promised in the same flush, so that a bonus is never paid without being counted.
void YR_BonusLayer::CountDownAgain() {
  progress::saveTogether([this] {
    progress::promiseCoins(prize_);
    progress::takeBonus();
  });
  notifications().post(kBonusTaken);
}

void YR_BonusLayer::boxMoveEnd() {
  const char* open = std::ranges::find(kOpenChests, prize_, &OpenChest::prize)->picture;
  openedBox_->run(sequence(animate(0.2f, {bonusPicture(kClosedChest), bonusPicture(open)}),
                           call(this, &YR_BonusLayer::boxOpenEnd)));
}

void YR_BonusLayer::boxOpenEnd() {
  Node* rays =
      openedBox_->add(Sprite::create(bonusPicture(kRays)), {.at = openedBox_->center(), .opacity = 30});
  rays->run(forever(rotateBy(2.0f, 360)));
  showPrize();
  progress::payPromisedCoins();
  notifications().post(kCoinsChanged);
}

void YR_BonusLayer::showPrize() {
  Node* plus = boxLayer_->add(Sprite::create(bonusPicture(kPlus)),
                              {.at = openedBox_->position() - pixels(20, 0), .scale = 0});
  // The coin and the amount are children of the plus sign, so moving and scaling it carries the
  // whole row along.
  Node* coin = plus->add(Sprite::create(bonusPicture(kCoin)),
                         {.at = plus->size().at(1, 0.5f) - pixels(16, 0), .anchor = {0, 0.5f}});
  Node* amount =
      plus->add(numbers::label(prize_, {.digits = PZUtilities::getBonusPath(""), .spacing = -8 * sizeScale}),
                {.at = coin->position() + coin->size().at(1, 0) - pixels(20, 0)});

  // The plus sign is the left end of the row, so it stops 50 units left of the middle.
  const Vec2 overChest{kSizeDevice.width / 2 - 50 * sizeScale,
                       openedBox_->boundingBox().top() + amount->height() / 2};
  plus->run(sequence(spawn(moveTo(0.5f, overChest), scaleTo(0.5f, 1.0f)), delay(0.3f),
                     call(this, &YR_BonusLayer::addCoinsMoveEnd)));
}

void YR_BonusLayer::addCoinsMoveEnd() {
  std::vector<OpenChest> missed(kOpenChests.begin(), kOpenChests.end());
  // With a prize of 30, the chests for 10 and 50 remain, and the roll decides which of the two
  // comes first.
  std::erase_if(missed, [this](const OpenChest& chest) { return chest.prize == prize_; });
  if (roll(2) == 1) std::ranges::reverse(missed);

  auto chest = missed.begin();
  for (MenuItem* box : boxes_) {
    // The prize goes in as the disabled picture, which is the one on show because the chests have
    // been disabled since the tap.
    if (box->isVisible()) box->setPictures(bonusPicture(kClosedChest), {}, bonusPicture((chest++)->picture));
  }
  boxLayer_->run(
      sequence(delay(2.0f), moveTo(0.5f, kSizeDevice.at(0, 1)), call(this, &YR_BonusLayer::boxLayerMoveEnd)));
}
