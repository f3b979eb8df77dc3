/*
 * Loads pictures once and hands them out from one cache, which also takes pictures made at run
 * time and the textures behind sprite sheets. The manifest read at construction sets the density
 * that turns the pixel coordinates of a sheet into points. Frames hold references to their
 * texture, so a purge spares a sheet until it is removed.
 */
#include "engine/graphics/asset_pack.h"

#include <algorithm>

#include "engine/services/files.h"
#include "engine/services/property_list.h"

namespace engine {
namespace {

constexpr const char* kManifest = "pack.plist";
constexpr float kLowestDensity = 0.25f;
constexpr float kHighestDensity = 8;

std::optional<Image> readImage(const std::string& file) {
  return Image::decode(files().read(file).value_or(""), Texture::longestSide());
}

}  // namespace

AssetPack::AssetPack() {
  if (!files().exists(kManifest)) return;
  const Property manifest = Property::load(kManifest).value_or(Property{});
  pixelsPerPoint_ = std::clamp(manifest["pixelsPerPoint"].number(1), kLowestDensity, kHighestDensity);
  for (const Property& font : manifest["fonts"].entries()) fonts_.push_back(font.text());
}

Texture* AssetPack::texture(const std::string& file) {
  Ref<Texture>& cached = textures_[file];
  // The loader keeps the file name, so the texture can read its file again after a lost context.
  if (!cached) cached = make<Texture>(file, [file] { return readImage(file); });
  if (cached->isMissing()) files().reportUnusable(file);
  return cached;
}

Texture* AssetPack::addTexture(const std::string& key, Image image) {
  // The loader owns the image, since no file could bring it back later.
  return textures_[key] = make<Texture>(key, [image = std::move(image)] { return image; });
}

Texture* AssetPack::findTexture(const std::string& key) const {
  const auto cached = textures_.find(key);
  return cached == textures_.end() ? nullptr : cached->second.get();
}

void AssetPack::purgeUnusedTextures() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void AssetPack::addSheet(const std::string& propertyList) {
  if (sheets_.contains(propertyList)) return;
  const auto description = Property::load(propertyList);
  if (!description) return;

  // Textures are named relative to the list: "ui/menu.plist" gives "ui/", and a name without a
  // slash gives an empty folder.
  const std::string folder = propertyList.substr(0, propertyList.rfind('/') + 1);
  const Picture whole(folder + (*description)["texture"].text());
  Sheet& sheet = sheets_[propertyList];
  for (const Property& frame : (*description)["frames"].entries()) {
    // At a density of 2, a frame 64 pixels wide becomes 32 points wide.
    const auto points = [&](const char* key) { return frame[key].number() / pixelsPerPoint_; };
    Picture& picture = sheet[frame.key()];
    picture = whole.cropped({points("x"), points("y"), points("width"), points("height")});
    picture.name = frame.key();
  }
}

Picture AssetPack::frame(const std::string& name) {
  // When sheets share a frame name, the list whose path sorts first wins.
  for (const auto& [propertyList, sheet] : sheets_) {
    if (const auto found = sheet.find(name); found != sheet.end()) return found->second;
  }
  files().reportUnusable(name);
  return Picture(make<Texture>(name, [] { return std::nullopt; }));
}

}  // namespace engine
