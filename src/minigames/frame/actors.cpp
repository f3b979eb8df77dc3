/*
 * Gives several games a camera with slower scenery, and small helpers for pictures, strips,
 * distances and signs. On each step the camera first lets Follow do its work and then sets the
 * scenery from the layer's position.
 */
#include "minigames/frame/actors.h"

#include "engine/engine.h"

using namespace engine;

void ParallaxFollow::runOn(Node& layer, std::unique_ptr<ParallaxFollow> camera) {
  // Taken before the move, as `camera` is empty afterwards. The step of 0 seconds has to follow
  // run(), since advance() works on the target.
  Action& started = *camera;
  layer.run(std::move(camera));
  started.advance(0);
}

double ParallaxFollow::advance(double seconds) {
  const double left = Follow::advance(seconds);
  const Node* game = target().parent();
  if (Node* scenery = game ? game->childWithTag(kSceneryTag) : nullptr) {
    // A layer at -400 has its scenery at -100. Without a parent or tagged scenery this step is
    // left out.
    scenery->setPosition(target().position() * 0.25f);
  }
  return left;
}

namespace minigames {

Picture numbered(const std::string& prefix, int number) { return prefix + std::to_string(number) + ".png"; }

std::vector<Picture> numbered(const std::string& prefix, std::initializer_list<int> numbers) {
  std::vector<Picture> pictures;
  for (const int number : numbers) pictures.push_back(numbered(prefix, number));
  return pictures;
}

Sprite* repeatingStrip(const Picture& picture, Repeat direction, float length) {
  // Set on the texture and not on the sprite, so whatever else draws from this texture object
  // repeats as well.
  picture.texture->setRepeat(direction);
  Sprite* strip = Sprite::create(picture);
  strip->setAnchor({0, 0});
  strip->setTextureRect(direction == Repeat::Horizontally ? Rect{0, 0, length, strip->height()}
                                                          : Rect{0, 0, strip->width(), length});
  return strip;
}

bool areWithinReach(const Node& one, const Node& other, float share) {
  // Widths of 40 and 60 at a share of 1 give a reach of 50; exactly 50 apart is not within it.
  // Both directions have to pass.
  return std::abs(one.x() - other.x()) < share * (one.width() + other.width()) / 2 &&
         std::abs(one.y() - other.y()) < share * (one.height() + other.height()) / 2;
}

ActionPtr riseAndVanish(float seconds, float height) {
  return sequence(moveBy(seconds, {0, height}), fadeOut(seconds), removeSelf());
}

}  // namespace minigames
