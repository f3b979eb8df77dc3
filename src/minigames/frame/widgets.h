#pragma once

#include "kit/ui/background_layer.h"
#include "kit/ui/base_scene.h"
#include "kit/ui/image_label.h"
#include "kit/ui/pop_layer.h"
#include "minigames/frame/util.h"

// What the mini-games' screens are put together from. Most of it is the kit's, under the mini-games' names.

using MiniGameBaseLayer = PZKeyPadScence;
using MiniGameBgLayer = PZBgLayer;
using MiniGameImageLabelSpriteFileType = YRImageLabelSpriteFileType;
using MiniGameImageLabelSpriteTextAlignment = YRImageLabelSpriteTextAlignment;

namespace MINIGAMEUI {
using MiniGamePopLayer = PZUI::PZPopLayer;
using MiniGamePopLayerCloseDelegate = PZUI::PopLayerCloseDelegate;
}  // namespace MINIGAMEUI

/// A number drawn with one picture for each digit, standing on its position.
class MiniGameImageLabelSprite : public YRImageLabelSprite {
 public:
  static MiniGameImageLabelSprite* node() { return engine::make<MiniGameImageLabelSprite>(); }
  /// Shows `number` with the pictures `prefix` + digit + ".png".
  static MiniGameImageLabelSprite* create(const std::string& prefix, int number,
                                          Alignment alignment = Alignment::Left);

  /// Costs nothing while the number stays the same.
  void showNumber(int number);
};

namespace minigames {

inline constexpr const char* kButtonSound = "button.wav";

// Pictures, buttons and numbers from the folder that all games share.

engine::Sprite* commonSprite(const std::string& name);
engine::MenuItem* commonButton(const std::string& normal, const std::string& pressed, engine::Callback onTap);
MiniGameImageLabelSprite* commonNumber(
    const std::string& prefix, int number,
    MiniGameImageLabelSpriteTextAlignment alignment = MiniGameImageLabelSpriteTextAlignment::Left);

/// A new scene on a background from the shared folder.
engine::Scene* sceneOn(const std::string& background);
/// A new scene that only holds `layer`, to be laid over the running one.
engine::Scene* containerOf(engine::Node* layer);

/// Adds a layer whose frame is pinned to the top of the window.
engine::Node& addTopLayer(engine::Node& parent, int z);
/// Adds a shared picture, stretched across the frame, with its top edge `depth` below the frame's.
engine::Sprite& addBar(engine::Node& topLayer, const std::string& name, float depth = 0);
/// Adds a button at the right end of a bar.
engine::MenuItem* addBarButton(engine::Node& bar, engine::MenuItem* button, float y);
/// Adds a modal layer, transparent so far, that stays when it is touched.
MINIGAMEUI::MiniGamePopLayer* addVeil(engine::Node& parent);

}  // namespace minigames
