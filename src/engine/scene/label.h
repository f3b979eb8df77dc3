#pragma once

#include "engine/graphics/typesetter.h"
#include "engine/scene/sprite.h"

namespace engine {

/// Text set in a font, as one picture that covers the label's size. It is white until given a colour.
class Label : public Sprite {
 public:
  Label(const std::string& text, TextStyle style) : style_(std::move(style)) { setText(text); }
  static Label* create(const std::string& text, TextStyle style) {
    return make<Label>(text, std::move(style));
  }

  void setText(const std::string& text) {
    text_ = text;
    setPicture(Picture(make<Texture>("", [text, style = style_] { return typeset(text, style); })));
  }

  std::string shownText() const override { return text_; }

 private:
  std::string text_;
  TextStyle style_;
};

}  // namespace engine
