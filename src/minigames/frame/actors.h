#pragma once

#include <string>
#include <vector>

#include "engine/actions/follow.h"
#include "engine/scene/sprite.h"

// What the moving things of several games have in common.

/// The camera of a scrolling game. Besides the layer that runs it, it moves the scenery behind that layer at
/// a quarter of the speed.
class ParallaxFollow : public engine::Follow {
 public:
  /// Marks the scenery among the layer's siblings.
  static constexpr int kSceneryTag = 1;

  using Follow::Follow;

  /// Runs a camera on the layer, which is in place from its first frame.
  static void runOn(engine::Node& layer, std::unique_ptr<ParallaxFollow> camera);

  double advance(double seconds) override;
};

namespace minigames {

inline constexpr const char* kCatchSound = "WhackBoo_normal.mp3";

/// The picture `prefix` + number + ".png", and a list of such.
engine::Picture numbered(const std::string& prefix, int number);
std::vector<engine::Picture> numbered(const std::string& prefix, std::initializer_list<int> numbers);

/// A sprite that repeats its picture to the given length, standing on its parent's origin.
engine::Sprite* repeatingStrip(const engine::Picture& picture, engine::Repeat direction, float length);

/// Whether two sprites, anchored at their centres, are closer than `share` of the distance at which they
/// touch.
bool areWithinReach(const engine::Node& one, const engine::Node& other, float share = 1);

/// Rises by `height`, fades and goes; each of the first two takes `seconds`.
engine::ActionPtr riseAndVanish(float seconds, float height);

}  // namespace minigames
