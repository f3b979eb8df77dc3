// The painting's heaviest moment: a highlighter, with its three tips, dragged 500 points in one move.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "doodle/canvas/pen_canvas.h"
#include "drive/stage.h"
#include "engine/engine.h"
#include "engine/graphics/renderer.h"

using namespace engine;
using namespace QuilloDraw;

namespace {

constexpr Vec2 kFrom{10, 50};
constexpr Vec2 kTo = kFrom + Vec2{300, 400};
constexpr int kMostDrawCalls = 4;

/// The argument is the brush's scale in hundredths: 50 at first, 125 at the end of the slider.
void highlighterMove(benchmark::State& state) {
  const drive::Stage stage;
  const Ref<DrawPenCanvas> canvas = DrawPenCanvas::create(320, 512);
  auto* pen = make<LightPen>(Color{0, 120, 255}, Color{0, 120, 255}, kWhite);
  pen->setScale(static_cast<float>(state.range(0)) / 100);
  canvas->setBrush(pen);

  const auto move = [&canvas] {
    const int before = renderer().drawCallCount();
    canvas->touchMovedAtPoint(kFrom, kTo);
    glFinish();
    return renderer().drawCallCount() - before;
  };
  const int drawCalls = move();  // the first one also has the driver compile its shaders
  if (drawCalls > kMostDrawCalls) state.SkipWithError("the dabs are not batched");
  for ([[maybe_unused]] auto round : state) move();
  state.counters["drawCalls"] = drawCalls;
}

}  // namespace

BENCHMARK(highlighterMove)->Arg(50)->Arg(125)->Unit(benchmark::kMillisecond)->UseRealTime();
