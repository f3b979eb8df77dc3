/*
 * Runs games against a prepared store, screen size or asset folder and checks the services behind
 * the scenes: launch, progress, shared state, texts, layout and screenshots. Progress lives on
 * disk between launches, so its tests restart the game, or open a second Store on the same folder,
 * to see what was really saved.
 */
#include <filesystem>

#include "engine/engine.h"
#include "engine/services/files.h"
#include "engine/services/store.h"
#include "kit/app/leftover_test_scene.h"
#include "kit/app/notification_names.h"
#include "kit/app/progress.h"
#include "kit/app/shared_service.h"
#include "kit/support/languages.h"
#include "kit/ui/utilities.h"
#include "tests/support/store_flushes.h"
#include "tests/support/test_game.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(Launch, OnlyTheFirstOneSchedulesTheReminders) {
  TestGame game;
  const auto reminder = [](int id, int delay) {
    return format(R"(setLocalNotification(%d, "", "Your Daily Bonus is ready! Get it Now!", %d))", id, delay);
  };
  // The old reminders must be cancelled before the new ones are set. The delays grow by 86400 from
  // one to the next: 3600, 90000, 176400.
  EXPECT_THAT(game.takeShellCalls(), ElementsAre("cancelLocalNotification(1)", "cancelLocalNotification(2)",
                                                 "cancelLocalNotification(3)", reminder(1, 3600),
                                                 reminder(2, 90000), reminder(3, 176400)));
  game.restart();
  EXPECT_THAT(game.takeShellCalls(), ElementsAre());
}

TEST(Launch, OnlyAReturnToTheForegroundEnablesSharing) {
  TestGame game;
  int heard = 0;
  notifications().observe(kShareButtonEnable, {director().runningScene(), [&] { ++heard; }});
  // Losing the context must not count as a return, and the second resume has no pause before it,
  // so the count stops at 1.
  game.loseContext();
  EXPECT_EQ(heard, 0);
  game.app().pause();
  game.app().resume();
  game.app().resume();
  EXPECT_EQ(heard, 1);
}

TEST(Launch, TheLeftoverSceneRuns) {
  TestGame game;
  director().runScene(LeftoverTestScene::scene());
  game.find<LeftoverTestScene>()->showPowder();
  game.wait(1);
  game.tap("ui_draw_button1.png");
  game.tap("pt_play4.png");
  EXPECT_FALSE(game.find<LeftoverTestScene>());
}

TEST(Progress, NeverGoesNegativeOverflowsOrBuysBeyondTheLastLevel) {
  // Both stored values are out of range: -5 coins must read as 0, and level 9 must come back as 5.
  TestGame game({.store = {{"My_Coins", "-5"}, {"My_Level", "9"}}});
  EXPECT_EQ(progress::coins(), 0);
  EXPECT_FALSE(progress::spendCoins(1));
  progress::addCoins(INT_MAX);
  // The balance is already INT_MAX, so these 10 must be dropped instead of wrapping to a negative
  // number. The level below is then refused although there are coins enough.
  progress::addCoins(10);
  EXPECT_FALSE(progress::buyLevel(200));
  game.restart();
  EXPECT_EQ(progress::coins(), INT_MAX);
  EXPECT_EQ(progress::level(), 5);
}

TEST(Progress, APaymentReachesTheDiskOnlyTogetherWithWhatItBought) {
  TestGame game({.store = {{"My_Coins", "20"}}});
  const auto saved = [] {
    // A fresh Store reads the files as they are now, not what the running game still holds in
    // memory.
    const Store disk(files().writableFolder());
    return std::pair(disk.getInt("My_Coins"), disk.getBool("unlock_lamp"));
  };
  StoreFlushes flushes(files().writableFolder());
  // The purchase runs inside the payment. Until it returns, the disk must still show 20 coins and
  // no lamp, so a crash in between loses neither; then 5 coins and the lamp arrive in a single
  // flush.
  EXPECT_TRUE(progress::spendCoins(15, [&] {
    EXPECT_EQ(saved(), std::pair(20, false));
    progress::unlock("unlock_lamp");
    EXPECT_EQ(saved(), std::pair(20, false));
  }));
  EXPECT_EQ(saved(), std::pair(5, true));
  EXPECT_EQ(flushes.take(), 1);
}

