/*
 * Puts foam and water drops on the baby and takes them off where a tool passes. An element's show
 * flag goes off the moment it is hit, which bars a second hit, and the caller's callback follows
 * when its animation ends. Rinsed foam leaves its list at once, while wiped drops stay in theirs
 * so that their fading can be checked.
 */
#include "care/bath/bath_marks.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "hub/baby/baby.h"

using namespace engine;

namespace {

constexpr int kFoamZ = 3;
constexpr int kDropZ = 6;
constexpr float kVanishSeconds = 0.3f;

/// From the middle of her left side.
constexpr std::array<Vec2, 8> kDropPlaces{
    {{5, 88}, {5, 48}, {-4, 16}, {-8, -14}, {16, 16}, {12, 18}, {16, 32}, {12, 0}}};

float hundredths(int below) { return static_cast<float>(roll(below)) * 0.01f; }

/// A point of the spot's box, in its parent: mostly down and to the left of its middle.
Vec2 foamPlace(const Node& spot, Size foam, const Lather& lather) {
  // Tries again until the point falls inside the box. A stray of 0 gives the spot's own position,
  // so the loop can end only if the box holds points that near.
  while (true) {
    // Four rolls in five give -1, and the sign turns both axes together.
    const float direction = roll(5) < 4 ? -1 : 1;
    const Vec2 stray{hundredths(lather.spreadX), hundredths(lather.spreadY)};
    const Vec2 place = spot.position() + foam.at(stray) * direction;
    if (spot.boundingBox().contains(place)) return place;
  }
}

bool isUnder(const KWA_Element& element, Vec2 point) {
  return element.getShow() && element.boundingBox().contains(point);
}

void dismiss(KWA_Element& drop, const Callback& onGone) {
  drop.setShow(false);
  drop.stopActions();  // its fade-in would outlast the fade-out
  drop.run(sequence(fadeOut(kVanishSeconds), call(onGone), removeSelf()));
}

}  // namespace

void Foam::lather(Baby& baby, const KWA_Element& spot, const Lather& lather) {
  // A least number of 10 makes 10 to 14 elements, all with the one picture rolled below.
  const int count = roll(5) + lather.leastElements;
  const Picture picture = format("qx_tool_pp_%d.png", roll(3) + 1);
  for (int i = 0; i < count; ++i) {
    // The spot lies on the head or torso but the foam on the baby, hence the conversion.
    const Vec2 place = spot.parent()->convert(foamPlace(spot, picture.size(), lather), baby);
    KWA_Element* element = baby.add(KWA_Element::create(picture), {.at = place, .scale = 0, .z = kFoamZ});
    const float fullScale = 0.8f + hundredths(40);
    // Starts are spread over 0 to 0.7 seconds, so the heap does not grow all at once.
    element->run(sequence(delay(static_cast<float>(roll(8)) * 0.1f), scaleTo(0.5f, fullScale)));
    elements_.push_back(element);
  }
}

void Foam::rinse(Vec2 point, const Callback& onGone) {
  for (KWA_Element* element : elements_) {
    if (!isUnder(*element, point)) continue;
    element->setShow(false);
    element->run(sequence(scaleTo(kVanishSeconds, 0), call(onGone), removeSelf()));
  }
  // The list shrinks before any `onGone` of this call comes, 0.3 seconds later.
  std::erase_if(elements_, [](const KWA_Element* element) { return !element->getShow(); });
}

void WaterDrops::dropsAppears(Baby& baby) {
  const Vec2 base = baby.torso()->position() + baby.torso()->size().at(0.3f, -0.5f);
  // Drops that are still fading out must not hold up `areDry` for the new set.
  drops_.clear();
  for (const Vec2 offset : kDropPlaces) {
    KWA_Element* drop = baby.add(KWA_Element::create(format("qx_tool_yt_%d.png", roll(2) + 1)),
                                 {.at = base + offset, .opacity = 0, .z = kDropZ});
    drop->run(spawn(fadeIn(0.8f), moveBy(0.8f, {0, -3})));
    drops_.emplace_back(drop);
  }
}

void WaterDrops::dropsDisAppear() {
  for (KWA_Element* drop : drops_) {
    // The empty callback keeps drops that the shower clears from being reported as wiped.
    if (drop->getShow()) dismiss(*drop, {});
  }
}

void WaterDrops::wipeDrops(Vec2 point, const Callback& onGone) {
  for (KWA_Element* drop : drops_) {
    if (isUnder(*drop, point)) dismiss(*drop, onGone);
  }
}

bool WaterDrops::areDry() const {
  // The flag goes off when a fade starts and the opacity reaches 0 when it ends, so both are
  // needed.
  return std::ranges::none_of(drops_,
                              [](const KWA_Element* drop) { return drop->getShow() || drop->opacity() > 0; });
}
