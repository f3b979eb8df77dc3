/*
 * Shows a translated text centred on a picture and fades the two with separate but equal actions,
 * since the label's opacity is driven on its own.
 */
#include "kit/ui/message_sprite.h"

#include "engine/actions/actions.h"
#include "kit/support/languages.h"

using namespace engine;

YRMessageSprite* YRMessageSprite::spriteWithImageAndText(const std::string& picture, const std::string& key) {
  return make<YRMessageSprite>(picture, key);
}

YRMessageSprite::YRMessageSprite(Picture picture, const std::string& key) : Sprite(std::move(picture)) {
  // Leaves a margin of 30 at each side and 10 above and below: a picture of 300 by 100 gives a box
  // of 240 by 80.
  const TextStyle style{.font = "Aria", .size = 20, .box = Size{width() - 60, height() - 20}};
  label_ = add(Label::create("", style), {.at = center()});
  label_->setColor({104, 81, 51});
  setText(key);
}

void YRMessageSprite::setText(const std::string& key) {
  // The key is looked up at each call, so a text already shown needs another call after a change
  // of language.
  label_->setText(PZSupports::PZLanguages::curLanguages()->valueForString(key));
}

void YRMessageSprite::fadeIn() {
  setOpacity(0);
  label_->setOpacity(0);
  fadeBothTo(kOpaque);
}

void YRMessageSprite::fadeBothTo(int opacity) {
  run(fadeTo(0.3f, opacity));
  label_->run(fadeTo(0.3f, opacity));
}
