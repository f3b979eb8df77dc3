#pragma once

#include "engine/core/callback.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "kit/app/layout.h"

namespace PZUI {

class PopLayerCloseDelegate {
 public:
  virtual void closeView(engine::Node* sender) = 0;

 protected:
  ~PopLayerCloseDelegate() = default;
};

/// The modal layer under every dialog. While it is shown it takes each touch that the menus on it leave. It
/// is black and starts transparent, so it also serves as the veil over the screen behind.
class PZPopLayer : public engine::ColorLayer, public PopLayerCloseDelegate {
 public:
  static constexpr int kTouchPriority = -128;

  /// The pieces of a complete pop-up; any may be left out, and the buttons and the icon need a title.
  struct Dressing {
    engine::Picture background;
    engine::Node* scene = nullptr;  // takes the background, which then fills the window
    engine::Picture title;
    engine::Picture close, closePressed;
    engine::Picture confirm, confirmPressed;
    engine::Picture icon;
  };

  static PZPopLayer* create(std::initializer_list<Node*> children = {});
  static PZPopLayer* create(const Dressing& dressing);
  /// What a dialog stands on: it stays when touched, and darkens the window.
  static PZPopLayer* createVeil();

  PZPopLayer();
  explicit PZPopLayer(const Dressing& dressing);

  /// Darkens the screen behind a dialog, when run by a black colour layer.
  static engine::ActionPtr dimming();

  /// Whether the first touch removes the layer, as it does until told otherwise.
  bool getIsSelfDismiss() const { return selfDismiss_; }
  void setIsSelfDismiss(bool selfDismiss) { selfDismiss_ = selfDismiss; }
  /// Whether it has taken a touch yet.
  bool wasTouched() const { return touched_; }

  /// A picture that goes with the layer although it may have another parent.
  engine::Sprite* getBackgroundSprite() const { return background_; }
  void setBackgroundSprite(engine::Sprite* sprite) { background_ = sprite; }
  engine::Sprite* setTitleBackground(engine::Picture picture);
  void setIcon(engine::Picture picture);

  /// Kept for the owner: the layer itself takes touches everywhere.
  engine::Rect getTouchFrame() const { return touchFrame_; }
  void setTouchFrame(const engine::Rect& frame) { touchFrame_ = frame; }
  engine::Rect getUnTouchFrame() const { return unTouchFrame_; }
  void setUnTouchFrame(const engine::Rect& frame) { unTouchFrame_ = frame; }

  /// Called as the layer enters and leaves the stage. Each callback brings its own target.
  const engine::Callback& getOnEnterSelector() const { return onEnter_; }
  void setOnEnterSelector(engine::Callback callback) { onEnter_ = std::move(callback); }
  const engine::Callback& getOnExitSelector() const { return onExit_; }
  void setOnExitSelector(engine::Callback callback) { onExit_ = std::move(callback); }

  void closeView(Node* /*sender*/) override { removeFromParent(); }
  void removeFromParent() override;

 protected:
  void onEnter() override;
  void onExit() override { onExit_(); }
  bool touchBegan(const engine::Touch& touch) override;

 private:
  void goBackCallBack() { removeFromParent(); }
  void addBackground(const Dressing& dressing);
  void addTitleButton(const engine::Picture& normal, const engine::Picture& pressed, bool atRight);

  engine::Weak<engine::Sprite> background_;
  engine::Weak<engine::Sprite> title_;
  engine::Weak<engine::Sprite> icon_;
  engine::Rect touchFrame_ = engine::Rect::from(kSizeDevice.at(0, 1), kSizeDevice);
  engine::Rect unTouchFrame_ = engine::Rect::from(kSizeDevice.at(-1, -1), {});
  engine::Callback onEnter_;
  engine::Callback onExit_;
  bool selfDismiss_ = true;
  bool touched_ = false;
};

}  // namespace PZUI
