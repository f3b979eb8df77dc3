/*
 * Lays out sixteen cards and pairs up the player's taps. A tap goes to the selection method, which
 * remembers the first and second card and hands the first to the second for comparison. The cards
 * report a mismatch back as a lost point, and play() watches the score and the card states for the
 * end.
 */
#include "minigames/card_memory/card_memory_layer.h"

#include <algorithm>

#include "engine/engine.h"
#include "minigames/card_memory/card_deck.h"
#include "minigames/popups/pop_ups.h"

using namespace engine;

namespace {

using CardState = MiniGameCardItem::State;

constexpr int kSide = 4;
constexpr int kStartingScore = 60;
constexpr int kUnlockPrice = 300;
constexpr Size kPitch = Size{125, 165} * sizeScale;
// Four columns span -1.5 to 1.5 pitches around the centre, and so do the rows.
constexpr Vec2 kTopLeftCard = kMiniGameSizeDevice.at(0.5f, 0.4f) + kPitch.at(-1.5f, 1.5f);

}  // namespace

Scene* MiniGameCardMemoryLayer::scene() {
  return make<MiniGameCardMemoryLayer>()->buildScene(boothBackground());
}

MiniGameCardMemoryLayer::MiniGameCardMemoryLayer() : MiniGame(MiniGameId::CardMemory) {
  MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
  addScenery(MiniGameUtil::getCardMemoryPath("mat.png"));
  setScore(kStartingScore);
  initAllCardItem();
}

void MiniGameCardMemoryLayer::restMenu() {
  parent()->add(MiniGamePurchasePopLayer::scene(kUnlockPrice, this), {.z = 50});
}

void MiniGameCardMemoryLayer::initAllCardItem() {
  Menu* menu = add(Menu::create());
  CardDeck deck;
  for (int index = 0; index < CardDeck::kSize; ++index) {
    const int row = index / kSide;
    const int column = index % kSide;
    auto* card = MiniGameCardItem::createCardItem({this, [this] { addScore(-1); }});
    card->initCardPicType(deck.initCardInfo());
    card->setOnTap({this, &MiniGameCardMemoryLayer::selectCardItemMenuCallFunc, card});
    cards_.push_back(menu->add(card, {.at = kTopLeftCard + kPitch.at(column, -row)}));
  }
}

void MiniGameCardMemoryLayer::selectCardItemMenuCallFunc(MiniGameCardItem* card) {
  if (card->state() != CardState::FaceDown) return;
  // Two remembered cards are a finished choice. A new one must wait until both have settled, and
  // only then are they forgotten.
  if (second_) {
    if (first_->state() == CardState::Turning || second_->state() == CardState::Turning) return;
    first_ = second_ = nullptr;
  }
  // The second card may be tapped while the first is still turning: the first began earlier and
  // takes equally long, so it is face up by the time they are compared.
  card->turnFrontWithPreItem(first_);
  (first_ ? second_ : first_) = card;
}

void MiniGameCardMemoryLayer::play() {
  report();
  const auto isFaceUp = [](const MiniGameCardItem* card) { return card->state() == CardState::FaceUp; };
  // A wrong second card is face up only within the callback that turns it back, so it cannot
  // complete the set here.
  if (score() == 0 || std::ranges::all_of(cards_, isFaceUp)) showGameOver();
}
