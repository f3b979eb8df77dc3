#pragma once

#include <optional>

#include "doodle/canvas/brushes.h"
#include "engine/scene/render_texture.h"

namespace QuilloDraw {

/// The surface that is painted on. A stroke is the brush's tips dabbed about a point apart along the finger's
/// path, straight into a texture, so the painting exists only as pixels. A stroke's core goes into a second
/// texture above the first, and joins the painting when the finger lifts.
///
/// It hears every finger that no button takes, and uses window points as its own: its lower-left corner
/// belongs at the window's.
class DrawPenCanvas : public engine::Sprite {
 public:
  DrawPenCanvas(int width, int height);
  static DrawPenCanvas* create(int width, int height) { return engine::make<DrawPenCanvas>(width, height); }

  Brush* getBrush() const { return brush_; }
  void setBrush(Brush* brush);

  /// The painting, and the core of the stroke in progress.
  engine::RenderTexture* getRenderTexture() const { return painting_; }
  engine::RenderTexture* getAuxRenderTexture() const { return strokeCore_; }

  /// Paints an earlier picture in, with its anchor at a point of the canvas, to go on from there.
  void setStartNode(Node* node, engine::Vec2 at);
  /// A new texture with the painting in its middle, anchored where the given point of the canvas fell.
  /// Handed to `setStartNode` with the same point, it comes back pixel for pixel.
  engine::RenderTexture* copyPainting(int width, int height, engine::Vec2 pin);
  void clear(engine::ColorF color);

  void touchBeganAtPoint(engine::Vec2 point);
  void touchMovedAtPoint(engine::Vec2 from, engine::Vec2 to);

 private:
  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;
  void touchCancelled(const engine::Touch& touch) override;

  bool uses(BrushType type) const { return brush_->getBrushType() == type; }
  void drawLine(engine::Vec2 from, engine::Vec2 to, Sprite& tip, engine::RenderTexture& texture) const;

  engine::RenderTexture* painting_;
  engine::RenderTexture* strokeCore_;
  engine::Ref<Brush> brush_;
  BrushTips tips_;
  std::optional<engine::Vec2> lastPoint_;  // none between strokes
};

}  // namespace QuilloDraw
