/*
 * Turns a brush's colours and scale into the sprites that the canvas dabs. Each call to makeTips
 * builds new sprites, and the canvas keeps the set it got with the brush, so a later change of
 * colour or scale does not reach a brush already in use.
 */
#include "doodle/canvas/brushes.h"

using namespace engine;

namespace QuilloDraw {
namespace {

constexpr const char* kChalkTip = "DrawResources/brush/pen_brush_2.png";
constexpr const char* kGlowTip = "DrawResources/brush/pen_brush_3.png";
constexpr const char* kNeonTip = "DrawResources/brush/pen_brush_4.png";

constexpr int kGlowOpacity = 8;

}  // namespace

Sprite* Brush::makeTip(Picture picture, Color color) const {
  Sprite* tip = Sprite::create(std::move(picture));
  tip->setScale(scale_);
  tip->setColor(color);
  return tip;
}

BrushTips NormalPen::makeTips() const { return {.body = {makeTip(kRoundTip, color_)}}; }

BrushTips LightPen::makeTips() const {
  Sprite* glow = makeTip(kGlowTip, shadow_);
  glow->setOpacity(kGlowOpacity);
  return {.body = {makeTip(kNeonTip, main_), glow}, .core = makeTip(kRoundTip, center_)};
}

BrushTips DoubleColorPen::makeTips() const {
  Sprite* outside = makeTip(kRoundTip, outside_);
  // Replaces the scale that makeTip set: at a brush scale of 0.5 the outside is drawn at 1 and the
  // inside at 0.5.
  outside->setScale(2 * getScale());
  return {.body = {outside}, .core = makeTip(kRoundTip, inside_)};
}

BrushTips ChalkPen::makeTips() const { return {.body = {makeTip(kChalkTip, color_)}}; }

// Left white here, because the canvas tints it while drawing.
BrushTips RandomColorPen::makeTips() const { return {.body = {makeTip(kRoundTip)}}; }

BrushTips Stamp::makeTips() const { return {.body = {makeTip(Picture::frame(fileName_))}}; }

BrushTips Eraser::makeTips() const {
  Sprite* tip = makeTip(kRoundTip);
  tip->setBlend(kEraseBlend);
  return {.body = {tip}};
}

}  // namespace QuilloDraw
