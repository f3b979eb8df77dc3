#pragma once

#include <array>

namespace QuilloDraw {

/// In the order of the pens menu.
enum class PenType { Normal, Light, DoubleColor, Chalk, RandomColor };

inline constexpr std::array kPenTypes{PenType::Normal, PenType::Light, PenType::DoubleColor, PenType::Chalk,
                                      PenType::RandomColor};

/// Which pen is in hand, and how each pen was last set. Every visit to the painting starts with these values.
struct PenSettings {
  struct Pen {
    int colorIndex;  // into the pen's list in the catalogue
    float width;     // the scale of its brush
  };

  const Pen& of(PenType pen) const { return pens[static_cast<int>(pen)]; }
  const Pen& current() const { return of(type); }
  Pen& current() { return pens[static_cast<int>(type)]; }

  PenType type = PenType::Normal;
  std::array<Pen, kPenTypes.size()> pens{{{3, 1.0f}, {6, 0.5f}, {3, 0.5f}, {1, 1.0f}, {0, 1.0f}}};
};

}  // namespace QuilloDraw
