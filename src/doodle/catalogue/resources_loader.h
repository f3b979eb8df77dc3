#pragma once

#include <span>
#include <string>
#include <vector>

#include "doodle/catalogue/coloring_books.h"
#include "doodle/catalogue/pen_settings.h"
#include "engine/core/color.h"
#include "kit/support/singleton.h"

namespace QuilloDraw {

/// What a pen paints with. A pen of one colour has it twice.
struct PenColors {
  engine::Color outside = engine::kWhite;
  engine::Color inside = engine::kWhite;
};

using NormalPenFile = engine::Color;
using LightPenFile = engine::Color;
using DoubleColorPenFile = PenColors;
using ChalkPenFile = engine::Color;
/// The name of a frame of the stamps' sheet.
using StampFile = std::string;

/// The painting's catalogue of colours and stamps. An index into one of its lists is also the place of that
/// entry in its menu.
class ResourcesLoader {
 public:
  static constexpr int kColorCount = 24;
  static constexpr int kStampCount = 24;

  ResourcesLoader();

  /// The palette.
  std::span<const engine::Color> getUsedColors() const;
  /// An index beyond either end gives the entry at that end.
  engine::Color getUsedColorAtIndex(int index) const;
  std::span<const PenColors> getDoubleColors() const;

  std::span<const NormalPenFile> getNormalPenFiles() const { return getUsedColors(); }
  std::span<const LightPenFile> getLightPenFiles() const { return getUsedColors(); }
  std::span<const DoubleColorPenFile> getDoubleColorPenFiles() const { return getDoubleColors(); }
  std::span<const ChalkPenFile> getChalkPenFiles() const { return getUsedColors(); }
  /// An entry of that pen's list. The random-colour pen has no list, and is white.
  PenColors penColors(PenType pen, int index) const;

  const std::vector<StampFile>& getStampFiles() const { return stampFiles_; }
  std::vector<Book> getBooks() const { return listColoringBooks(); }

  /// A colour of the rainbow, never the same one twice running.
  const engine::Color& randomColor();

 private:
  std::vector<StampFile> stampFiles_;
  int lastRandomIndex_ = 0;
};

inline ResourcesLoader& catalogue() { return *PZSingleton<ResourcesLoader>::instance(); }

}  // namespace QuilloDraw
