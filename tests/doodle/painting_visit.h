#pragma once

#include "doodle/scene/draw_scene.h"
#include "tests/support/test_game.h"

/// A game with the draw scene open over a plain ground that stands in the middle of the window, lent by a
/// delegate that keeps what it is handed back.
class PaintingVisit : public TestGame, private QuilloDraw::DrawSceneDelegate {
 public:
  static constexpr engine::Pixel kGround{40, 80, 60, 255};

  explicit PaintingVisit(const drive::Options& options = {});

  void enter();
  void leave();
  bool isPainting() const { return find<QuilloDraw::DrawScene>() != nullptr; }

  // Each goes through the buttons, and waits until the menu has come or gone.

  void openPens();
  void openStamps();
  void tapPen(QuilloDraw::PenType pen);
  /// From 0 to 1.
  void slideWidth(float value);
  /// A cell of the open menu's grid.
  void pickCell(int index);
  void closeMenu();
  /// All of the above, leaving the pen's colour as it is.
  void takePen(QuilloDraw::PenType pen, float width);

  QuilloDraw::DrawPenCanvas& canvas() const { return *find<QuilloDraw::DrawPenCanvas>(); }
  engine::Image painting() const { return canvas().getRenderTexture()->toImage(); }
  /// A pixel of the painting alone, without the ground or a stroke's unfinished core.
  engine::Pixel paintAt(engine::Vec2 point) const;
  /// How many points of a vertical line through the painting have any paint.
  float thicknessAt(float x) const;

  engine::Ref<engine::Node> ground;
  engine::Ref<engine::Node> doodle;
  int finishes = 0;

 private:
  engine::Node* backgroundNode(engine::Layer*) override { return ground; }
  engine::Node* coverDoodleNode(engine::Layer*) override { return doodle; }
  void didDoodleFinish(engine::Node* background, engine::Node* painted) override;
};
