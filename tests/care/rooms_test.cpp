// What holds for every room.

#include <numeric>

#include "care/activity/tool.h"
#include "hub/baby/baby.h"
#include "kit/app/layout.h"
#include "kit/app/progress.h"
#include "tests/care/bath/bath_player.h"
#include "tests/care/bedtime/bedtime_player.h"
#include "tests/care/clinic/clinic_player.h"
#include "tests/care/diaper/diaper_player.h"
#include "tests/care/feeding/feeding_player.h"
#include "tests/care/room_game.h"

using namespace engine;

namespace {

// A row of the table that the tests below run over. Two rows may share a screen: Fever and
// Injection both open the clinic and differ in clinicCase. The coins are listed in the order of
// the tasks, and their number is also the number of tasks.
struct Room {
  const char* name;
  const char* screen;
  void (*play)(RoomPlayer, int tasks);
  std::vector<int> coinsOfTasks;
  int priceOfLocks;
  int clinicCase = 0;

  int tasks() const { return static_cast<int>(coinsOfTasks.size()); }
  // The sum of the first payments: for Fever, three tasks pay 3 and all five pay 10. No tasks pay
  // 0, and tasksDone must not go past the list.
  int pay(int tasksDone) const { return std::reduce(coinsOfTasks.begin(), coinsOfTasks.begin() + tasksDone); }
};

// GoogleTest prints the parameter through this, and the suite below makes test names of it, so
// names must be unique and hold only letters, digits and underscores.
void PrintTo(const Room& room, std::ostream* out) { *out << room.name; }

const Room kRooms[] = {
    {"Fever", "clinic", playClinic, {1, 1, 1, 2, 5}, 5, 0},
    {"Injection", "clinic", playClinic, {1, 1, 1, 2, 5}, 5, 1},
    {"Feeding", "feeding", playFeeding, {2, 3, 2, 8}, 10},
    {"FeedingByTouch", "feeding", playFeedingByTouch, {2, 3, 2, 8}, 10},
    {"Diaper", "diaper", playDiaper, {2, 2, 2, 4, 10}, 15},
    {"Bath", "bath", playBath, {2, 2, 3, 5, 13}, 20},
    {"Bedtime", "bedtime", playBedtime, {3, 3, 3, 6, 15}, 100},
};

class EveryRoom : public testing::TestWithParam<Room> {
 protected:
  /// Four visits, with just the coins for the locks.
  void expectEveryLookToEndIn(drive::Shape shape) {
    // The coins are just enough to buy the locks once, so a lock that came back on a later look
    // could not be told from a bought one by money left over.
    RoomGame game(room.screen, {.shape = shape, .coins = room.priceOfLocks});
    for (int look = 1; look <= 4; ++look) {
      SCOPED_TRACE(testing::Message() << "look " << look);
      game.visit(room.screen, look, room.clinicCase);
      EXPECT_EQ(game.shows("suo.png"), look == 1) << "a bought tool stays bought";

      room.play(game, room.tasks());
      EXPECT_FALSE(game.shows("ui_skip_1.png"));
      EXPECT_EQ(game.player.leave(), room.pay(room.tasks()));
      // The starting coins went on the locks, so only pay is left: in Feeding, 15 after the first
      // look and 60 after the fourth.
      EXPECT_EQ(progress::coins(), look * room.pay(room.tasks()));
    }
  }

  /// Plays the room to its end with something else done at every step.
  void expectToEndDespite(const std::function<void(RoomGame&)>& interruption) {
    RoomGame game(room.screen, {.clinicCase = room.clinicCase});
    // The room is played by a second player that carries the interruption. The interruption itself
    // uses game.player, which has no interlude, so it does not set itself off again.
    room.play({game, [&] { interruption(game); }}, room.tasks());
    game.wait(3);
    EXPECT_EQ(game.player.ticks(), room.tasks());
    EXPECT_TRUE(game.shows("ui_next_1.png"));
    EXPECT_EQ(game.player.leave(), room.pay(room.tasks()));
  }

  const Room& room = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, EveryRoom, testing::ValuesIn(kRooms), testing::PrintToStringParamName());

}  // namespace

TEST_P(EveryRoom, IsPlayedWithEveryLookInTheShortWindow) { expectEveryLookToEndIn(drive::kShapes[0]); }

TEST_P(EveryRoom, IsPlayedWithEveryLookInTheUsualWindow) { expectEveryLookToEndIn(drive::kShapes[1]); }

TEST_P(EveryRoom, IsPlayedWithEveryLookInTheTallWindow) { expectEveryLookToEndIn(drive::kShapes[2]); }

TEST_P(EveryRoom, SkipPaysOnlyForTheToolsUsed) {
  RoomGame game(room.screen);
  for (int tasks = 0; tasks < room.tasks(); ++tasks) {
    // A new visit for each count, so that play starts from no ticks. The round with no tasks
    // leaves at once by Skip and must be paid nothing.
    game.visit(room.screen, 1, room.clinicCase);
    room.play(game, tasks);
    EXPECT_FALSE(game.shows("ui_next_1.png"));
    EXPECT_EQ(game.player.leave(), room.pay(tasks)) << "after " << tasks << " tasks";
  }
}

TEST_P(EveryRoom, EndsThoughTheBookIsOpenedAtEveryStep) {
  // Closed again at once, and left open long enough for things in the room to have happened
  // meanwhile.
  for (const double readingSeconds : {0, 12}) {
    expectToEndDespite([&](RoomGame& game) {
      game.player.openBook();
      game.wait(readingSeconds);
      game.player.closeBook();
    });
  }
}

TEST_P(EveryRoom, EndsThoughTheMiniGamesAreVisitedAtEveryStep) {
  expectToEndDespite([](RoomGame& game) { game.player.visitMiniGames(); });
}

