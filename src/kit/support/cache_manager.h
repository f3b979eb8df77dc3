#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace PZSupports {

/// Keeps one file for each URL, named by the URL's key, and turns a kept picture into a texture.
class PZCacheManager {
 public:
  static PZCacheManager* shareManager();

  /// The MD5 of the URL. It names both the file and the texture.
  static std::string keyForURL(const std::string& url);

  /// Ends with a separator. The writable folder until it is set.
  std::string getCachePath() const;
  void setCachePath(std::string folder) { folder_ = std::move(folder); }
  std::string fullFilePathForURL(const std::string& url) const { return getCachePath() + keyForURL(url); }

  bool writeDataForKey(const std::string& url, std::string_view bytes) const;
  std::optional<std::string> getDataForKey(const std::string& url) const;
  /// Appends to `bytes`. False when the file is missing or empty.
  bool getDataForKey(const std::string& url, std::string& bytes) const;
  bool deleteDataForKey(const std::string& url) const;

  /// As a PNG without alpha.
  bool saveImageByUrl(const engine::Image& image, const std::string& url) const;
  std::optional<engine::Image> imageForUrl(const std::string& url) const;
  /// Reads the file only when the texture cache has nothing under the key. None when it is no picture.
  engine::Texture* texture2DForURL(const std::string& url) const;

 private:
  PZCacheManager() = default;

  std::optional<std::string> folder_;
};

}  // namespace PZSupports
