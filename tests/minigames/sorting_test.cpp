/*
 * Tests the sorting game by a full paid visit, by its rules alone and by swipes in a running game.
 * The swipe helper looks up on which side the lowest toy's box lies, so the tests can ask for a
 * right or a wrong swipe although the toys are drawn. Results are read from the sounds, the column
 * of toys, the boxes on show and the score.
 */
#include <set>

#include "minigames/sorting/sorting_scene.h"
#include "tests/minigames/booth_players.h"
#include "tests/support/test_game.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SortingTest : public testing::Test {
 protected:
  SortingTest() {
    game.open("game3");
    passOpening(game);
    game.takeSounds();
  }

  /// Towards the lowest toy's box, or away from it when `length` is negative.
  void swipe(float fromX, float length) {
    // With the box on the right, 160 and 60 end at 220, and with the box on the left at 100.
    game.drag({fromX, 200}, {fromX + (wayToToyBox(game) > 0 ? length : -length), 200}, 1);
    // A sort needs some frames to finish before it counts and the next swipe can begin.
    game.step(16);
  }
  MiniGame& played() const { return *game.find<MiniGame>(); }

  TestGame game;
};

}  // namespace

TEST(Sorting, QuickHandsEarnTheWholeReward) {
  EXPECT_EQ(expectVisitPays(MiniGameId::Sorting, sortingPlayer()).coins, 10);
}

TEST(Sorting, ToysComeOnlyForBoxesInPlayAndNeverFourAlike) {
  TestGame game;
  // The pairs stand on either side of a new box: 5 and 6 sorted toys, then 11 and 12.
  for (const auto& [sorted, boxes] : {std::pair{5, 2}, {6, 3}, {11, 3}, {12, 4}}) {
    SortingRules rules;
    std::string drawn;
    while (drawn.size() < 1000) drawn += static_cast<char>('0' + rules.nextBox(sorted));
    for (int box = 0; box < SortingRules::kBoxCount; ++box) {
      const char digit = static_cast<char>('0' + box);
      // The draws form one string of digits. A run of three, such as 000, must occur for boxes in
      // play and for no others, and the next check rules out a run of four.
      EXPECT_EQ(drawn.find(std::string(3, digit)) != std::string::npos, box < boxes)
          << sorted << ", box " << box;
      EXPECT_EQ(drawn.find(std::string(4, digit)), std::string::npos);
    }
  }
  for (int i = 0; i < 100; ++i) {
    const SortingRules rules;
    ASSERT_EQ((std::set{rules.toyOf(0), rules.toyOf(1), rules.toyOf(2), rules.toyOf(3)}).size(), 4);
  }
}

TEST_F(SortingTest, ShortLateAndWrongSwipesSortNothing) {
  const std::vector<SortActor*> column = game.findAll<SortActor>();
  // The limits are tested from both sides: a length of 32 is too short and a start at 192 too
  // late, while 191 and 33 below just sort.
  swipe(160, 32);
  swipe(192, 80);
  EXPECT_THAT(game.takeSounds(), IsEmpty());
  swipe(160, -80);
  EXPECT_THAT(game.takeSounds(), ElementsAre("slWrong.mp3"));
  EXPECT_EQ(game.findAll<SortActor>(), column);

  swipe(191, 33);
  EXPECT_EQ(played().score(), 1);
  // The second toy has moved up into the frame. Only its pointer is followed, as the first toy has
  // been sorted away.
  EXPECT_EQ(game.findAll<SortActor>().front(), column[1]);
  EXPECT_THAT(middleOf(*column[1]), IsNear(game.placeOf("kuang.png")));
}

TEST_F(SortingTest, OneTouchIsOneSwipeHoweverLongItMoves) {
  game.down({160, 200});
  game.slide({160, 200}, {300, 200}, 40);
  // The same touch turns back and crosses 280 the other way, which must not make a second sound.
  game.slide({300, 200}, {20, 200}, 40);
  EXPECT_EQ(game.takeSounds().size(), 1);
}

TEST_F(SortingTest, ATouchThatLandsDuringASortIsMeasuredFromItsOwnStart) {
  game.drag({180, 200}, {100, 200}, 1);
  game.takeSounds();
  game.down({60, 200});
  game.step(20);
  // The finger has moved by 2 since it landed. Measured from the earlier touch's start at 180 it
  // would be 118, enough for a swipe.
  game.move({62, 200});
  EXPECT_THAT(game.takeSounds(), IsEmpty());
}

TEST_F(SortingTest, BoxesJoinInAndASortThatTimeCutsShortIsNotCounted) {
  // Each entry is the number of boxes after one more sorted toy: the third joins with the 6th toy
  // and the fourth with the 12th.
  for (const std::size_t boxes : {2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4}) {
    swipe(160, 60);
    EXPECT_EQ(game.findAll("xiangzi.png").size(), boxes);
  }
  // Ten frames are left, fewer than the helper steps through after its swipe, so time ends during
  // the thirteenth sort and the score stays at 12.
  game.step(played().framesLeft() - 10);
  swipe(160, 60);
  EXPECT_EQ(openResult(game).score, 12);
}