TEST(Progress, AStoredPromisePaysAtMostWhatTheGameCouldHavePromised) {
  int mostPromised = 0;
  {
    TestGame game;
    // The ceiling is measured instead of written down: whatever a hundred promises of the largest
    // prize leave on disk is the most that a stored promise may pay.
    for (int prize = 0; prize < 100; ++prize) progress::promiseCoins(progress::kLargestPrize);
    mostPromised = Store(files().writableFolder()).getInt("Promised_Coins");
  }
  const std::pair<const char*, int> cases[] = {{"2000000000", mostPromised}, {"30", 30}, {"-7", 0}};
  for (const auto& [promised, paid] : cases) {
    SCOPED_TRACE(promised);
    TestGame game({.store = {{"My_Coins", "5"}, {"Promised_Coins", promised}}});
    EXPECT_EQ(progress::coins(), 5 + paid);
    // A second launch shows that the promise was used up: with 30 promised, the balance is 35
    // before and after.
    game.restart();
    EXPECT_EQ(progress::coins(), 5 + paid);
  }
}

TEST(SharedService, ResetKeepsTheSwitchTheClinicCaseAndTheSlots) {
  TestGame game;
  GameSharedService& shared = *GameSharedService::getGameInstance();
  shared.musicOn = false;
  shared.clinicCase = shared.babyLook = shared.levelUpRoom = 2;
  // Index 4 is accepted, while -1 and 5 lie just outside the slots and must be ignored.
  for (const int index : {-1, 4, 5}) shared.setFirgerWithinDex(index, Node::create());
  game.step();
  shared.resetAll();
  EXPECT_EQ(std::tuple(shared.musicOn, shared.clinicCase, shared.babyLook, shared.levelUpRoom),
            std::tuple(false, 2, 0, 0));
  EXPECT_TRUE(shared.getFigerWithIndex(4));
  EXPECT_FALSE(shared.getFigerWithIndex(5) || shared.getFigerWithIndex(-1));
}

TEST(Languages, ReadEntriesAndSkipWhatIsMalformed) {
  const drive::TemporaryFolder pack;
  // A later entry for the same key wins, and the last line counts even without its semicolon. The
  // remark, the lone quote, the empty value, the key without a value and the 10240 characters must
  // not disturb their neighbours.
  const std::string table =
      "a remark\n\"Stamp\" = \"old\";\n\"Stamp\"=\"スタンプ\";\n\";\n\"Chalk\" = \"\";\n\"Mail\";\n\"Long\" "
      "= \"" +
      std::string(10240, 'x') + "\";\n\"Last\" = \"unended\"";
  ASSERT_TRUE(writeFileAtomically(pack.path() + "jp.txt", table));
  drive::Stage stage({.assets = pack.path(), .language = Language::Japanese});
  auto* languages = PZSupports::PZLanguages::curLanguages();
  languages->resetCurrentLanguage();

  EXPECT_EQ(languages->valueForString("Stamp"), "スタンプ");
  EXPECT_EQ(languages->valueForString("Last"), "unended");
  // A key without a usable entry comes back as its own text, whether it was skipped or is absent
  // like Pencil.
  for (const char* key : {"Chalk", "Mail", "Long", "Pencil"}) EXPECT_EQ(languages->valueForString(key), key);
}

TEST(Layout, LayersKeepTheirDistanceToTheirEdges) {
  TestGame game({.size = {1080, 1920}});
  // The window is 320 units wide whatever the pixels, so its height here is 320 * 1920 / 1080 =
  // 568.89.
  EXPECT_THAT(windowSize().at(1, 1), IsNear(Vec2{320, 568.89f}));
  EXPECT_THAT(PZUtilities::scaleLayerToRightTop(Layer::create())->toWorld({320, 480}),
              IsNear(Vec2{320, 568.89f}));
  // The layer is taller than the window, yet the middle of its top edge must land on the middle of
  // the window's.
  EXPECT_THAT(PZUtilities::scaleLayerToMiddleBottom(Layer::create(), {100, 1000})->toWorld({50, 1000}),
              IsNear(Vec2{160, 568.89f}));
}

TEST(Screenshot, OneThatCannotBeSavedIsReportedAndLandsNowhere) {
  TestGame game;
  const std::string album = game.shell().albumPath;
  for (const std::string& folder : {std::string(), album + "absent/"}) {
    game.shell().albumPath = folder;
    EXPECT_FALSE(PZUtilities::saveScreenToFile({director().runningScene()}));
    EXPECT_THAT(game.takeLog(), Contains(HasSubstr("screenshot")));
  }
  EXPECT_TRUE(std::filesystem::is_empty(album));
  // With no album folder the bare file name would resolve against the working directory, so that
  // is checked too.
  EXPECT_FALSE(std::filesystem::exists("screen.png"));
}

}  // namespace
