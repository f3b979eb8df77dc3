#pragma once

#include <vector>

#include "care/activity/element.h"
#include "engine/core/callback.h"

class Baby;

/// How much foam one wash makes, and how far it strays from the spot.
struct Lather {
  int leastElements;
  /// One more than the farthest stray, in hundredths of an element's width and height.
  int spreadX;
  int spreadY;
};

/// The foam on the baby: heaps that washing makes and the shower rinses off, element by element.
class Foam {
 public:
  /// Grows a heap on a dirt spot.
  void lather(Baby& baby, const KWA_Element& spot, const Lather& lather);
  /// Shrinks away the elements under a point of the baby's space; `onGone` follows each.
  void rinse(engine::Vec2 point, const engine::Callback& onGone);
  bool isRinsed() const { return elements_.empty(); }

 private:
  std::vector<KWA_Element*> elements_;
};

/// The drops that the shower leaves on the baby, for the towel to wipe.
class WaterDrops {
 public:
  /// Lays a new set; the earlier one no longer counts.
  void dropsAppears(Baby& baby);
  void dropsDisAppear();
  /// Fades the drops under a point of the baby's space; `onGone` follows each.
  void wipeDrops(engine::Vec2 point, const engine::Callback& onGone);
  /// Whether every drop of the set has been wiped and has faded.
  bool areDry() const;

 private:
  std::vector<engine::Ref<KWA_Element>> drops_;
};
