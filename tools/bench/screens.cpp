// What each screen costs to build, to step and to draw while it is played, against one full-screen picture
// drawn by bare GL.

#include <benchmark/benchmark.h>

#include "bench/bare_gl.h"
#include "engine/engine.h"
#include "minigames/bird_fly/element.h"
#include "minigames/jump/jumper.h"
#include "tests/playthroughs/all_players.h"

using namespace engine;

namespace bench {
namespace {

/// Times frames of the game, each beside one of the floor.
class Stopwatch {
 public:
  explicit Stopwatch(drive::Game& game) : game_(game) {}

  void timeFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      steps_.push_back(timeOf([&] { game_.step(); }));
      // A frame is its step plus its drawing: 2 ms and 3 ms are kept as 5. glFinish() makes the
      // clock wait for the drawing itself and not just for its queuing.
      frames_.push_back(steps_.back() + timeOf([&] {
                          game_.app().draw();
                          glFinish();
                        }));
      // The floor is drawn straight after each frame, so a slow spell of the machine weighs on
      // both sides of the ratio.
      floors_.push_back(
          timeOf([&] { bare_.drawFrame(*fullScreen_.texture, {Rect::from({}, windowSize())}); }));
    }
  }

  double stepMs() const { return median(steps_); }
  double frameMs() const { return median(frames_); }
  // Needs at least one timed frame, since the median of nothing is 0.
  double ratio() const { return frameMs() / median(floors_); }

 private:
  drive::Game& game_;
  BareGl bare_;
  Picture fullScreen_{"ui_bg_kj.jpg"};
  std::vector<double> steps_, frames_, floors_;
};

/// From an empty texture cache, with whatever the screen needs under it.
double buildMs(drive::Game& game, const std::string& screen) {
  std::vector<double> times(5);
  for (double& time : times) {
    // An empty scene takes the old screen's place, so that its textures fall out of use and the
    // purge can drop them. Otherwise the later builds would find them in the cache and look too
    // fast.
    director().runScene(Scene::create());
    game.step();
    assetPack().purgeUnusedTextures();
    time = timeOf([&] { game.open(screen); });
  }
  return median(times);
}

void play(drive::Game& game, const std::string& screen, Stopwatch& watch) {
  const auto room = std::ranges::find(kPlayableRooms, screen, &PlayableRoom::screen);
  if (room != kPlayableRooms.end()) {
    // The callback goes along with the game to the room's player, and each call of it times 20
    // frames.
    room->play({game, [&] { watch.timeFrames(20); }}, room->tasks);
  } else if (screen.starts_with("game")) {
    passOpening(game);
    // The last character is the number, so "game5" gives 5; this works for single digits only.
    const MiniGamePlayer player = playerOfMiniGame(screen.back() - '0');
    // Ends with the game or after 200 turns, whichever comes first, so a player that never loses
    // cannot hold up the benchmark.
    for (int turn = 0; turn < 200 && game.find<MiniGame>()->isPlaying(); ++turn) {
      player(game);
      watch.timeFrames(1);
    }
  } else {
    game.wait(3);
    watch.timeFrames(200);
  }
}

void measureScreen(benchmark::State& state, const std::string& screen) {
  for ([[maybe_unused]] auto once : state) {
    drive::Game game({.store = {{"My_Coins", "500"}}});
    // The last of the builds leaves its screen open, and that is the one played below.
    const double build = buildMs(game, screen);
    Stopwatch watch(game);
    play(game, screen, watch);
    // The results are these counters. The benchmark's own time spans the building and the playing
    // together, floor included.
    state.counters = {{"buildMs", build},
                      {"stepMs", watch.stepMs()},
                      {"frameMs", watch.frameMs()},
                      {"ratio", watch.ratio()}};
  }
}

// Initialising this constant is what registers a benchmark for each screen name, without any call
// from main().
[[maybe_unused]] const bool kRegistered = [] {
  for (const std::string& screen : drive::Game::screenNames()) {
    benchmark::RegisterBenchmark(("Screen/" + screen).c_str(), measureScreen, screen)->Iterations(1);
  }
  return true;
}();

/// The first and the last ten seconds of ten minutes. No player lasts that long, so the actor is held aloft.
void TenMinutes(benchmark::State& state, const char* screen, void (*holdAloft)(drive::Game&)) {
  constexpr int kTurnSteps = 10;
  // At 60 frames a second, for example, this would be 10 * 60 * 60 / 10 = 3600 turns, and the 60
  // timed ones at either end would last ten seconds each.
  constexpr int kTurns = 10 * 60 * MiniGame::kFramesPerSecond / kTurnSteps;
  constexpr int kTimedTurns = 60;
  for ([[maybe_unused]] auto once : state) {
    drive::Game game;
    game.open(screen);
    passOpening(game);
    Stopwatch start(game);
    Stopwatch end(game);
    for (int turn = 0; turn < kTurns; ++turn) {
      // Comes before the steps of every turn, timed or not, since the actor has to stay up through
      // the untimed middle as well.
      holdAloft(game);
      if (turn < kTimedTurns || turn >= kTurns - kTimedTurns) {
        (turn < kTimedTurns ? start : end).timeFrames(kTurnSteps);
      } else {
        // The middle turns are stepped but not drawn by this loop, and leave no times behind.
        game.step(kTurnSteps);
      }
    }
    // If the game had ended, the later figures would no longer describe play, so the run is
    // reported as an error.
    if (!game.find<MiniGame>()->isPlaying()) state.SkipWithError("the game ended early");
    state.counters = {{"startRatio", start.ratio()},
                      {"endRatio", end.ratio()},
                      {"startStepMs", start.stepMs()},
                      {"endStepMs", end.stepMs()}};
  }
}

void bounceJumper(drive::Game& game) {
  auto* jumper = game.find<Jumper>();
  // Acts only on the way down, when the vertical speed is below zero, and leaves a rising jumper
  // alone.
  if (jumper->isClimbing() && jumper->speed().y < 0) jumper->bounce();
}

void bounceBird(drive::Game& game) {
  // The bird is put back to the same height before each bounce, so its drift over a turn cannot
  // add up.
  game.find<Bird>()->setY(70);
  game.find<Bird>()->bounce();
}

BENCHMARK_CAPTURE(TenMinutes, jump, "game5", bounceJumper)->Iterations(1);
BENCHMARK_CAPTURE(TenMinutes, bird, "game6", bounceBird)->Iterations(1);

}  // namespace
}  // namespace bench
