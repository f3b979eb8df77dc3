#include "minigames/card_memory/card_memory_layer.h"

#include <algorithm>

#include "engine/engine.h"

using namespace engine;

namespace {

using CardState = MiniGameCardItem::State;

constexpr int kFaceSets = 9;
constexpr int kSide = 4;
constexpr int kStartingScore = 60;
constexpr Size kPitch = Size{125, 165} * sizeScale;
constexpr Vec2 kTopLeftCard = kMiniGameSizeDevice.at(0.5f, 0.4f) + kPitch.at(-1.5f, 1.5f);

}  // namespace

std::vector<int> dealMemoryCards() {
  std::vector<int> deck;
  while (deck.size() < kSide * kSide) {
    const int set = roll(kFaceSets);
    if (std::ranges::any_of(deck, [set](int face) { return face / 2 == set; })) continue;
    deck.insert(deck.end(), 2, roll(100) <= 50 ? 2 * set + 1 : 2 * set);
  }
  std::vector<int> dealt;
  while (!deck.empty()) {
    const auto drawn = deck.begin() + roll(static_cast<int>(deck.size()));
    dealt.push_back(*drawn);
    deck.erase(drawn);
  }
  return dealt;
}

Scene* MiniGameCardMemoryLayer::scene() {
  return make<MiniGameCardMemoryLayer>()->buildScene(boothBackground());
}

MiniGameCardMemoryLayer::MiniGameCardMemoryLayer() : MiniGame(MiniGameId::CardMemory) {
  MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
  setScore(kStartingScore);
  initAllCardItem();
}

void MiniGameCardMemoryLayer::initAllCardItem() {
  Menu* menu = add(Menu::create());
  for (int index = 0; const int face : dealMemoryCards()) {
    const int row = index / kSide;
    const int column = index++ % kSide;
    MiniGameCardItem* card = MiniGameCardItem::createCardItem(face);
    card->setOnTap({this, &MiniGameCardMemoryLayer::selectCardItemMenuCallFunc, card});
    cards_.push_back(menu->add(card, {.at = kTopLeftCard + kPitch.at(column, -row)}));
  }
}

void MiniGameCardMemoryLayer::selectCardItemMenuCallFunc(MiniGameCardItem* card) {
  if (card->state() != CardState::FaceDown) return;
  if (second_) {
    if (first_->state() == CardState::Turning || second_->state() == CardState::Turning) return;
    first_ = second_ = nullptr;
  }
  if (!first_) {
    first_ = card;
    card->turnFront();
  } else {
    second_ = card;
    card->turnFront({this, &MiniGameCardMemoryLayer::judgePair});
  }
}

void MiniGameCardMemoryLayer::judgePair() {
  if (first_->isPair(*second_)) return;
  addScore(-1);
  first_->turnBack();
  second_->turnBack();
}

void MiniGameCardMemoryLayer::play() {
  report();
  const auto isFaceUp = [](const MiniGameCardItem* card) { return card->state() == CardState::FaceUp; };
  if (score() == 0 || std::ranges::all_of(cards_, isFaceUp)) showGameOver();
}
