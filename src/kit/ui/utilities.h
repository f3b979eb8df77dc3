#pragma once

#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "kit/app/layout.h"
#include "kit/ui/image_label.h"

class PZScrollView;
class PZScrollViewDelegate;

/// Fitting a frame of a fixed design size into a window of any shape.
class PZLayout {
 public:
  /// The scale at which the size just fits into the window, and at which it just covers it.
  static float calculateFitScaleTimes(engine::Size size);
  static float calculateFillScaleTimes(engine::Size size);

  // Each scales a layer to fit and pins its frame to a corner or an edge of the window. It gives the layer
  // back:
  //
  //     Node* top = scene->add(PZUtilities::scaleLayerToLeftTop(Layer::create()), {.z = 3});
  using Node = engine::Node;
  using Size = engine::Size;
  static Node* scaleLayerToLeftbottom(Node* layer, Size size = kSizeDevice) {
    return pin(layer, size, {0, 0});
  }
  static Node* scaleLayerToRightbottom(Node* layer, Size size = kSizeDevice) {
    return pin(layer, size, {1, 0});
  }
  static Node* scaleLayerToLeftTop(Node* layer, Size size = kSizeDevice) { return pin(layer, size, {0, 1}); }
  static Node* scaleLayerToRightTop(Node* layer, Size size = kSizeDevice) { return pin(layer, size, {1, 1}); }
  static Node* scaleLayerToMiddleTop(Node* layer, Size size = kSizeDevice) {
    return pin(layer, size, {0.5f, 1});
  }
  static Node* scaleLayerToMiddleBottom(Node* layer, Size size = kSizeDevice) {
    return pin(layer, size, {0.5f, 0});
  }

  static engine::Vec2 getLocationByTouchesInNode(const engine::Touch& touch, const Node& node) {
    return node.fromWorld(touch.position);
  }
  static std::string convertIntToString(int number) { return std::to_string(number); }

  /// The pack has one set of pictures, for every device.
  static constexpr bool shouldShowHighRetinaImages() { return false; }

 private:
  static Node* pin(Node* layer, Size size, engine::Vec2 corner);
};

/// What the hub and the care rooms share besides layout.
class PZUtilities : public PZLayout {
 public:
  static constexpr bool isIpadShow() { return false; }
  static constexpr bool isShowHighRetinaImages() { return false; }
  /// Whether the GPU has both textures of any size and PVRTC compression.
  static bool isGlVersionCorrect();

  static std::string getBonusPath(const std::string& name) { return "bonus/" + name; }
  /// The counting label of the coin counters.
  static YRImageLabelSpriteFormated* font_gk_number(YRImageLabelSpriteFileType fileType,
                                                    YRImageLabelSpriteTextAlignment alignment,
                                                    unsigned maxLength = 0, unsigned remainder = 0);

  static engine::Sprite* addLockOnNode(Node& node, int tag = Node::kNoTag);
  /// The first cell that carries a lock, when the given share of the cells is free.
  static int getBeginAddLockIndex(PZScrollViewDelegate& delegate, PZScrollView* view, float ratio);
  static void changZOrderForNode(Node& node, int z) { node.setZ(z); }
  static void addAdvert(Node*) {}

  /// Schedules the daily bonus's reminders, or cancels them when no bonus is left.
  static void sendLifeFullNotification(int firstDelaySeconds);

  static constexpr const char* kScreenshotName = "screen.png";
  /// Draws the nodes in order on a window-sized picture and saves it in the album as `kScreenshotName`.
  /// False, with a line in the log and nothing written, when that fails or there is no album.
  [[nodiscard]] static bool saveScreenToFile(const std::vector<Node*>& nodes);
  [[nodiscard]] static bool saveScreenAs(const std::string& path, const std::vector<Node*>& nodes);
  /// Hand the shell a picture of the writable folder: the numbered one for the album, the screenshot for a
  /// mail.
  static void save();
  static void mail();
  static void facebook() {}
};
