/*
 * Draws a pen as a stack of sprites, from a table that gives each pen type the layers of its icon
 * and its swatch. The two factories pick one of those lists; the constructor turns it into child
 * sprites and remembers the tintable ones by tint, so setColors can recolour them later without
 * rebuilding the stack.
 */
#include "doodle/widgets/pen_picture.h"

#include "doodle/widgets/control_buttons.h"

using namespace engine;

namespace QuilloDraw {
namespace {

using enum PenPicture::Tint;

struct PenArt {
  std::vector<PenPicture::Layer> icon;
  std::vector<PenPicture::Layer> swatch;
};

PenArt artOf(PenType pen) {
  switch (pen) {
    case PenType::Normal:
      return {.icon = {{"draw_qbicd.png", Outside}, {"draw_qbic.png"}},
              .swatch = {{"draw_qbbc.png", Outside}}};
    case PenType::Light:
      return {.icon = {{"draw_ygbicd.png", Outside}, {"draw_ygbic.png"}, {"draw_ygbicg.png", Outside}},
              .swatch = {{"draw_scb.png", Outside, 0.6f}}};
    case PenType::DoubleColor:
      return {.icon = {{"draw_ssicd1.png", Outside}, {"draw_ssicd2.png", Inside}, {"draw_ssic.png"}},
              .swatch = {{"draw_sscb1.png", Inside}, {"draw_sscb2.png", Outside}}};
    case PenType::Chalk:
      return {.icon = {{"draw_fbicd.png", Outside}, {"draw_fbic.png"}},
              .swatch = {{"draw_fbbc.png", Outside}}};
    // This type takes the fallback below: one untinted icon layer and an empty swatch, so its
    // swatch has no sprites and setColors changes nothing on either.
    case PenType::RandomColor: break;
  }
  return {.icon = {{"draw_sbic.png"}}};
}

}  // namespace

PenPicture::PenPicture(const std::vector<Layer>& layers, PenColors colors) {
  for (const Layer& layer : layers) {
    Sprite* sprite = add(frameSprite(layer.frame), {.scale = layer.scale});
    // A layer without a tint goes into neither list and keeps the colours of its frame.
    if (layer.tint == Outside) outside_.push_back(sprite);
    if (layer.tint == Inside) inside_.push_back(sprite);
  }
  setColors(colors);
}

PenPicture* PenPicture::icon(PenType pen, PenColors colors) {
  return make<PenPicture>(artOf(pen).icon, colors);
}

PenPicture* PenPicture::swatch(PenType pen, PenColors colors) {
  return make<PenPicture>(artOf(pen).swatch, colors);
}

void PenPicture::setColors(PenColors colors) {
  for (Sprite* sprite : outside_) sprite->setColor(colors.outside);
  for (Sprite* sprite : inside_) sprite->setColor(colors.inside);
}

}  // namespace QuilloDraw
