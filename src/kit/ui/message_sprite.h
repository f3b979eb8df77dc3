#pragma once

#include "engine/scene/label.h"

/// A picture with a translated text in its middle; the two fade together.
class YRMessageSprite : public engine::Sprite {
 public:
  static YRMessageSprite* spriteWithImageAndText(const std::string& picture, const std::string& key);

  YRMessageSprite(engine::Picture picture, const std::string& key);

  void setText(const std::string& key);
  void fadeIn();
  void fadeOut() { fadeBothTo(0); }

 private:
  void fadeBothTo(int opacity);

  engine::Label* label_;
};
