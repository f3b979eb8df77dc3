#pragma once

#include <cstdint>

#include "engine/graphics/blend.h"
#include "engine/graphics/picture.h"
#include "engine/scene/node.h"

namespace engine {

/// What a particle property list says. Lengths are points, times seconds, and angles degrees
/// counter-clockwise.
struct ParticleRecipe {
  /// A value, and how far from it each particle may be.
  struct Range {
    float middle = 0;
    float variance = 0;
  };

  /// A list that cannot be read is logged, and gives an effect that is over at once.
  static ParticleRecipe load(const std::string& propertyList);

  Picture picture;
  Blend blend;
  int maxParticles = 0;
  float duration = 0;  // of the emitting; negative is for ever
  float emissionRate = 0;
  Range life, angle, speed, startX, startY, startSize, rotation, spin;
  std::optional<float> endSize;
  Vec2 gravity;
  std::vector<Color> colors;
  float startOpacity = 1;
  float endOpacity = 0;
};

/// An emitter of particles at the node's position. Particles stay behind when the emitter moves.
class ParticleSystem : public Node {
 public:
  explicit ParticleSystem(const std::string& propertyList);
  static ParticleSystem* create(const std::string& propertyList) {
    return make<ParticleSystem>(propertyList);
  }
  /// One that removes itself when it has finished.
  static ParticleSystem* burst(const std::string& propertyList);

  std::string pictureName() const override { return name_; }

 private:
  struct Particle {
    Vec2 birthplace;  // of the emitter, in the world
    Vec2 position;
    Vec2 velocity;
    float age, life, size, rotation, spin;
    Color color;
  };

  void onEnter() override { setUpdating(true); }
  void update() override;
  void draw(Renderer& renderer, const Transform& toTarget) const override;
  void emit();
  float pick(ParticleRecipe::Range range);

  std::string name_;
  ParticleRecipe recipe_;
  std::vector<Particle> particles_;
  std::uint32_t dice_;  // its own, so that an effect never changes what the game draws by chance
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = true;
  bool removesItself_ = false;
};

}  // namespace engine
