/*
 * Checks the cache that keeps downloaded bytes in files and pictures as textures, both found by
 * URL. Each test builds a stage first and then works through the one shared manager. Bytes go out
 * and back through the writable folder, while a texture, once made, is answered from memory.
 */
#include "engine/services/files.h"
#include "kit/support/cache_manager.h"
#include "tests/support/test_game.h"

using namespace engine;
using PZSupports::PZCacheManager;

namespace {

// The MD5 digest of "abc" is a well-known vector, so the file name can be written out in the test.
const std::string kUrl = "abc";

PZCacheManager& cache() { return *PZCacheManager::shareManager(); }

TEST(FileCache, KeepsBytesInAFileNamedByTheDigestOfTheUrl) {
  drive::Stage stage;
  // Text already in the string shows that a read appends to it rather than replacing it.
  std::string bytes = "before ";
  EXPECT_FALSE(cache().getDataForKey(kUrl));
  EXPECT_FALSE(cache().getDataForKey(kUrl, bytes));
  EXPECT_FALSE(cache().deleteDataForKey(kUrl));

  // The length is given because a plain literal would end at the zero byte; the file must keep all
  // three bytes.
  const std::string data("a\0b", 3);
  ASSERT_TRUE(cache().writeDataForKey(kUrl, data));
  EXPECT_EQ(readFile(files().writableFolder() + "900150983cd24fb0d6963f7d28e17f72"), data);
  EXPECT_TRUE(cache().getDataForKey(kUrl, bytes));
  EXPECT_EQ(bytes, "before " + data);
  EXPECT_EQ(cache().texture2DForURL(kUrl), nullptr) << "it is no picture";

  EXPECT_TRUE(cache().deleteDataForKey(kUrl));
  EXPECT_FALSE(cache().getDataForKey(kUrl));
}

TEST(FileCache, SavesAPictureAsPngAndServesItsTextureWithoutTheFile) {
  drive::Stage stage;
  Image image(4, 2);
  std::ranges::fill(image.pixels, Pixel{200, 100, 50, 255});
  ASSERT_TRUE(cache().saveImageByUrl(image, kUrl));
  EXPECT_THAT(cache().getDataForKey(kUrl).value(), testing::StartsWith("\x89PNG"));
  EXPECT_EQ(cache().imageForUrl(kUrl), image);

  const Texture* texture = cache().texture2DForURL(kUrl);
  ASSERT_NE(texture, nullptr);
  // With the file deleted and the graphics context lost, the same texture object must still be
  // answered.
  cache().deleteDataForKey(kUrl);
  stage.loseContext();
  EXPECT_EQ(cache().texture2DForURL(kUrl), texture);
  EXPECT_EQ(texture->pixelWidth(), 4);
}

}  // namespace
