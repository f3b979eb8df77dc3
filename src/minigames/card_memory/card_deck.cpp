/*
 * Draws eight pairs of faces from different sets, then deals them one by one in random order.
 */
#include "minigames/card_memory/card_deck.h"

#include <algorithm>

#include "engine/core/chance.h"

using engine::roll;

namespace {

constexpr int kFaceSets = 9;

}  // namespace

CardDeck::CardDeck() {
  while (cards_.size() < kSize) {
    const int set = roll(kFaceSets);
    // Set 4 yields face 8 or 9, added twice.
    if (!bTypeSelected(set)) cards_.insert(cards_.end(), 2, {roll(100) <= 50 ? 2 * set + 1 : 2 * set});
  }
}

bool CardDeck::bPicSelected(int face) const { return std::ranges::count(cards_, face, &CarTpye::face) > 0; }

int CardDeck::initCardInfo() {
  std::vector<CarTpye*> left;
  for (CarTpye& card : cards_) {
    if (!card.taken) left.push_back(&card);
  }
  // Needs a card that is still left, so one deck serves at most sixteen calls.
  CarTpye& dealt = *left[roll(static_cast<int>(left.size()))];
  dealt.taken = true;
  return dealt.face;
}
