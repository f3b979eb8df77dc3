/*
 * Plays the dress-up scene: putting clothes on and off, making the baby laugh and buying a locked
 * category. What she wears is read from the pictures of the nodes in the scene, and her mood from
 * the picture of her face. Two tests depend on timing, since a touch counts or not according to
 * what her face is doing.
 */
#include "engine/engine.h"
#include "hub/baby/baby.h"
#include "hub/display/display_scene.h"
#include "hub/dress_up/dress_up_scene.h"
#include "kit/app/progress.h"
#include "kit/ui/menus.h"
#include "tests/hub/dress_up_player.h"
#include "tests/support/test_game.h"

using namespace engine;
using namespace dress_up_player;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A point in the window that lies on the baby in the dress-up scene.
constexpr Vec2 kTummy{155, 170};

// Keeps the order in which the game lists its nodes, so the result shows the layers as well as the
// clothes.
std::vector<std::string> worn(const TestGame& game) {
  std::vector<std::string> pictures;
  for (const Node* node : game.nodes()) {
    if (node->pictureName().starts_with("hz_xzt_")) pictures.push_back(node->pictureName());
  }
  return pictures;
}

bool faceIs(const TestGame& game, std::string_view family) {
  return game.find<Baby>()->face()->pictureName().starts_with(family);
}

TEST(DressUp, EveryItemReplacesTheLastOfItsKindAndTheLayersLieInOrder) {
  TestGame game({.size = drive::kShapes[0]});
  game.open("dress-up");

  for (int item = 1; item <= ClothingCategory::kItems; ++item) {
    // Dressed in the reverse of the order expected below, so the layers cannot simply follow the
    // order of dressing. Five entries also mean that the items of the round before are gone.
    for (const char* code : {"wj", "mz", "yf", "kz", "wz"}) dressIn(game, code, item);
    EXPECT_THAT(worn(game), ElementsAre(wornItem("wz", item), wornItem("kz", item), wornItem("yf", item),
                                        wornItem("mz", item), wornItem("wj", item)));
    EXPECT_TRUE(game.shows("starEffect.plist"));
    EXPECT_FALSE(game.find<PZScrollView>());
  }
}

TEST(DressUp, PantsHideTheDiaperAndCancelStartsAfresh) {
  TestGame game;
  game.open("dress-up");
  EXPECT_EQ(game.findAll("ui_next_1.png").size(), 1u);
  EXPECT_FALSE(game.shows("ui_skip_1.png"));

  openWardrobe(game, "kz");
  // This button closes the grid without a choice. The one named ui_cancel_1.png undresses her and
  // shows just while she wears something.
  game.tap("ui_cancel.png");
  game.wait(0.4);
  EXPECT_THAT(worn(game), IsEmpty());
  EXPECT_FALSE(game.shows("ui_cancel_1.png"));

  // An item of another category leaves the diaper in place; the pants then take it away.
  dressIn(game, "yf", 1);
  EXPECT_TRUE(game.shows("body_nb.png"));
  dressIn(game, "kz", 1);
  EXPECT_FALSE(game.shows("body_nb.png"));

  game.tap("ui_cancel_1.png");
  EXPECT_THAT(worn(game), IsEmpty());
  EXPECT_TRUE(game.shows("body_nb.png"));
  EXPECT_FALSE(game.shows("ui_cancel_1.png"));
}

TEST(DressUp, ATouchMakesHerLaughUnlessSheIsBlinkingOrLaughing) {
  TestGame game;
  game.open("dress-up");
  // Waits for the blink itself, because a touch is ignored just while it lasts.
  ASSERT_TRUE(game.waitUntil([&] { return faceIs(game, "body_zy"); }, 3.2));
  game.takeSounds();
  game.tap(kTummy);
  EXPECT_THAT(game.takeSounds(), IsEmpty());

  game.wait(1);
  game.tap(kTummy);
  game.wait(2);
  // The laugh of the tap two seconds ago still runs, so this one must add no second sound.
  game.tap(kTummy);
  EXPECT_TRUE(faceIs(game, "body_kx"));
  EXPECT_THAT(game.takeSounds(), ElementsAre("babylaugh.mp3"));
  EXPECT_TRUE(game.waitUntil([&] { return faceIs(game, "body_zy"); }, 6));
}

TEST(DressUp, NextInTheMiddleOfALaughLeavesNothingToCallTheOldScene) {
  TestGame game;
  game.open("dress-up");
  const Weak<Node> dressUp = game.find<LX_DressUp>();
  game.tap(kTummy);
  game.wait(0.5);

  const Vec2 next = game.placeOf("ui_next_1.png");
  // Pressed and lifted by hand, so that the test itself chooses the short frame that follows.
  game.down(next);
  game.up(next);
  game.app().advance(0.004);  // a frame of a fast display
  EXPECT_TRUE(game.find<KWO_DisplayScene>());
  // Eight seconds are time enough for a leftover step of the laugh to change the new baby's face.
  EXPECT_FALSE(game.waitUntil([&] { return !faceIs(game, "body_zc"); }, 8));
  EXPECT_FALSE(dressUp);
}

TEST(DressUp, ALockedCellOffersItsCategoryForCoins) {
  TestGame game({.store = {{"My_Coins", "60"}}});
  game.open("dress-up");
  openWardrobe(game, "mz");
  // The lock is set by hand, so the test does not depend on which items start out locked.
  game.find<PZMenuLockItemImage>()->locked = true;
  game.tap("hz_sl_mz_mz_8.png");
  game.wait(0.4);
  EXPECT_TRUE(game.shows("ui_js_hats.png"));

  game.tap("ui_un_1.png");
  // Paying opens the category but does not put the tapped item on. Of the 60 coins 10 are left, so
  // the price was 50.
  EXPECT_THAT(worn(game), IsEmpty());
  EXPECT_EQ(progress::coins(), 10);
  EXPECT_TRUE(progress::isUnlocked("unlock_hats"));
  EXPECT_FALSE(progress::isUnlocked("unlock_pants"));
}

}  // namespace
