/*
 * Gathers stateless helpers: fitting layers to the window, making labels and locks, scheduling the
 * bonus reminder, and saving or sharing pictures. The layout calls share one scale calculation,
 * and both ways to save a screenshot end in saveScreenAs. Sharing works on files that must already
 * exist in the writable folder.
 */
#include "kit/ui/utilities.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/render_texture.h"
#include "engine/services/files.h"
#include "engine/services/store.h"
#include "kit/app/progress.h"
#include "kit/bridge/facades.h"
#include "kit/ui/pop_scroll_view.h"

using namespace engine;

float PZLayout::calculateFitScaleTimes(Size size) {
  // For a size of 480 by 320 in a window of 1024 by 768 the ratios are 2.13 and 2.4: the smaller
  // fits, the larger fills.
  return std::min(windowSize().width / size.width, windowSize().height / size.height);
}

float PZLayout::calculateFillScaleTimes(Size size) {
  return std::max(windowSize().width / size.width, windowSize().height / size.height);
}

Node* PZLayout::pin(Node* layer, Size size, Vec2 corner) {
  const float scale = calculateFitScaleTimes(size);
  // The same share of window and scaled frame is subtracted, so the two points meet. A frame of
  // 500 by 200 in a window of 1000 by 600 gets scale 2; at the middle top its lower left corner
  // goes to (0, 200). This needs the anchor at (0, 0).
  layer->place({.at = windowSize().at(corner) - (size * scale).at(corner), .anchor = {0, 0}, .scale = scale});
  return layer;
}

bool PZUtilities::isGlVersionCorrect() {
  return Renderer::supports("GL_OES_texture_npot") && Renderer::supports("GL_IMG_texture_compression_pvrtc");
}

YRImageLabelSpriteFormated* PZUtilities::font_gk_number(YRImageLabelSpriteFileType fileType,
                                                        YRImageLabelSpriteTextAlignment alignment,
                                                        unsigned maxLength, unsigned remainder) {
  auto* label = YRImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder);
  label->mapDigits("ui_fstd_lvsz_", 1);
  return label;
}

Sprite* PZUtilities::addLockOnNode(Node& node, int tag) {
  return node.add(Sprite::create("suo.png"), {.at = node.center(), .tag = tag});
}

int PZUtilities::getBeginAddLockIndex(PZScrollViewDelegate& delegate, PZScrollView* view, float ratio) {
  // Rounds down: 10 cells at 0.25 give index 2. A ratio of 1 gives the number of cells, which is
  // past the last one, so no cell is locked.
  return static_cast<int>(static_cast<float>(delegate.numberOfCellInScrollView(view)) * ratio);
}

void PZUtilities::sendLifeFullNotification(int firstDelaySeconds) {
  if (progress::bonusesTaken() < progress::kBonusLimit) {
    RQSpread::scheduleBonusNotification(firstDelaySeconds);
  } else {
    RQSpread::cancelBonusNotification();
  }
}

bool PZUtilities::saveScreenToFile(const std::vector<Node*>& nodes) {
  const std::string album = RQSpread::getAlbumPath();
  // The name is appended directly, so the album path has to end with a separator.
  if (!album.empty()) return saveScreenAs(album + kScreenshotName, nodes);
  logError("There is no album for the screenshot");
  return false;
}

bool PZUtilities::saveScreenAs(const std::string& path, const std::vector<Node*>& nodes) {
  auto* screen = RenderTexture::create(windowSize());
  // Later nodes are drawn over earlier ones.
  for (const Node* node : nodes) screen->stamp(*node);
  if (screen->toImage().save(path, Alpha::Drop)) return true;
  logError("Could not save the screenshot as " + path);
  return false;
}

void PZUtilities::save() {
  // The stored number names the file: 7 stands for 7.png.
  RQSharers::saveToAlbumWithFile(files().writableFolder() + format("%d.png", store().getInt("picture")));
}

void PZUtilities::mail() {
  assetPack().purgeUnusedTextures();
  RQSharers::shareByEmailWithFile(files().writableFolder() + kScreenshotName);
}
