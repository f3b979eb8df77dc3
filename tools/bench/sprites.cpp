// Many moving sprites, against the same quads drawn by a bare GL loop.

#include <benchmark/benchmark.h>

#include "bench/bare_gl.h"
#include "drive/stage.h"
#include "engine/engine.h"

using namespace engine;

namespace bench {
namespace {

// The engine is timed over a whole frame, logic step and drawing together, while the bare loop is
// timed only on drawing the boxes which that step left behind. The ratio therefore charges the
// engine for moving the sprites too.
void MovingSprites(benchmark::State& state) {
  drive::Stage stage;
  const Picture coin("ui_jbl_4.png");
  const auto somewhere = [] { return windowSize().at(randomFraction(), randomFraction()); };
  Scene* scene = director().runningScene();
  for (int i = 0; i < 2000; ++i) {
    // Both targets are drawn once, here, so a sprite shuttles between the same two points for
    // good.
    scene->add(Sprite::create(coin), {.at = somewhere()})
        ->run(forever(sequence(moveTo(2, somewhere()), moveTo(2, somewhere()))));
  }

  BareGl bare;
  std::vector<double> engineTimes;
  std::vector<double> bareTimes;
  std::vector<Rect> quads;
  for ([[maybe_unused]] auto frame : state) {
    engineTimes.push_back(timeOf([&] {
      stage.step();
      stage.app().draw();
      // Waits until GL has carried out the commands, or the time would cover little more than
      // handing them over.
      glFinish();
    }));
    quads.clear();
    for (const Node* sprite : scene->children()) quads.push_back(sprite->boundingBox());
    bareTimes.push_back(timeOf([&] { bare.drawFrame(*coin.texture, quads); }));
  }
  state.counters = {{"drawCalls", stage.drawCalls()},
                    {"frameMs", median(engineTimes)},
                    {"bareMs", median(bareTimes)},
                    {"ratio", median(engineTimes) / median(bareTimes)}};
}
BENCHMARK(MovingSprites)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
