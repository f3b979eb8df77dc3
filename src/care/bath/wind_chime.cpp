/*
 * Adds two sprites near the top of a layer and rocks each without end, through turns whose pace
 * and width are drawn once, at the start.
 */
#include "care/bath/wind_chime.h"

#include "engine/engine.h"
#include "kit/app/layout.h"

using namespace engine;

namespace {

/// To the left, back, to the right and back, each at a pace of its own.
ActionPtr swing(int widestDegrees) {
  std::vector<ActionPtr> turns;
  for (const int side : {-1, 0, 1, 0}) {
    const float seconds = static_cast<float>(roll(4) + 3) * 0.1f;
    // roll() counts from 0, so a widest swing of 10 gives 1 to 10 degrees, never a standstill at
    // the side.
    const int degrees = side == 0 ? 0 : side * (roll(widestDegrees) + 1);
    turns.push_back(rotateTo(seconds, static_cast<float>(degrees)));
  }
  return forever(sequence(std::move(turns)));
}

}  // namespace

void initWindChime(Node& layer, float stripHeight) {
  const auto below = [&](float strips) { return kSizeDevice.height - strips * stripHeight; };
  layer.add(Sprite::create("star_a.png"), {.at = {0, below(0.9f)}, .anchor = {0, 1}})->run(swing(10));
  layer.add(Sprite::create("moon_a.png"), {.at = {0.4f * kSizeDevice.width, below(0.82f)}, .anchor = {1, 1}})
      ->run(swing(8));
}
