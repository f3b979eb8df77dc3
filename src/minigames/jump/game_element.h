#pragma once

#include "minigames/jump/jumper.h"

/// What the jumper climbs past: a treat, which lifts it once and is gone, or a cloud, which drifts along for
/// depth and comes round again.
class GameElement : public engine::Sprite {
 public:
  enum class Kind { Treat, Cloud };

  /// The size that all treats have.
  static engine::Size treatSize();
  /// Somewhere about the middle of the window's width.
  static float pickCloudX();

  /// With any of its kind's pictures.
  GameElement(Kind kind, Jumper& jumper);

 protected:
  void update() override;

 private:
  void propUpdate();
  void cloudUpdate();

  Kind kind_;
  Jumper& jumper_;
};
