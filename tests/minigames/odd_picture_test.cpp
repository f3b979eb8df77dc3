/*
 * Tests the odd-picture game by a full paid visit, by its rules alone and by touches in a running
 * game. The rules are asked for thousands of grids at chosen numbers of hits, and the spread of
 * the answers is compared with a table. The touch test follows a wrong tap, a tap that comes too
 * soon and a right one through pictures, score and sounds.
 */
#include <set>

#include "minigames/odd_picture/odd_picture_scene.h"
#include "tests/minigames/booth_players.h"
#include "tests/support/test_game.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(OddPicture, SharpEyesEarnTheWholeReward) {
  EXPECT_EQ(expectVisitPays(MiniGameId::OddPicture, oddPicturePlayer()).coins, 10);
}

TEST(OddPicture, GridsGrowAndTheirPicturesGetMoreAlike) {
  struct Case {
    int hits, rows, columns;
    std::set<int> picturesApart;
    int percentInBottomRow;
  };
  // Neighbouring cases stand on either side of a change: 2 and 3 hits, then 11 and 12. The case of
  // 60 shows that the grid has stopped growing at four by four.
  const Case kCases[]{{2, 2, 2, {1}, 95},  {3, 2, 3, {1}, 50},     {6, 3, 3, {2}, 33},
                      {11, 3, 4, {2}, 33}, {12, 4, 4, {1, 2}, 25}, {60, 4, 4, {1, 2}, 25}};
  TestGame game;
  OddPictureRules rules;
  OddPictureGrid grid;
  for (const Case& expected : kCases) {
    SCOPED_TRACE(expected.hits);
    std::set<std::pair<int, int>> places;
    std::set<int> apart;
    int inBottomRow = 0;
    for (int i = 0; i < 2000; ++i) {
      // The new grid replaces the old one, whose odd picture is kept for the comparison. As the
      // grid outlives the loops, the check also spans two cases.
      const int previous = std::exchange(grid, rules.nextGrid(expected.hits)).oddPicture;
      ASSERT_NE(grid.oddPicture, previous);
      places.emplace(grid.oddRow, grid.oddColumn);
      apart.insert(grid.oddPicture - grid.regularPicture);
      inBottomRow += grid.oddRow == 0;
    }
    EXPECT_EQ(std::pair(grid.rows, grid.columns), std::pair(expected.rows, expected.columns));
    EXPECT_EQ(places.size(), expected.rows * expected.columns);
    EXPECT_EQ(apart, expected.picturesApart);
    // A count out of 2000 divided by 20 is a percentage: 1900 grids give 95. The draw may stray by
    // 4 points.
    EXPECT_NEAR(inBottomRow / 20.0, expected.percentInBottomRow, 4);
  }
}

TEST(OddPicture, EveryTouchOnAPictureIsMarkedAndCostsFortyFrames) {
  TestGame game;
  game.open("game1");
  passOpening(game);
  const MiniGame& played = *game.find<MiniGame>();
  game.takeSounds();
  game.tap({160, 216});  // in the gap
  EXPECT_THAT(game.takeSounds(), IsEmpty());

  const Weak<Node> odd = &oddTile(game);
  // Mirrors the odd tile through the gap at (160, 216): from (100, 150) it leads to (220, 282). In
  // a grid of two by two that is a regular picture.
  game.tap(Vec2{320, 432} - middleOf(*odd));  // the tile opposite
  EXPECT_TRUE(game.shows("select1.png"));
  // The odd picture is tapped while the wrong one is still marked, so it earns nothing. The old
  // grid then lasts 35 more steps and is gone with the 36th.
  game.tap(middleOf(*odd));
  game.step(35);
  EXPECT_TRUE(odd);
  game.step();
  EXPECT_FALSE(odd);
  EXPECT_EQ(played.score(), 0);

  const Vec2 next = middleOf(oddTile(game));
  game.down(next);
  // The finger is still down: the score counts at the touch, not at the lift.
  EXPECT_EQ(played.score(), 2);
  EXPECT_EQ(game.placeOf("select2.png"), next);
  EXPECT_EQ(game.find("select2.png")->opacity(), 255);
  EXPECT_THAT(game.takeSounds(), ElementsAre("touchCorrect.mp3", "touchWrong.mp3"));
}
