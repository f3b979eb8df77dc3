/*
 * Turns a string into an image. Candidate fonts are opened one after another until one covers the
 * whole text, SDL_ttf renders the wrapped lines in white, and a style with a box has the result
 * copied into the middle of an image of that size. Font size, wrap width and box all go through
 * the same conversion from points, so they agree in pixels.
 */
#include "engine/graphics/typesetter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "engine/graphics/asset_pack.h"
#include "engine/services/files.h"

namespace engine {
namespace {

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

int toPixels(float points) { return static_cast<int>(std::lround(points * assetPack().pixelsPerPoint())); }

bool hasEveryLetter(TTF_Font* font, const std::string& text) {
  // The extra byte converts the terminator too, which is the zero that ends the loop below. A null
  // result skips the loop and counts as having every letter.
  const std::unique_ptr<char, decltype(&SDL_free)> letters(
      SDL_iconv_string("UTF-32LE", "UTF-8", text.c_str(), text.size() + 1), SDL_free);
  for (auto* letter = reinterpret_cast<const Uint32*>(letters.get()); letter && *letter; ++letter) {
    const Uint32 code = SDL_SwapLE32(*letter);
    // Control characters such as a line break need no glyph, so they never rule a font out.
    if (code >= ' ' && !TTF_GlyphIsProvided32(font, code)) return false;
  }
  return true;
}

/// The first font that has the whole text, else the last one that opens.
Font chooseFont(const std::string& text, const TextStyle& style) {
  std::vector<std::string> candidates = assetPack().fonts();
  if (const std::string named = "fonts/" + style.font + ".ttf"; files().exists(named)) {
    candidates.insert(candidates.begin(), named);
  }
  Font chosen(nullptr, TTF_CloseFont);
  for (const std::string& file : candidates) {
    TTF_Font* font = TTF_OpenFont(files().fullPath(file).c_str(), toPixels(style.size));
    if (!font) {
      files().reportUnusable(file);
      continue;
    }
    // Closes the incomplete font held before. A later file that fails to open leaves this one in
    // place.
    chosen.reset(font);
    if (hasEveryLetter(font, text)) break;
  }
  return chosen;
}

// A text larger than the box is cropped evenly: 120 pixels in a box of 100 give a left of -10, so
// columns 10 to 109 of the text are kept.
Image centeredIn(const Image& text, Size box) {
  Image result(std::max(1, toPixels(box.width)), std::max(1, toPixels(box.height)));
  const int left = (result.width - text.width) / 2;
  const int top = (result.height - text.height) / 2;
  for (int y = std::max(0, top); y < std::min(result.height, top + text.height); ++y) {
    for (int x = std::max(0, left); x < std::min(result.width, left + text.width); ++x) {
      result.at(x, y) = text.at(x - left, y - top);
    }
  }
  return result;
}

}  // namespace

std::optional<Image> typeset(const std::string& text, const TextStyle& style) {
  if (text.empty() || (!TTF_WasInit() && TTF_Init() != 0)) return std::nullopt;
  const Font font = chooseFont(text, style);
  if (!font) return std::nullopt;

  TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
  // SDL_ttf takes a width of 0 as a wish to break only at line breaks in the text.
  const int wrapWidth = style.box ? std::max(0, toPixels(style.box->width)) : 0;
  auto image = Image::fromSurface(
      TTF_RenderUTF8_Blended_Wrapped(font.get(), text.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth));
  if (image && style.box) return centeredIn(*image, *style.box);
  return image;
}

}  // namespace engine
