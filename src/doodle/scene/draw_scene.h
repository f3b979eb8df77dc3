#pragma once

#include "doodle/canvas/pen_canvas.h"
#include "doodle/scene/top_bar.h"

namespace QuilloDraw {

class BoardMenu;
class DrawPensMenu;
class DrawStampsMenu;
class HXDropDownPopLayer;

/// Lends the draw scene a picture to paint over, and gets it back with the painting. The draw scene takes
/// both lent nodes from their parents, with clean-up; either may be none.
class DrawSceneDelegate {
 public:
  /// It is placed by its anchor as near the middle of the canvas as lets all of the canvas go back onto the
  /// window with it, where it stood.
  virtual engine::Node* backgroundNode(engine::Layer* layer) = 0;
  /// The painting of an earlier visit, to go on with.
  virtual engine::Node* coverDoodleNode(engine::Layer* layer) = 0;
  /// Just before the draw scene is popped. `background` is still its child. `doodle` has no parent, and fits
  /// the background when the two are given the same position.
  virtual void didDoodleFinish(engine::Node* background, engine::Node* doodle) = 0;

 protected:
  ~DrawSceneDelegate() = default;
};

/// The finger painting: a canvas over the delegate's picture, under a bar of tools. It owns the choice of
/// tool, opens the menus that change it, and makes a brush of it. Nothing is saved: each visit starts with
/// the same tools, and the painting lives on only with the delegate.
class DrawScene : public engine::Layer {
 public:
  /// To be pushed. The delegate must outlive it.
  static engine::Scene* scene(DrawSceneDelegate* delegate);
  static DrawScene* create(DrawSceneDelegate* delegate);

  explicit DrawScene(DrawSceneDelegate* delegate);

  DrawPenCanvas* getDrawPenCanvas() const { return canvas_; }

 private:
  using Tool = DrawTopBar::SelectedButtonType;

  ~DrawScene() override;

  engine::Size paintedArea() const;
  /// Where the painting is pinned to the picture.
  engine::Vec2 picturePlace() const;
  void loadTopBar();
  void loadBackground();
  void loadCanvas();
  void loadTopbarPenButton();
  void loadTopbarStampButton();
  void loadBursh();
  engine::Node* saveCanvas();

  void selectTool(Tool tool);
  void openMenu(BoardMenu* menu);
  void closeMenu();

  void backKeyPressed() override;
  void backButtonPressedCallback();
  void penButtonPressedCallback();
  void stampButtonPressedCallback();
  void eraserButtonPressedCallback();
  void pensMenuPenStypeChangedCallback(DrawPensMenu* menu);
  void pensMenuClosedCallback(DrawPensMenu* menu);
  void stampsMenuPenStypeChangedCallback(DrawStampsMenu* menu);
  void stampsMenuClosedCallback();
  void hidePopLayerCallback() { popLayer_ = nullptr; }

  DrawSceneDelegate* delegate_;
  DrawTopBar* topBar_ = nullptr;
  DrawPenCanvas* canvas_ = nullptr;
  engine::Ref<Node> background_;
  HXDropDownPopLayer* popLayer_ = nullptr;  // while a menu is open

  Tool tool_ = Tool::Pen;
  PenSettings pens_;
  int stampIndex_ = 0;
};

}  // namespace QuilloDraw
