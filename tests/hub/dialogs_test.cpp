/*
 * Plays the coin dialogs, the tool bar and the tally of tools in an otherwise empty scene. The
 * fixture is the delegate of them all and notes each callback as a short text in one list, so a
 * test compares that list to learn what was reported and in which order. Balances are read from
 * progress, and the tally takes its tools from the shared game state. The last test does without
 * the fixture, because it needs a new game for each window shape.
 */
#include "engine/engine.h"
#include "hub/dialogs/congratulations.h"
#include "hub/dialogs/offer_dialogs.h"
#include "hub/dialogs/tools_result_dialog.h"
#include "hub/numbers.h"
#include "hub/top_tool_bar.h"
#include "kit/app/notification_names.h"
#include "kit/app/progress.h"
#include "kit/app/shared_service.h"
#include "kit/ui/touchable_sprite.h"
#include "tests/hub/hall_player.h"
#include "tests/support/ink.h"
#include "tests/support/test_game.h"

using namespace engine;
using hall_player::kClose;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kPay = "ui_un_1.png";
constexpr const char* kTool = "ui_tsbic_8.png";

/// A bare room under a tool bar, which notes what the bar and the dialogs tell it.
class Dialogs : public testing::Test,
                public KWA_CommonTopToolBarDelegate,
                public LW_ToolPurchaseDelegate,
                public LW_ClothingPurchaseDelegate,
                public LW_CongratulationsDelegate {
 protected:
  // The game is a member and so already runs when this body asks for the director. The calls made
  // during the start are dropped, so that tests see just their own.
  Dialogs() {
    director().runScene(Scene::create());
    bar = KWA_CommonTopToolBarLayer::showTopToolBar(this);
    game.takeShellCalls();
  }

  // The wait lets the dialog come in before a test taps it.
  void open(Node* dialog) {
    director().runningScene()->add(dialog, {.z = 20});
    game.wait(0.3);
  }

  // The tag 7 comes back through the delegate, so a sale is heard as "tool 7".
  void offerTool(int price) {
    auto* dialog = LW_CoinsNotEnoughDialog::create(false, price, kTool, 7);
    dialog->setToolPurchaseDelegate(this);
    open(dialog);
  }

  void congratulate(bool skip) {
    auto* dialog = LW_Congratulations::create(skip);
    dialog->setCongratulationsDelegate(this);
    open(dialog);
  }

  /// The tools are worth 1, 2, 4 and so on.
  void showTally(int tools, int used) {
    for (int i = 0; i < tools; ++i) {
      auto* tool = YRTouchableSprite::spriteWithFileName(kTool);
      tool->resultPicture = kTool;
      // Doubling values make the total tell which tools were counted: with three of five used it
      // is 1 + 2 + 4 = 7, and no other choice of tools gives 7.
      tool->coinValue = 1 << i;
      tool->used = i < used;
      // The tally is given no list. It reads this shared one, which therefore has to be filled
      // before it is shown.
      GameSharedService::getGameInstance()->toolResults.emplace_back(tool);
    }
    LW_ToolsResultAlertDialog::showPopupScrollViewWithDelegate();
    game.wait(1.1);
  }

  void onToolBarClickSkipCoins() override { heard.emplace_back("skip"); }
  void onToolBarClickNextCoins() override { heard.emplace_back("next"); }
  void onToolPurchaseSucceeded(int tag) override { heard.push_back(format("tool %d", tag)); }
  void onClothingPurchaseSucceeded(int id) override { heard.push_back(format("clothing %d", id)); }
  void closeCongratulationsAlert() override { heard.emplace_back("close"); }
  void okCongratulationsAlert() override { heard.emplace_back("ok"); }

  // Sums in the tests count from these 15 coins.
  TestGame game{{.store = {{"My_Coins", "15"}}}};
  KWA_CommonTopToolBarLayer* bar;
  std::vector<std::string> heard;
};

}  // namespace

