/*
 * Fills a node with stars of random size and speed that spin without end until they are told to
 * leave. Each then shrinks and removes itself, and the one that finds no others left takes the
 * node away too.
 */
#include "care/diaper/sparkle_stars.h"

#include <array>

#include "engine/engine.h"
#include "kit/app/layout.h"

using namespace engine;

namespace {

struct Star {
  Vec2 pixel;
  // The range of its scale, in tenths.
  unsigned smallest = 3;
  unsigned largest = 6;
};

constexpr const char* kStar = "hnb_tool_xx.png";
constexpr std::array kStars{Star{{42, 25}},  Star{{106, 18}, 7, 10}, Star{{170, 23}, 7, 10}, Star{{208, 42}},
                            Star{{250, 26}}, Star{{152, 58}},        Star{{84, 60}}};

unsigned createRandomMinToMax(unsigned least, unsigned most) {
  // Both ends are included: for 3 and 6 the remainder is 0 to 3, giving 3 to 6. The first must not
  // exceed the second.
  return least + randomBits() % (most - least + 1);
}

}  // namespace

SparkleStars::SparkleStars() {
  for (const Star& each : kStars) {
    const float scale = static_cast<float>(createRandomMinToMax(each.smallest, each.largest)) / 10;
    const float turn = roll(2) == 1 ? 360.0f : -360.0f;
    const float seconds = 3 + 0.2f * static_cast<float>(roll(20));
    add(Sprite::create(kStar), {.at = each.pixel * sizeScale, .scale = scale})
        ->run(forever(rotateBy(seconds, turn)));
  }
}

void SparkleStars::removeStart() {
  // This loop only starts the actions. The stars are removed later from their callbacks, so the
  // list does not change while it is walked.
  for (Node* star : children()) {
    star->stopActions();
    star->run(sequence(scaleTo(0.2f, 0), call(this, &SparkleStars::removeStartCallBack, star)));
  }
}

void SparkleStars::removeStartCallBack(Node* star) {
  star->removeFromParent();
  if (children().empty()) removeFromParent();
}
