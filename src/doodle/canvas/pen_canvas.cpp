#include "doodle/canvas/pen_canvas.h"

#include <algorithm>

#include "doodle/catalogue/resources_loader.h"
#include "engine/engine.h"

using namespace engine;

namespace QuilloDraw {
namespace {

constexpr Color kFirstColor{166, 166, 166};
constexpr float kChalkDabsPerWidth = 2.5f;

Size sizeOf(int width, int height) { return {static_cast<float>(width), static_cast<float>(height)}; }

/// Draws a node into a texture with its anchor at a point, but with its corner on a whole pixel, so that
/// nothing is resampled. Answers where the corner went.
Vec2 copyTo(Node& node, RenderTexture& texture, Vec2 point) {
  const float density = assetPack().pixelsPerPoint();
  const Vec2 pin = node.size().at(node.anchor());
  const Vec2 margin = point - pin;
  const Vec2 corner{std::round(margin.x * density) / density, std::round(margin.y * density) / density};
  const Vec2 home = node.position();
  node.setPosition(corner + pin);
  texture.stamp(node);
  node.setPosition(home);
  return corner;
}

}  // namespace

DrawPenCanvas::DrawPenCanvas(int width, int height) {
  setSize(sizeOf(width, height));
  painting_ = add(RenderTexture::create(size()), {.at = center()});
  strokeCore_ = add(RenderTexture::create(size()), {.at = center()});
  setBrush(make<NormalPen>(kFirstColor));
  listenToTouches(TouchMode::Watch);
}

void DrawPenCanvas::setBrush(Brush* brush) {
  if (brush == brush_) return;
  brush_ = brush;
  tips_ = brush->makeTips();
}

void DrawPenCanvas::setStartNode(Node* node, Vec2 at) {
  if (node) copyTo(*node, *painting_, at);
}

// The anchor is a fraction, so the copy back lands a hair off the whole pixel it came from, and is rounded
// back onto it.
RenderTexture* DrawPenCanvas::copyPainting(int width, int height, Vec2 pin) {
  RenderTexture* copy = RenderTexture::create(sizeOf(width, height));
  const Vec2 corner = copyTo(*this, *copy, copy->center());
  const Vec2 pinned = corner + pin;
  copy->setAnchor({pinned.x / copy->width(), pinned.y / copy->height()});
  return copy;
}

void DrawPenCanvas::clear(ColorF color) {
  painting_->clear(color);
  strokeCore_->clear(color);
}

bool DrawPenCanvas::touchBegan(const Touch& touch) {
  touchBeganAtPoint(touch.position);
  return false;
}

void DrawPenCanvas::touchMoved(const Touch& touch) {
  if (!uses(BrushType::Stamp)) touchMovedAtPoint(lastPoint_.value_or(touch.previous), touch.position);
}

void DrawPenCanvas::touchEnded(const Touch&) {
  painting_->stamp(*strokeCore_);
  strokeCore_->clear();
  lastPoint_.reset();
}

// A stroke cut off by a menu or a dialog ends where it got to, its inside laid on with it.
void DrawPenCanvas::touchCancelled(const Touch& touch) { touchEnded(touch); }

// A line of no length is one dab of each tip.
void DrawPenCanvas::touchBeganAtPoint(Vec2 point) { touchMovedAtPoint(point, point); }

void DrawPenCanvas::touchMovedAtPoint(Vec2 from, Vec2 to) {
  for (Sprite* tip : tips_.body) {
    if (uses(BrushType::RandomColorPen)) tip->setColor(catalogue().randomColor());
    drawLine(from, to, *tip, *painting_);
  }
  if (tips_.core) drawLine(from, to, *tips_.core, *strokeCore_);
  lastPoint_ = to;
}

// The end point gets no dab: it is the start of the next line.
void DrawPenCanvas::drawLine(Vec2 from, Vec2 to, Sprite& tip, RenderTexture& texture) const {
  const bool chalk = uses(BrushType::ChalkPen);
  const int step = chalk ? std::max(1, static_cast<int>(tip.width() * tip.scaleX() / kChalkDabsPerWidth)) : 1;
  const float length = std::max(1.0f, (to - from).length());

  const RenderTexture::Painter painter(texture);
  for (int along = 0; along < static_cast<int>(length); along += step) {
    tip.setPosition(from + (to - from) * (static_cast<float>(along) / length));
    if (chalk) tip.setRotation(static_cast<float>(random48()));
    painter.draw(tip);
  }
}

}  // namespace QuilloDraw
