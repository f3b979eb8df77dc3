// What holds for every room.

#include <numeric>

#include "care/activity/tool.h"
#include "hub/baby/baby.h"
#include "kit/app/progress.h"
#include "tests/care/bath/bath_player.h"
#include "tests/care/bedtime/bedtime_player.h"
#include "tests/care/clinic/clinic_player.h"
#include "tests/care/diaper/diaper_player.h"
#include "tests/care/feeding/feeding_player.h"
#include "tests/care/room_game.h"

using namespace engine;

namespace {

struct Room {
  const char* name;
  const char* screen;
  void (*play)(RoomPlayer, int tasks);
  std::vector<int> coinsOfTasks;
  int priceOfLocks;
  int clinicCase = 0;

  int tasks() const { return static_cast<int>(coinsOfTasks.size()); }
  int pay(int tasksDone) const { return std::reduce(coinsOfTasks.begin(), coinsOfTasks.begin() + tasksDone); }
};

void PrintTo(const Room& room, std::ostream* out) { *out << room.name; }

const Room kRooms[] = {
    {"Fever", "clinic", playClinic, {1, 1, 1, 2, 5}, 5, 0},
    {"Injection", "clinic", playClinic, {1, 1, 1, 2, 5}, 5, 1},
    {"Feeding", "feeding", playFeeding, {2, 3, 2, 8}, 10},
    {"Diaper", "diaper", playDiaper, {2, 2, 2, 4, 10}, 15},
    {"Bath", "bath", playBath, {2, 2, 3, 5, 13}, 20},
    {"Bedtime", "bedtime", playBedtime, {3, 3, 3, 6, 15}, 100},
};

class EveryRoom : public testing::TestWithParam<Room> {
 protected:
  /// Four visits, with just the coins for the locks.
  void expectEveryLookToEndIn(drive::Shape shape) {
    RoomGame game(room.screen, {.shape = shape, .coins = room.priceOfLocks});
    for (int look = 1; look <= 4; ++look) {
      SCOPED_TRACE(testing::Message() << "look " << look);
      game.visit(room.screen, look, room.clinicCase);
      EXPECT_EQ(game.shows("suo.png"), look == 1) << "a bought tool stays bought";

      room.play(game, room.tasks());
      EXPECT_FALSE(game.shows("ui_skip_1.png"));
      EXPECT_EQ(game.player.leave(), room.pay(room.tasks()));
      EXPECT_EQ(progress::coins(), look * room.pay(room.tasks()));
    }
  }

  /// Plays the room to its end with something else done at every step.
  void expectToEndDespite(const std::function<void(RoomGame&)>& interruption) {
    RoomGame game(room.screen, {.clinicCase = room.clinicCase});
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
    game.visit(room.screen, 1, room.clinicCase);
    room.play(game, tasks);
    EXPECT_FALSE(game.shows("ui_next_1.png"));
    EXPECT_EQ(game.player.leave(), room.pay(tasks)) << "after " << tasks << " tasks";
  }
}

TEST_P(EveryRoom, EndsThoughTheBookIsOpenedAtEveryStep) {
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
  const int afterFirst = objectsAfterVisit();
  EXPECT_EQ(objectsAfterVisit(), afterFirst);
}
