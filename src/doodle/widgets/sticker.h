#pragma once

#include "engine/scene/render_texture.h"

namespace QuilloDraw {

/// A sprite, usually a label, with a solid outline and a drop shadow. Both are rendered into textures when
/// something changes, so a sticker costs three quads a frame. Its size just encloses all three.
class HXSticker : public engine::Sprite {
 public:
  struct Style {
    float borderWidth = 0;  // 0 for no outline
    engine::ColorF borderColor;
    engine::Vec2 shadowOffset;  // (0, 0) for no shadow
    engine::ColorF shadowColor;
  };

  HXSticker(Sprite* sprite, const Style& style) : sprite_(sprite), style_(style) { reload(); }
  static HXSticker* create(Sprite* sprite, const Style& style) {
    return engine::make<HXSticker>(sprite, style);
  }

  Sprite* getSprite() const { return sprite_; }
  void setSprite(Sprite* sprite);
  float getBorderWidth() const { return style_.borderWidth; }
  void setBorderWidth(float width) { change(style_.borderWidth, width); }
  engine::ColorF getBorderColor() const { return style_.borderColor; }
  void setBorderColor(engine::ColorF color) { change(style_.borderColor, color); }
  engine::Vec2 getShadowOffset() const { return style_.shadowOffset; }
  void setShadowOffset(engine::Vec2 offset) { change(style_.shadowOffset, offset); }
  engine::ColorF getShadowColor() const { return style_.shadowColor; }
  void setShadowColor(engine::ColorF color) { change(style_.shadowColor, color); }
  /// Tints the sprite, the outline and the shadow alike.
  void setColor(engine::Color color) override;

  /// None when the sticker has no such part.
  engine::RenderTexture* getBorderRenderTexture() const { return border_; }
  engine::RenderTexture* getShadowRenderTexture() const { return shadow_; }

  /// Makes the outline and the shadow again; call it when the sprite's picture has changed.
  void reload();

 private:
  template <class T>
  void change(T& property, T value) {
    if (std::exchange(property, value) != value) reload();
  }
  std::vector<Sprite*> parts() const;
  void arrange();

  engine::Ref<Sprite> sprite_;
  Style style_;
  engine::Ref<engine::RenderTexture> border_;
  engine::Ref<engine::RenderTexture> shadow_;
};

}  // namespace QuilloDraw
