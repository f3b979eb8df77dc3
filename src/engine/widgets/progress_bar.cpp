/*
 * Draws only the lower part of a picture, in proportion to a clamped percentage.
 */
#include "engine/widgets/progress_bar.h"

#include <algorithm>

#include "engine/graphics/renderer.h"

namespace engine {

void ProgressBar::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressBar::draw(Renderer& renderer, const Transform& toTarget) const {
  if (!picture()) return;
  const Rect& whole = picture().rect;
  const float filled = whole.height * percentage_ / 100;
  // At 25 percent a picture 200 high gives a strip of 50, both in the source and on screen, so
  // nothing is stretched.
  renderer.drawQuad(toTarget, {0, 0, whole.width, filled},
                    {whole.x, whole.top() - filled, whole.width, filled}, paint());
}

}  // namespace engine
