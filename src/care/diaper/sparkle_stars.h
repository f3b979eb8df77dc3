#pragma once

#include "engine/scene/node.h"

/// The seven spinning stars that show how clean the baby is after the wipe.
class SparkleStars : public engine::Node {
 public:
  SparkleStars();

  /// The stars shrink away together, and this goes with the last of them.
  void removeStart();

 private:
  void removeStartCallBack(engine::Node* star);
};
