/*
 * Checks the pairs game, from the deck's deals to the pace at which cards turn back. The fixture
 * picks three cards by asking them whether they match, so its tests can make a right or a wrong
 * pair at will whatever the deal. Timing matters throughout, since taps made while a wrong pair is
 * up must have no effect.
 */
#include "engine/core/chance.h"
#include "minigames/card_memory/card_deck.h"
#include "minigames/card_memory/card_memory_layer.h"
#include "tests/minigames/booth_players.h"
#include "tests/support/test_game.h"

using namespace engine;
using testing::_;
using testing::Each;
using testing::Pair;

namespace {

/// A game in play, with two cards that do not match and the partner of the first.
class CardMemoryTest : public testing::Test {
 protected:
  CardMemoryTest() {
    game.open("game2");
    passOpening(game);
    const std::vector<MiniGameCardItem*> cards = game.findAll<MiniGameCardItem>();
    first = cards.back();
    for (MiniGameCardItem* card : cards) {
      if (card != first) (card->isPair(*first) ? partner : stranger) = card;
    }
  }

  void tap(const Node* card) { game.tap(middleOf(*card)); }
  // Counts the backs among the 16 cards: 14 backs mean two faces. Matched cards stay up and are
  // counted too.
  int facesShown() const { return 16 - static_cast<int>(game.findAll("p19.png").size()); }
  int score() const { return game.find<MiniGame>()->score(); }

  TestGame game;
  MiniGameCardItem* first = nullptr;
  MiniGameCardItem* partner = nullptr;
  MiniGameCardItem* stranger = nullptr;
};

}  // namespace

TEST(CardMemory, AGoodMemoryEarnsTheWholeReward) {
  EXPECT_EQ(expectVisitPays(MiniGameId::CardMemory, cardMemoryPlayer()).coins, 10);
}

TEST(CardMemory, EveryDealIsEightPairsFromDifferentSets) {
  seedRandom48(1);
  std::map<int, int> everDealt;
  for (int deal = 0; deal < 100; ++deal) {
    std::map<int, int> faces;
    std::map<int, int> sets;
    CardDeck deck;
    for (int card = 0; card < CardDeck::kSize; ++card) {
      const int face = deck.initCardInfo();
      ++faces[face];
      // Faces 2n and 2n + 1 belong to one set: 6 and 7 both fall into set 3. Eight sets, with each
      // face dealt twice, mean that no deal holds two faces of the same set.
      ++sets[face / 2];
      ++everDealt[face];
    }
    ASSERT_EQ(sets.size(), 8);
    ASSERT_THAT(faces, Each(Pair(_, 2)));
  }
  EXPECT_EQ(everDealt.size(), 18);
}

TEST_F(CardMemoryTest, AWrongPairCostsAPointAndHoldsUpTheNextCardUntilItHasTurnedBack) {
  tap(first);
  tap(stranger);
  game.wait(1);
  EXPECT_EQ(facesShown(), 2);
  // Both taps on this card come before the wrong pair is out of the way, so no face is left
  // showing afterwards.
  tap(partner);
  game.wait(0.5);
  tap(partner);
  game.wait(0.5);
  EXPECT_EQ(facesShown(), 0);
  EXPECT_EQ(score(), 59);

  tap(first);
  game.wait(3);
  // Tapping a card that is already up changes nothing: it still pairs with the next one, and the
  // score stays at 59.
  tap(first);
  tap(partner);
  game.wait(1.1);
  tap(stranger);
  game.wait(3);
  EXPECT_EQ(facesShown(), 3);
  EXPECT_EQ(score(), 59);
}

TEST_F(CardMemoryTest, TwoCardsTappedWithinOneFrameAreJudgedLikeAnyPair) {
  // Plain presses and releases, with no step between them, put both cards into the same frame.
  for (const Node* card : {first, stranger}) {
    game.down(middleOf(*card));
    game.up(middleOf(*card));
  }
  game.wait(1.2);
  tap(partner);
  game.wait(1);
  EXPECT_EQ(facesShown(), 0);
}

TEST_F(CardMemoryTest, EndsUnpaidWithTheLastPoint) {
  // Two points are used up by two wrong pairs.
  game.find<MiniGame>()->setScore(2);
  playToGameOver(
      game, [&](drive::Game&) { tap(first), tap(stranger); }, 2);
  const MiniGameOutcome outcome = openResult(game);
  EXPECT_EQ(outcome.score, 0);
  EXPECT_EQ(outcome.coins, 0);

  game.tap("quit1.png");
  game.tap("game1.png");
  EXPECT_TRUE(game.shows("remind1.png")) << "with nothing to count in, the hub takes taps at once";
}
