#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/layer.h"

namespace engine {

class RenderTexture;

/// Keeps the stack of scenes, steps the one on top and draws it.
///
/// Replacing, pushing and popping take effect between frames and compose: a pop and a replace in one frame
/// replace the scene underneath. The old scene leaves the stage before the new one enters.
class Director {
 public:
  Director(int surfaceWidth, int surfaceHeight);
  ~Director();

  /// In pixels.
  Size surfaceSize() const;
  void setSurfaceSize(int width, int height);
  /// How many points the window shows; one for each pixel of the surface until it is set.
  Size designSize() const { return designSize_; }
  void setDesignSize(Size size) { designSize_ = size; }

  /// Where the window shows on the surface. The game is laid out once, for the shape of the design size: a
  /// surface of that shape is all window, and on a surface of another shape the window is the largest part of
  /// that shape, centred between black bars, so that nothing is squashed.
  PixelArea windowArea() const;
  /// A position on the surface, in pixels from its top left, as a point of the window; none on a bar.
  std::optional<Vec2> pointAt(float x, float y) const;
  /// The same, where a position off the window gives the nearest point of its edge.
  Vec2 nearestPointAt(float x, float y) const;

  /// The scene on the stage. It stays the same until a change that was asked for has happened.
  Scene* runningScene() const { return running_; }
  /// Drops every scene and puts this one on the stage at once. Not for use inside a callback.
  void runScene(Scene* scene);
  /// With a cross-fade when given its duration.
  void replaceScene(Scene* scene, float fadeSeconds = 0);
  void pushScene(Scene* scene);
  /// The last scene stays, unless another is given in the same frame.
  void popScene();
  /// The next step will make it.
  bool isSceneChangeAsked() const { return changeAsked_; }
  /// From the request for a change until it has happened, cross-fade included.
  bool isChangingScene() const { return changeAsked_ || fade_.scene; }

  /// One logic step of `kStepSeconds`.
  void step();
  std::uint32_t stepCount() const { return steps_; }
  void draw();

 private:
  struct Fade {
    Ref<Scene> scene;  // that has left the stage
    Ref<RenderTexture> picture;
    double duration = 0;
    double elapsed = 0;
  };

  void applySceneChange();
  void gatherBusyNodes(Node& node);
  void drawFade();

  int surfaceWidth_;
  int surfaceHeight_;
  Size designSize_;
  std::vector<Ref<Scene>> stack_;
  Ref<Scene> running_;
  Ref<Scene> lastPopped_;  // until the change happens
  bool changeAsked_ = false;
  float fadeAsked_ = 0;
  Fade fade_;
  std::vector<Node*> busy_;  // during a step
  std::uint32_t steps_ = 0;
};

Director& director();

/// The window, in points.
inline Size windowSize() { return director().designSize(); }

}  // namespace engine