TEST_F(Dialogs, ToolBarReportsSkipAndNextWhileEnabled) {
  game.tap("ui_skip_1.png");
  // The two buttons are swapped by hand, since a tap needs its button to be visible.
  bar->skipItem()->setVisible(false);
  bar->nextItem()->setVisible(true);
  game.tap("ui_next_1.png");
  bar->setAllButtonTouchEnable(false);
  // Neither this tap nor the one on the coin button may have an effect now, so the list stays at
  // two entries and no purchase layer opens.
  game.tap("ui_next_1.png");
  game.tap("ui_jbl_2.png");
  EXPECT_THAT(heard, ElementsAre("skip", "next"));
  EXPECT_FALSE(game.find<LW_PurchaseCoinsLayer>());
}

TEST_F(Dialogs, BalanceStaysBetweenTheCoinAndTheButton) {
  for (const int balance : {99, 100, 1000, 99999}) {
    // Adds the difference, so the balance becomes exactly the wanted one: from 15 to 99 it adds
    // 84.
    progress::addCoins(balance - progress::coins());
    notifications().post(kCoinsChanged);
    game.wait(0.4);
    const auto* label = game.find<YRImageLabelSprite>();
    EXPECT_EQ(label->shownText(), std::to_string(balance));
    // The last child is the rightmost digit. It may reach less than two points into the button's
    // box.
    EXPECT_LT(label->children().back()->worldBox().right(), game.find("ui_jbl_2.png")->worldBox().x + 2)
        << balance;
  }
}

TEST_F(Dialogs, ToolIsRefusedOneCoinShortAndSoldAtItsPrice) {
  // One more than the balance of 15: paying closes this offer without a sale and leads to another
  // panel.
  offerTool(16);
  game.tap(kPay);
  game.wait(0.3);
  EXPECT_FALSE(game.shows(kPay));
  EXPECT_THAT(heard, IsEmpty());
  game.tap("uk_fc1.png");
  EXPECT_FALSE(game.shows("ui_skip_1.png")) << "the mini-games are on top";
  // Leaves the mini-games by hand. Back in the room, no panel may be left over.
  director().popScene();
  game.step();
  EXPECT_FALSE(game.find<PanelDialog>());

  // Exactly the balance, which is enough and leaves 0.
  offerTool(15);
  game.tap(kPay);
  game.wait(0.4);
  EXPECT_THAT(heard, ElementsAre("tool 7"));
  EXPECT_TRUE(game.showsText("0"));
  EXPECT_FALSE(game.find<PanelDialog>());
}

TEST_F(Dialogs, PayingUsesTheBalanceOfThatMoment) {
  // At 15 coins the price of 50 is out of reach when the dialog opens. The 45 that arrive
  // meanwhile make 60, so paying works and leaves 10.
  auto* dialog = LW_UnlockClothingDialog::create(50, kTool, 5002);
  dialog->setClothingPurchaseDelegate(this);
  open(dialog);
  EXPECT_TRUE(game.shows("ui_wz_4.png"));
  progress::addCoins(45);
  game.tap(kPay);
  EXPECT_EQ(progress::coins(), 10);

  offerTool(10);
  // The opposite case: the offer of 10 was affordable when it opened, but 9 coins are left at the
  // tap, so nothing is sold or taken.
  ASSERT_TRUE(progress::spendCoins(1));
  game.tap(kPay);
  EXPECT_EQ(progress::coins(), 9);
  EXPECT_THAT(heard, ElementsAre("clothing 5002"));
}

TEST_F(Dialogs, CongratulationsAskForAnAdvertOnlyWhenTheyStayOpen) {
  // Tapped away soon after opening, so even a second later no advert has been asked for.
  congratulate(true);
  game.tap("ui_un_3.png");
  game.wait(1);
  EXPECT_THAT(game.takeShellCalls(), IsEmpty());

  congratulate(false);
  // Here the dialog stays open for the second that the first one was not given, and the advert is
  // asked for once.
  game.wait(1);
  game.tap(kClose);
  EXPECT_THAT(game.takeShellCalls(), ElementsAre("loadChartBoost()"));
  EXPECT_THAT(heard, ElementsAre("ok", "close"));
}

