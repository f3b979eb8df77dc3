#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/picture.h"

namespace engine {

/// The pictures of the asset pack: the texture cache, the frames of the sprite sheets in use, and what the
/// pack says of itself in "pack.plist". A missing or damaged picture is logged and stands in as a transparent
/// speck.
class AssetPack {
 public:
  AssetPack();

  float pixelsPerPoint() const { return pixelsPerPoint_; }
  /// The pack's own fonts, in order of preference.
  const std::vector<std::string>& fonts() const { return fonts_; }

  /// Reads the picture on first use and keeps it until a purge.
  Texture* texture(const std::string& file);
  /// Keeps a picture that is no asset in the same cache, under a key of the caller's.
  Texture* addTexture(const std::string& key, Image image);
  /// What the cache holds under a key or file name, or none.
  Texture* findTexture(const std::string& key) const;
  /// Drops every texture that only the cache still holds.
  void purgeUnusedTextures();

  void addSheet(const std::string& propertyList);
  void removeSheet(const std::string& propertyList) { sheets_.erase(propertyList); }
  Picture frame(const std::string& name);

 private:
  using Sheet = std::map<std::string, Picture>;

  float pixelsPerPoint_ = 1;
  std::vector<std::string> fonts_;
  std::map<std::string, Ref<Texture>> textures_;
  std::map<std::string, Sheet> sheets_;
};

AssetPack& assetPack();

}  // namespace engine
