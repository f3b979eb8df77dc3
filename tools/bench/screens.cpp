// What each screen costs to build, to step and to draw, against one full-screen picture drawn by bare GL.

#include <benchmark/benchmark.h>

#include "bench/bare_gl.h"
#include "drive/game.h"
#include "engine/engine.h"

using namespace engine;

namespace bench {
namespace {

void measureScreen(benchmark::State& state, const std::string& screen) {
  drive::Game game;
  const Picture fullScreen("ui_bg_kj.jpg");
  director().runScene(Scene::create());
  game.step();
  assetPack().purgeUnusedTextures();
  const double buildMs = timeOf([&] { game.open(screen); });
  game.wait(4.5);

  BareGl bare;
  std::vector<double> steps;
  std::vector<double> frames;
  std::vector<double> floors;
  for ([[maybe_unused]] auto frame : state) {
    steps.push_back(timeOf([&] { game.step(); }));
    frames.push_back(steps.back() + timeOf([&] {
                       game.app().draw();
                       glFinish();
                     }));
    floors.push_back(timeOf([&] { bare.drawFrame(*fullScreen.texture, {Rect::from({}, windowSize())}); }));
  }
  state.counters = {{"buildMs", buildMs},        {"stepMs", median(steps)},
                    {"frameMs", median(frames)}, {"ratio", median(frames) / median(floors)},
                    {"bareMs", median(floors)},  {"drawCalls", game.drawCalls()}};
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const std::string& screen : drive::Game::screenNames()) {
    benchmark::RegisterBenchmark(("Screen/" + screen).c_str(), measureScreen, screen)
        ->Iterations(240)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace bench
