#pragma once

#include "minigames/bird_fly/bird.h"

/// The clouds and hills that pass slowly behind the flight. There are only a few of each: one that has left
/// on the left comes round again on the right.
class BirdFlyCountryside : public engine::Layer {
 public:
  explicit BirdFlyCountryside(const Bird& bird);

 protected:
  void update() override;

 private:
  /// The clouds, or the hills.
  struct Row {
    std::vector<Node*> pieces;
    float lastX = 0;
  };

  void LoadMiddleLayer();
  static void CloudAndGrassProcess(Row& row, float (*pickY)());

  const Bird& bird_;
  Row clouds_;
  Row hills_;
};
