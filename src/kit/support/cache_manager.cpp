/*
 * Keeps bytes and images in files, each found by the URL it belongs to. Reading an image goes
 * through the byte functions and then decodes; a texture is looked for in the asset pack first and
 * is built from the file only when it is not there.
 */
#include "kit/support/cache_manager.h"

#include <cstdio>

#include "engine/graphics/asset_pack.h"
#include "engine/services/files.h"
#include "kit/support/md5.h"

using namespace engine;

namespace PZSupports {

PZCacheManager* PZCacheManager::shareManager() {
  static auto* manager = new PZCacheManager;
  return manager;
}

std::string PZCacheManager::keyForURL(const std::string& url) { return PZMd5::digestOfString(url); }

// Without a folder of its own, the cache uses the game's writable folder.
std::string PZCacheManager::getCachePath() const { return folder_ ? *folder_ : files().writableFolder(); }

bool PZCacheManager::writeDataForKey(const std::string& url, std::string_view bytes) const {
  return writeFileAtomically(fullFilePathForURL(url), bytes);
}

std::optional<std::string> PZCacheManager::getDataForKey(const std::string& url) const {
  return readFile(fullFilePathForURL(url));
}

bool PZCacheManager::getDataForKey(const std::string& url, std::string& bytes) const {
  const std::string kept = getDataForKey(url).value_or("");
  // Appends to what the caller's string already holds; an empty file counts as none.
  bytes += kept;
  return !kept.empty();
}

bool PZCacheManager::deleteDataForKey(const std::string& url) const {
  // Also false when there was no such file.
  return std::remove(fullFilePathForURL(url).c_str()) == 0;
}

bool PZCacheManager::saveImageByUrl(const Image& image, const std::string& url) const {
  // Transparency is not kept in the file.
  return image.save(fullFilePathForURL(url), Alpha::Drop);
}

std::optional<Image> PZCacheManager::imageForUrl(const std::string& url) const {
  return Image::decode(getDataForKey(url).value_or(""));
}

Texture* PZCacheManager::texture2DForURL(const std::string& url) const {
  const std::string key = keyForURL(url);
  // While the pack holds the texture, a later change to the file does not show.
  if (Texture* cached = assetPack().findTexture(key)) return cached;
  std::optional<Image> image = imageForUrl(url);
  return image ? assetPack().addTexture(key, std::move(*image)) : nullptr;
}

}  // namespace PZSupports
