#pragma once

#include <vector>

#include "doodle/catalogue/resources_loader.h"
#include "engine/scene/sprite.h"

namespace QuilloDraw {

/// A stack of frames, some of which take a pen's colours. It is positioned by its middle.
class PenPicture : public engine::Node {
 public:
  enum class Tint { None, Outside, Inside };
  struct Layer {
    const char* frame;
    Tint tint = Tint::None;
    float scale = 1;
  };

  /// `layers` go from the bottom up.
  PenPicture(const std::vector<Layer>& layers, PenColors colors);

  /// The pen itself.
  static PenPicture* icon(PenType pen, PenColors colors = {});
  /// A sample of the pen's colour, for the colour list.
  static PenPicture* swatch(PenType pen, PenColors colors);

  void setColors(PenColors colors);

 private:
  std::vector<engine::Sprite*> outside_;
  std::vector<engine::Sprite*> inside_;
};

}  // namespace QuilloDraw
