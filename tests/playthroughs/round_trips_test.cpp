/*
 * Opens the other screens in turn, with the hall after each, and expects as many live objects and
 * texture bytes at the end as at the start. Both measurements go through the same lambda, which
 * first brings the clock, the shared service and the texture cache to the same state, so that only
 * leftovers can differ.
 */
#include "engine/engine.h"
#include "kit/app/shared_service.h"
#include "tests/support/test_game.h"

using namespace engine;

namespace {

constexpr int kRoundTrips = 200;

TEST(RoundTrips, BetweenTheHallAndTheOtherScreensLeaveNothingBehind) {
  TestGame game({.size = {320, 569}});
  const std::int64_t start = now();

  // The hall draws its baby from the clock, so that is put back before it is measured.
  const auto measureInTheHall = [&] {
    game.moveClock(static_cast<double>(start - now()));
    GameSharedService::getGameInstance()->resetAll();
    game.open("hall");
    assetPack().purgeUnusedTextures();
    return std::pair(Object::aliveCount(), Texture::totalBytes());
  };
  const auto before = measureInTheHall();

  const std::vector<std::string> screens = drive::Game::screenNames();
  for (int trip = 0; trip < kRoundTrips; ++trip) {
    game.open(screens[trip % screens.size()]);
    game.wait(5);
    game.drag(windowSize().at(0.1f, 0.08f), windowSize().center());
    game.wait(1);
    game.open("hall");
  }
  EXPECT_EQ(measureInTheHall(), before);
}

}  // namespace
