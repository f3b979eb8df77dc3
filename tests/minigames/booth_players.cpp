/*
 * Plays the booth games by reading picture names from the nodes on the screen and tapping or
 * dragging at their middles. Three players are stateless closures that decide anew on each call;
 * the card player is an object that remembers faces between calls, one pair of cards per call. The
 * lookups for the odd tile and the toy's box are shared with the tests.
 */
#include "tests/minigames/booth_players.h"

#include <algorithm>

#include "minigames/frame/mini_game.h"
#include "minigames/sorting/sorting_scene.h"
#include "minigames/whack/whack_item.h"

using namespace engine;

namespace {

/// Knows the face of every card that it has turned.
class CardMemoryPlayer {
 public:
  void operator()(drive::Game& game) {
    if (left_.empty()) left_ = nodesShowing(game, "CardMemory/p");
    const auto known = std::ranges::find_if(left_, [this](Node* card) { return partnerOf(card); });
    Node* first = turn(game, known != left_.end() ? *known : unseen());
    // Turning the first card has just recorded its face, so a partner seen in an earlier turn can
    // be found now.
    Node* second = turn(game, partnerOf(first) ? partnerOf(first) : unseen());
    if (seen_[first] == seen_[second])
      std::erase_if(left_, [&](Node* card) { return card == first || card == second; });
    game.wait(1.3);
  }

 private:
  Node* turn(drive::Game& game, Node* card) {
    game.tap(middleOf(*card));
    game.wait(0.5);
    seen_[card] = card->pictureName();
    return card;
  }

  // Needs an unseen card among those left. That holds while faces come in pairs: if no known pair
  // is left, the partner of any seen card is still unseen.
  Node* unseen() const {
    return *std::ranges::find_if(left_, [this](Node* card) { return !seen_.contains(card); });
  }

  Node* partnerOf(Node* card) const {
    for (const auto& [other, face] : seen_) {
      if (other != card && seen_.contains(card) && face == seen_.at(card)) return other;
    }
    return nullptr;
  }

  std::vector<Node*> left_;
  std::map<Node*, std::string> seen_;
};

}  // namespace

std::vector<Node*> oddPictureTiles(const drive::Game& game) {
  return nodesShowing(game, "FindDifferences/a");
}

Node& oddTile(const drive::Game& game) {
  const std::vector<Node*> tiles = oddPictureTiles(game);
  for (Node* tile : tiles) {
    if (std::ranges::count(tiles, tile->pictureName(), &Node::pictureName) == 1) return *tile;
  }
  throw std::runtime_error("no picture is the odd one");
}

MiniGamePlayer oddPicturePlayer() {
  return [](drive::Game& game) {
    game.wait(1);
    if (!game.find<MiniGame>()->isPlaying()) return;  // the tap would land on the panel
    game.tap(middleOf(oddTile(game)));
    game.step(40);
  };
}

MiniGamePlayer cardMemoryPlayer() { return CardMemoryPlayer(); }

// Positive means to the right: a toy at 160 with its box at 260 gives 100. Box and toy share a
// picture name, so if the toy were drawn first it would find itself and the result would be 0.
float wayToToyBox(const drive::Game& game) {
  const SortActor& toy = *game.findAll<SortActor>().front();
  // The boxes, with their labels, are drawn before the toys.
  return middleOf(*game.findAll(toy.pictureName()).front()).x - middleOf(toy).x;
}

MiniGamePlayer sortingPlayer() {
  return [](drive::Game& game) {
    const Vec2 toy = middleOf(*game.findAll<SortActor>().front());
    game.drag(toy, toy + Vec2{wayToToyBox(game), 0}, 6);
    game.step(18);
  };
}

MiniGamePlayer whackPlayer() {
  return [](drive::Game& game) {
    for (const MiniGameWhackItem* item : game.findAll<MiniGameWhackItem>()) {
      if (!item->isUp() || item->pictureName().ends_with("bomb.png")) continue;
      game.tap(middleOf(*item));
      // One tap ends the turn. When nothing is up to hit, the turn passes without a step of its
      // own.
      return game.step(12);
    }
  };
}
