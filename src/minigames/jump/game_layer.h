#pragma once

#include "minigames/frame/actors.h"
#include "minigames/jump/jumper.h"

/// The camera that holds the jumper a little below the middle of the window.
class BRFollow : public ParallaxFollow {
 public:
  using ParallaxFollow::ParallaxFollow;
  static std::unique_ptr<BRFollow> create(engine::Node* followed, const engine::Rect& boundary);
};

/// The scrolling part of the jump game. It steers the jumper by the tilt of the device, and keeps about a
/// screen of patterns laid out above it.
class JumpGameLayer : public engine::Layer {
 public:
  /// The length of the sky strip, which the scene keeps under the window however high the camera climbs.
  static constexpr float kSkyHeight = 100 * kMiniGameSizeDevice.height;

  static JumpGameLayer* createLevel(MiniGame& game) { return engine::make<JumpGameLayer>(game); }

  explicit JumpGameLayer(MiniGame& game);

  Jumper& jumper() const { return *jumper_; }

 protected:
  void update() override;
  void accelerated(const engine::Acceleration& reading) override { tilt_ = reading.x; }

 private:
  void loadLevel(MiniGame& game);
  void addClouds();
  void didOperate();
  bool needsPattern() const;
  void InitMatrix();
  void MatrixUpdate();
  void InitOneMatrix(int pattern);

  Jumper* jumper_ = nullptr;
  float tilt_ = 0;
  float nextY_ = 0.5f * kMiniGameSizeDevice.height;  // where the next pattern starts
};