TEST_P(EveryRoom, EndsThoughFinishedToolsAreUsedAgainAtEveryStep) {
  expectToEndDespite([](RoomGame& game) {
    game.wait(4);
    const Vec2 chest = game.find<Baby>()->toWorld(Baby::sheetPoint({317, 440}));
    for (const Tool* tool : game.findAll<Tool>()) {
      // Only tools that have done their work and can still be dragged are tried; one whose first
      // use is yet to come would do a task out of the script's hands.
      if (!tool->used || !tool->isTouchEnabled()) continue;
      game.drag(gripOf(*tool), chest);
      game.wait(4);
    }
  });
}

TEST_P(EveryRoom, LeavesNothingBehind) {
  RoomGame game(room.screen, {.clinicCase = room.clinicCase});
  const auto objectsAfterVisit = [&] {
    game.visit(room.screen, 1, room.clinicCase);
    room.play(game, room.tasks());
    game.player.leave();
    game.open("title");
    game.open("title");
    return Object::aliveCount();
  };
  // The first visit sets the measure, as it may load things that stay for good. A second one just
  // like it must add nothing to them.
  const int afterFirst = objectsAfterVisit();
  EXPECT_EQ(objectsAfterVisit(), afterFirst);
}

namespace {

/// Where a finger is, and where it would take what it holds.
struct Reach {
  Vec2 from;
  Vec2 to;
};

/// Puts a finger on a tool that has its turn, and answers how it would bring the tool's anchor to a point.
Reach takeTool(RoomGame& game, const char* picture, const std::function<Vec2()>& target) {
  const Tool& tool = game.player.tool(picture);
  const Vec2 grip = gripOf(tool);
  game.down(grip);
  game.step();
  return {grip, grip + target() - tool.parent()->toWorld(tool.position())};
}

Reach takeToArrow(RoomGame& game, const char* picture) {
  return takeTool(game, picture, [&] {
    const Node* arrow = game.find("ui_jt 2.png");
    return arrow->toWorld(arrow->size().at(0.1f, 0.1f));
  });
}

// The name must be in the table, as the result of the search is used unchecked. The reference
// stays good because the table lasts for the whole run.
const Room& roomNamed(std::string_view name) { return *std::ranges::find(kRooms, name, &Room::name); }

struct Holding {
  const char* name;
  const Room& room;
  int tasksBefore;
  Reach (*take)(RoomGame&);
  /// The tool, if it is one.
  const char* tool;
  /// What shows only while it is held.
  const char* inHand;
};

void PrintTo(const Holding& holding, std::ostream* out) { *out << holding.name; }

// Stands below kRooms because its rows look rooms up there while it is being built, and tables in
// one file are built from top to bottom.
const Holding kHoldings[] = {
    {"Shampoo", roomNamed("Bath"), 0, [](RoomGame& game) { return takeToArrow(game, bath::kShampoo); },
     bath::kShampoo, "tsb_qx_1.png"},
    {"Stethoscope", roomNamed("Fever"), 0,
     [](RoomGame& game) { return takeToArrow(game, clinic::kStethoscope); }, clinic::kStethoscope,
     "tsb_yl_1.png"},
    {"Dropper", roomNamed("Fever"), 3,
     [](RoomGame& game) {
       const Vec2 bottle = game.placeOf(clinic::kBottle);
       game.down(bottle);
       game.step();
       // Here the finger goes down on the bottle and the dropper appears in hand, so there is no
       // tool whose way home could be checked.
       return Reach{bottle, clinic::mouthPlace(game)};
     },
     nullptr, "yl_tool_tsy_3.png"},
    {"Underpad", roomNamed("Diaper"), 0,
     [](RoomGame& game) {
       return takeTool(game, diaper::kUnderpad,
                       [&] { return game.find<Baby>()->torso()->toWorld(pixels(204, 300)); });
     },
     diaper::kUnderpad, "tsb_hnb_1.png"},
};

class HeldUnderADialog : public testing::TestWithParam<Holding> {};

INSTANTIATE_TEST_SUITE_P(, HeldUnderADialog, testing::ValuesIn(kHoldings), testing::PrintToStringParamName());

}  // namespace

TEST_P(HeldUnderADialog, GoesHomeAndDoesNothingThere) {
  const Holding& holding = GetParam();
  const Room& room = holding.room;
  RoomGame game(room.screen, {.clinicCase = room.clinicCase});
  room.play(game, holding.tasksBefore);
  const Reach reach = holding.take(game);
  ASSERT_TRUE(game.shows(holding.inHand));

  const Vec2 skip = game.placeOf("ui_skip_1.png");
  // A second finger presses Skip while the first still holds the tool.
  game.down(skip, 1);
  game.step();
  game.up(skip, 1);
  game.wait(0.4);
  ASSERT_TRUE(game.shows("ui_skipwz.png"));
  EXPECT_FALSE(game.shows(holding.inHand));
  if (holding.tool) {
    const Tool& tool = game.player.tool(holding.tool);
    EXPECT_THAT(tool.position(), IsNear(tool.home()));
  }

  // The first finger was never lifted, and now makes the whole move to the target. As the dialog
  // took the tool from it, neither the move nor the long hold nor the release may do the task.
  game.slide(reach.from, reach.to);
  game.wait(3);
  game.up(reach.to);
  game.wait(3);
  EXPECT_EQ(game.player.ticks(), holding.tasksBefore);
  const int before = progress::coins();
  // The skip dialog is already open, so leave, which begins by tapping Next or Skip, cannot be
  // used; these are its remaining taps.
  game.tap("ui_un_3.png");
  game.tap("ui_done_1.png");
  game.settle();
  EXPECT_EQ(progress::coins() - before, room.pay(holding.tasksBefore));
}
