#pragma once

#include <string>
#include <vector>

#include "engine/scene/sprite.h"

namespace QuilloDraw {

enum class BrushType { NormalPen, LightPen, DoubleColorPen, ChalkPen, RandomColorPen, Stamp, Eraser };

/// The plain round dab.
inline constexpr const char* kRoundTip = "DrawResources/brush/pen_brush_1.png";

/// The sprites that a brush dabs along a stroke.
struct BrushTips {
  /// Into the painting, in this order.
  std::vector<engine::Ref<engine::Sprite>> body;
  /// Stays on top of the whole stroke, even where the stroke crosses itself. Most brushes have none.
  engine::Ref<engine::Sprite> core;
};

/// Says what a stroke looks like: which pictures are dabbed, in which colours and how large. The canvas
/// reads it once, when it is given the brush.
class Brush : public engine::Object {
 public:
  BrushType getBrushType() const { return type_; }
  float getScale() const { return scale_; }
  void setScale(float scale) { scale_ = scale; }

  virtual BrushTips makeTips() const = 0;

 protected:
  explicit Brush(BrushType type) : type_(type) {}

  engine::Sprite* makeTip(engine::Picture picture, engine::Color color = engine::kWhite) const;

 private:
  BrushType type_;
  float scale_ = 1;
};

class NormalPen : public Brush {
 public:
  explicit NormalPen(engine::Color color) : Brush(BrushType::NormalPen), color_(color) {}

  engine::Color getColor() const { return color_; }
  void setColor(engine::Color color) { color_ = color; }
  BrushTips makeTips() const override;

 private:
  engine::Color color_;
};

/// The highlighter: a neon line with a bright centre, in a glow that builds up where its dabs overlap.
class LightPen : public Brush {
 public:
  LightPen(engine::Color main, engine::Color shadow, engine::Color center)
      : Brush(BrushType::LightPen), main_(main), shadow_(shadow), center_(center) {}

  engine::Color getMainColor() const { return main_; }
  void setMainColor(engine::Color color) { main_ = color; }
  engine::Color getShadowColor() const { return shadow_; }
  void setShadowColor(engine::Color color) { shadow_ = color; }
  engine::Color getCenterColor() const { return center_; }
  void setCenterColor(engine::Color color) { center_ = color; }
  BrushTips makeTips() const override;

 private:
  engine::Color main_;
  engine::Color shadow_;
  engine::Color center_;
};

/// A line of one colour inside a line, twice as wide, of another.
class DoubleColorPen : public Brush {
 public:
  DoubleColorPen(engine::Color outside, engine::Color inside)
      : Brush(BrushType::DoubleColorPen), outside_(outside), inside_(inside) {}

  engine::Color getOutsideColor() const { return outside_; }
  void setOutsideColor(engine::Color color) { outside_ = color; }
  engine::Color getInsideColor() const { return inside_; }
  void setInsideColor(engine::Color color) { inside_ = color; }
  BrushTips makeTips() const override;

 private:
  engine::Color outside_;
  engine::Color inside_;
};

/// Grainy dabs, which the canvas spaces out and turns at random.
class ChalkPen : public Brush {
 public:
  explicit ChalkPen(engine::Color color) : Brush(BrushType::ChalkPen), color_(color) {}

  engine::Color getColor() const { return color_; }
  void setColor(engine::Color color) { color_ = color; }
  BrushTips makeTips() const override;

 private:
  engine::Color color_;
};

/// The canvas gives it a new colour at every move of the finger.
class RandomColorPen : public Brush {
 public:
  RandomColorPen() : Brush(BrushType::RandomColorPen) {}
  BrushTips makeTips() const override;
};

/// One picture where the finger lands. `fileName` is a frame of a sheet that is in the asset pack.
class Stamp : public Brush {
 public:
  explicit Stamp(std::string fileName) : Brush(BrushType::Stamp), fileName_(std::move(fileName)) {}

  const std::string& getFileName() const { return fileName_; }
  void setFileName(std::string fileName) { fileName_ = std::move(fileName); }
  BrushTips makeTips() const override;

 private:
  std::string fileName_;
};

/// Makes the painting transparent again.
class Eraser : public Brush {
 public:
  Eraser() : Brush(BrushType::Eraser) {}
  BrushTips makeTips() const override;
};

}  // namespace QuilloDraw
