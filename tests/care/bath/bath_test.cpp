/*
 * Tests the bath room from the shampoo to the puff: tools that miss, the soap's three washes, the
 * shower's grip and sound, the wiping of drops and the baby's closed eyes. Most tests play the
 * tasks before the one in question with playBath, then drive the tool by hand. Where amounts are
 * random, a range is checked instead of a number. The wind chime is tested by itself in a bare
 * scene.
 */
#include "care/activity/element.h"
#include "care/activity/tool.h"
#include "care/bath/wind_chime.h"
#include "engine/scene/director.h"
#include "tests/care/bath/bath_player.h"
#include "tests/care/room_game.h"

using namespace bath;
using namespace engine;
using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

TEST(Bath, AMissedToolGoesBackToTheTrayAndPutsAwayWhatItBrought) {
  struct Miss {
    const char* tool;
    const char* brings;
    Vec2 home;
    float scale;
  };
  RoomGame game("bath");
  game.player.buy(kPuff);
  for (const Miss& miss :
       {Miss{kShampoo, "ui_jt 2.png", {16, 81.6f}, 0.8f}, Miss{kSoap, "tsb_qx_2.png", {86.4f, 43.2f}, 0.5f},
        Miss{kShower, "water.plist", {150.4f, 57.6f}, 0.8f},
        Miss{kTowel, "qx_tool_mj.png", {230.4f, 81.6f}, 0.8f},
        Miss{kPuff, "qx_tool_pw_2.png", {288, 48}, 0.8f}}) {
    SCOPED_TRACE(miss.tool);
    game.player.grab(miss.tool);
    // The bottom edge is far from anything the tools treat, so letting go there is a miss.
    game.move({160, 0});
    EXPECT_TRUE(game.shows(miss.brings));
    game.player.letGo();
    game.wait(0.3);
    ASSERT_TRUE(game.shows(miss.tool));
    EXPECT_THAT(game.find(miss.tool)->position(), IsNear(miss.home));
    EXPECT_EQ(game.find(miss.tool)->scaleX(), miss.scale);
    EXPECT_FALSE(game.shows(miss.brings));
    // Playing the missed task proves that the tool still works and gives the next one its turn:
    // after the shampoo's miss this is playBath(game, 1), and the soap follows.
    playBath(game, game.player.ticks() + 1);
  }
}

TEST(Bath, EachWashTurnsOneSpotToFoamAndTheSoapNeedsAllThree) {
  RoomGame game("bath");
  playBath(game, 1);
  EXPECT_THAT(foamPlaces(game).size(), AllOf(Ge(10u), Le(14u)));
  for (int washes = 1; washes <= 3; ++washes) {
    const std::size_t before = foamPlaces(game).size();
    game.player.carryToArrow(kSoap);
    game.wait(2);
    // The sizes are unsigned, so a loss of foam would wrap to a huge number and fail the upper
    // bound too.
    EXPECT_THAT(foamPlaces(game).size() - before, AllOf(Ge(3u), Le(9u)));
    EXPECT_EQ(game.player.ticks(), washes < 3 ? 1 : 2);
  }
  for (const KWA_Element* element : game.findAll<KWA_Element>()) {
    // Spots stay in the scene at opacity 0, and no other element may be invisible.
    EXPECT_EQ(element->opacity() == 0, element->pictureName().starts_with("qx_tool_zdx_"));
  }
}

TEST(Bath, TheShowerIsHeldByItsHandleSoundsWhileHeldAndRinsesOnlyWhatItPasses) {
  RoomGame game("bath");
  playBath(game, 2);
  Tool& shower = game.player.tool(kShower);
  // Fifty to the right of the grip the shower must not be picked up.
  game.down(gripOf(shower) + Vec2{50, 0});
  EXPECT_FALSE(shower.isMoving());

  game.takeSounds();
  game.player.grab(kShower);
  game.player.bringTo({0, 80});
  // Brought towards x 0, the shower stops at 32.
  EXPECT_EQ(shower.x(), 32);
  game.wait(5);
  game.player.letGo();
  game.wait(6);
  // Two plays belong to the 5 s hold; a sound that outlived the release would add more during the
  // 6 s after it.
  EXPECT_THAT(game.takeSounds(), testing::ElementsAre("shower.mp3", "shower.mp3"));

  game.player.carry(kShower, {250, 200});
  game.wait(1);
  // One pass at one place leaves foam behind, so the task must stay open.
  EXPECT_THAT(foamPlaces(game).size(), AllOf(Ge(10u), Le(30u)));
  EXPECT_EQ(game.player.ticks(), 2);
}

TEST(Bath, DropsThatGoWhileTheyStillFadeInDoNotComeBack) {
  RoomGame game("bath");
  playBath(game, 3);
  game.tap(gripOf(game.player.tool(kShower)));
  game.tap(gripOf(game.player.tool(kShower)));
  // Two quick taps on the shower must still leave eight drops, not a second set on top.
  ASSERT_EQ(dropPlaces(game).size(), 8u);

  game.player.grab(kTowel);
  // The finger holds the towel away from its anchor; adding this offset puts the anchor itself on
  // the drop.
  const Vec2 anchorToFinger = gripOf(game.player.tool(kTowel)) - game.player.tool(kTowel).position();
  for (const Vec2 drop : dropPlaces(game)) game.move(drop + anchorToFinger);
  ASSERT_THAT(dropPlaces(game), IsEmpty());
  // This gives a fade-in that was not stopped the time to bring a wiped drop back.
  game.wait(1);
  EXPECT_FALSE(game.shows("qx_tool_yt_1.png") || game.shows("qx_tool_yt_2.png"));
  EXPECT_EQ(game.player.ticks(), 4);
}

TEST(Bath, HerEyesAreClosedFromTheShowerUntilTheLastDropIsWiped) {
  constexpr const char* kClosedEyes = "body_zy_zy_6.png";
  RoomGame game("bath");
  playBath(game, 3);
  game.player.carry(kTowel, {125, 130});
  EXPECT_THAT(dropPlaces(game).size(), AllOf(Ge(1u), Le(7u)));
  // The wait ends early if her eyes open or the task is ticked, so false means that neither
  // happened in 8 s while drops remained.
  EXPECT_FALSE(game.waitUntil([&] { return !game.shows(kClosedEyes) || game.player.ticks() > 3; }, 8));

  playBath(game, 4);
  game.wait(1.2);
  EXPECT_TRUE(game.shows("body_zc_zc_3.png"));
}

TEST(Bath, TheWindChimeSwingsBothWaysWithinItsAngles) {
  TestGame game;
  initWindChime(*director().runningScene(), 50);
  for (const auto& [picture, widest] : {std::pair{"star_a.png", 10}, std::pair{"moon_a.png", 8}}) {
    std::vector<float> angles;
    // One look cannot show a swing, so the angle is taken at 300 steps and its two extremes are
    // checked.
    for (int step = 0; step < 300; ++step) {
      game.step();
      angles.push_back(game.find(picture)->rotation());
    }
    EXPECT_THAT(std::ranges::min(angles), AllOf(Ge(-widest), Le(-0.9f)));
    EXPECT_THAT(std::ranges::max(angles), AllOf(Ge(0.9f), Le(widest)));
  }
}
