// MONKEY_SEED and MONKEY_STEPS choose another run than the usual one:
//
//     MONKEY_SEED=7 MONKEY_STEPS=100000 build/sanitize/playthroughs_tests --gtest_filter='*SmallHands*/bath'

#include "drive/monkey.h"
#include "engine/engine.h"
#include "engine/services/store.h"
#include "tests/support/test_game.h"

using namespace engine;

namespace {

/// Left alone the monkey soon wanders off, so it is put back on its screen this often.
constexpr int kStepsInAVisit = 2500;

std::uint32_t setting(const char* name, std::uint32_t usual) {
  const char* text = std::getenv(name);
  return text ? std::stoul(text) : usual;
}

std::string testName(const testing::TestParamInfo<std::string>& screen) {
  std::string name = screen.param;
  std::ranges::replace(name, '-', '_');
  return name;
}

class SmallHands : public testing::TestWithParam<std::string> {};

TEST_P(SmallHands, BreakNothing) {
  const std::uint32_t seed = setting("MONKEY_SEED", 1);
  const std::uint32_t steps = setting("MONKEY_STEPS", 20'000);
  // Said first, since a crash leaves no time for it.
  std::cout << "To replay: MONKEY_SEED=" << seed << " MONKEY_STEPS=" << steps << std::endl;

  const drive::Shape shape = drive::kShapes[seed % std::size(drive::kShapes)];
  TestGame game({.size = {shape.width / 2, shape.height / 2},
                 .seed = seed,
                 .now = 1'800'000'000 + seed,
                 .store = {{"My_Coins", seed % 2 ? "170" : "10"}}});
  drive::Monkey monkey(game, seed);
  for (std::uint32_t step = 0; step < steps; ++step) {
    if (step % kStepsInAVisit == 0) game.open(GetParam());
    monkey.step();
    ASSERT_GE(store().getInt("My_Coins"), 0) << "at step " << step;
  }
}

TEST_P(SmallHands, BreakNothingEvenWithEveryAssetMissing) {
  const drive::TemporaryFolder emptyPack;
  drive::Game game({.size = {160, 284}, .assets = emptyPack.path()});
  game.open(GetParam());
  drive::Monkey monkey(game, 1);
  for (int step = 0; step < kStepsInAVisit; ++step) monkey.step();
  EXPECT_FALSE(game.takeMissing().empty());
}

INSTANTIATE_TEST_SUITE_P(OnEveryScreen, SmallHands, testing::ValuesIn(drive::Game::screenNames()), testName);

}  // namespace