TEST_F(Dialogs, TallyPaysForTheUsedToolsOnceAndLeadsToTheHall) {
  showTally(5, 3);
  // Covering and uncovering the scene makes the tally enter it again, and the second show below
  // asks for it once more. Neither may pay the 7 coins again.
  director().pushScene(Scene::create());
  game.step();
  director().popScene();
  game.step();
  LW_ToolsResultAlertDialog::showPopupScrollViewWithDelegate();
  EXPECT_EQ(progress::coins(), 15 + 7);
  EXPECT_TRUE(game.showsText("7") && game.showsText("22"));
  // The unused tools are listed too, but just the three used ones carry the mark.
  EXPECT_THAT(game.findAll(kTool), SizeIs(5));
  EXPECT_THAT(game.findAll("duihao.png"), SizeIs(3));

  game.tap("ui_done_1.png");
  hall_player::waitForBaby(game);
  EXPECT_TRUE(game.showsText("22"));
  // An emptied list keeps these tools out of the next tally.
  EXPECT_THAT(GameSharedService::getGameInstance()->toolResults, IsEmpty());
}

TEST_F(Dialogs, LongTallyEndsAtItsFirstRowAndScrolls) {
  showTally(9, 0);
  const auto* list = game.find<LW_ToolsResultAlertDialog>();
  // Nine rows do not fit, and the list must come to rest with the first one in view.
  EXPECT_FLOAT_EQ(list->offset(), list->topOffset());
  const Vec2 middle = list->worldBox().center();
  game.drag(middle, middle + Vec2{0, 60});
  // Half of the dragged 60 points is enough, as a drag may lose some of its way before the list
  // follows.
  EXPECT_GT(list->offset(), list->topOffset() + 30);
}

TEST(Tally, EveryValueAndTheTotalReadWholeInEveryShape) {
  // Together 42, the total expected below. Tools left over from the shape before would raise it.
  const std::pair<const char*, int> tools[] = {
      {"ui_tsbic_16.png", 10}, {"ui_tsbic_15.png", 15}, {"ui_tsbic_8.png", 8},
      {"ui_tsbic_13.png", 6},  {"ui_tsbic_1.png", 3},
  };
  for (const drive::Shape shape : drive::kShapes) {
    TestGame game({.size = shape});
    director().runScene(Scene::create());
    for (const auto& [icon, coins] : tools) {
      auto* tool = YRTouchableSprite::spriteWithFileName(icon);
      tool->resultPicture = icon;
      tool->coinValue = coins;
      tool->used = true;
      GameSharedService::getGameInstance()->toolResults.emplace_back(tool);
    }
    LW_ToolsResultAlertDialog::showPopupScrollViewWithDelegate();
    game.wait(1.5);

    // The return type is spelled out to hand back the child itself; without it the lambda would
    // return a copy of the node.
    const auto pieceOf = [](const Node& holder, std::string_view picture) -> const Node& {
      const auto found = std::ranges::find(holder.children(), picture, &Node::pictureName);
      EXPECT_NE(found, holder.children().end()) << picture;
      return **found;
    };
    for (int row = 0; const auto& [icon, coins] : tools) {
      // The cells come in the order in which the tools were added, so the row number pairs each
      // cell with its tool.
      const Node& cell = *game.findAll("ui_tck_4.png").at(row++);
      const Node& value = *cell.children().back();
      EXPECT_EQ(value.shownText(), std::to_string(coins));
      EXPECT_EQ(inkOverlap(value, pieceOf(cell, numbers::kCoinIcon)), 0) << coins << " at " << shape.height;
      EXPECT_EQ(inkOverlap(value, pieceOf(cell, icon)), 0) << coins << " at " << shape.height;
    }
    const Node& panel = *game.find<YRImageLabelSpriteFormated>()->parent();
    const Node& total = *game.find<YRImageLabelSpriteFormated>();
    EXPECT_EQ(total.shownText(), "42");
    EXPECT_EQ(inkOverlap(total, pieceOf(panel, numbers::kCoinIcon)) +
                  inkOverlap(total, pieceOf(panel, "ui_wz_2.png")),
              0)
        << shape.height;
  }
}
