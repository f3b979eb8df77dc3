/*
 * Simulates and draws the particles that a property list describes. The recipe is read once, at
 * construction; each update then ages and moves the particles, drops the expired ones and emits
 * new ones from a fractional debt, while drawing derives size and opacity from age alone. A
 * particle remembers where in the world it was born, so the emitter can move away from it. All
 * chance comes from one number, which makes the order of the picks part of how an effect looks.
 */
#include "engine/scene/particle_system.h"

#include <algorithm>
#include <charconv>

#include "engine/core/clock.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/director.h"
#include "engine/services/property_list.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;
constexpr auto kStep = static_cast<float>(kStepSeconds);

/// From "#rrggbb".
Color parseColor(const std::string& text) {
  unsigned rgb = 0xffffff;
  // Text without '#', or with no hex digits after it, leaves the colour white.
  if (text.starts_with('#')) std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb)};
}

}  // namespace

ParticleRecipe ParticleRecipe::load(const std::string& propertyList) {
  const auto loaded = Property::load(propertyList);
  // The empty recipe has no colours, but its limit of 0 particles keeps emit from running, and its
  // duration of 0 ends the emitting in the first update.
  if (!loaded) return {};
  const Property& list = *loaded;
  const auto range = [&](const std::string& key, float fallback = 0) {
    return Range{list[key].number(fallback), list[key + "Variance"].number()};
  };

  ParticleRecipe recipe{
      .picture = list["texture"].text(),
      .blend = list["additive"].flag() ? kAdditiveBlend : kNormalBlend,
      .maxParticles = static_cast<int>(std::clamp(list["maxParticles"].number(30), 0.0f, kMostParticles)),
      .duration = list["duration"].number(-1),
      .life = range("life", 1),
      .angle = range("angle"),
      .speed = range("speed"),
      .startX = {0, list["spreadX"].number()},
      .startY = {0, list["spreadY"].number()},
      .startSize = range("startSize", 16),
      .rotation = range("rotation"),
      .spin = range("spin"),
      .gravity = {list["gravityX"].number(), list["gravityY"].number()},
      .startOpacity = std::clamp(list["startOpacity"].number(1), 0.0f, 1.0f),
      .endOpacity = std::clamp(list["endOpacity"].number(0), 0.0f, 1.0f),
  };
  // By default births balance deaths: 30 particles that live 2 seconds give 15 a second. The lower
  // bound keeps a life of 0 from dividing by zero.
  recipe.emissionRate = list["emissionRate"].number(static_cast<float>(recipe.maxParticles) /
                                                    std::max(recipe.life.middle, kStep));
  // Left unset when absent, because 0 is a real end size; draw then keeps each particle at its own
  // start size.
  if (!list["endSize"].text().empty()) recipe.endSize = list["endSize"].number();
  for (const Property& color : list["colors"].entries()) recipe.colors.push_back(parseColor(color.text()));
  if (recipe.colors.empty()) recipe.colors = {kWhite};
  return recipe;
}

ParticleSystem::ParticleSystem(const std::string& propertyList)
    : name_(propertyList), recipe_(ParticleRecipe::load(propertyList)), dice_(director().stepCount()) {}

ParticleSystem* ParticleSystem::burst(const std::string& propertyList) {
  ParticleSystem* system = create(propertyList);
  // With a negative duration the emitting never stops, so the removal in update is never reached.
  system->removesItself_ = true;
  return system;
}

float ParticleSystem::pick(ParticleRecipe::Range range) {
  dice_ = dice_ * 1664525u + 1013904223u;
  // The top 24 bits are scaled to run from -1 to just under 1. If they hold 4194304, the factor is
  // -0.5, and 10 with variance 4 gives 8.
  return range.middle + range.variance * (static_cast<float>(dice_ >> 8) * 0x1p-23f - 1);
}

void ParticleSystem::emit() {
  const float heading = toRadians(pick(recipe_.angle));
  // Members are initialised in written order, so moving a pick changes the later ones. The colour
  // reuses the dice as the spin left them, and the age starts at zero.
  particles_.push_back({
      .birthplace = toWorld({}),
      .position = {pick(recipe_.startX), pick(recipe_.startY)},
      .velocity = Vec2{std::cos(heading), std::sin(heading)} * pick(recipe_.speed),
      .life = std::max(pick(recipe_.life), kStep),
      .size = pick(recipe_.startSize),
      .rotation = pick(recipe_.rotation),
      .spin = pick(recipe_.spin),
      .color = recipe_.colors[(dice_ >> 16) % recipe_.colors.size()],
  });
}

void ParticleSystem::update() {
  for (Particle& particle : particles_) {
    particle.age += kStep;
    particle.velocity += recipe_.gravity * kStep;
    particle.position += particle.velocity * kStep;
    particle.rotation += particle.spin * kStep;
  }
  // Comes before emitting, to free places under the limit, and keeps progress below 1 in draw.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (emitting_) {
    // If a step adds 1.5, one particle is born and 0.5 carries over; the next step has 2 and emits
    // two.
    owed_ += recipe_.emissionRate * kStep;
    for (; owed_ >= 1 && std::ssize(particles_) < recipe_.maxParticles; --owed_) emit();
    // While the limit blocks births, the debt stops at one, so freed places bring no sudden burst.
    owed_ = std::min(owed_, 1.0f);
    elapsed_ += kStep;
    emitting_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;
  } else if (particles_.empty() && removesItself_) {
    removeFromParent();
  }
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toTarget) const {
  // Undoes the emitter's present transform: for a plain move from x 100 to 130, a birthplace at
  // 100 becomes -30.
  const Transform worldToOwn = toWorld().inverse();
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    const float size = std::lerp(particle.size, recipe_.endSize.value_or(particle.size), progress);
    const float alpha = std::lerp(recipe_.startOpacity, recipe_.endOpacity, progress);
    const Vec2 at = worldToOwn.apply(particle.birthplace) + particle.position;
    const float cosine = std::cos(toRadians(particle.rotation));
    const float sine = std::sin(toRadians(particle.rotation));
    renderer.drawQuad(
        toTarget * Transform{cosine, sine, -sine, cosine, at.x, at.y}, Rect::around({}, {size, size}),
        recipe_.picture.rect,
        {recipe_.picture.texture, particle.color, static_cast<int>(alpha * kOpaque), recipe_.blend});
  }
}

}  // namespace engine
