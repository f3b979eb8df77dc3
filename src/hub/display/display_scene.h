#pragma once

#include <string>

#include "doodle/scene/draw_scene.h"
#include "engine/scene/render_texture.h"
#include "kit/ui/base_scene.h"

/// Shows off the dressed baby. Her picture can be painted on, for which it is lent to the draw scene, and
/// shared as a screenshot without the buttons.
class KWO_DisplayScene : public PZBaseScene, public QuilloDraw::DrawSceneDelegate {
 public:
  /// The nodes, any of which may be none, are taken from their parents and make up the picture.
  static engine::Scene* scene(Node* picture, engine::RenderTexture* renderTexture, Node* dressed);

  /// Joins the scene and fills it.
  explicit KWO_DisplayScene(engine::Scene& scene);

  // No button leads to these.

  void emailClickCallBack();
  void screenshotsClickCallBack();
  static void replayClickCallBack();
  static void addToScreen();
  /// Five stars that twinkle here and there without end.
  void showStarAnimation();
  static void fbSharePictureDidFinish();
  static void fbSharePictureDidFailed();
  static void fbLoginDidFailed(const std::string& message);

 private:
  void addShareButton(Node& layer);
  void addDrawButton(Node& layer);
  void addDoneButton(Node& layer);
  void throwConfetti();
  void addStar();
  void removeStarCallFunc(Node* star);

  void facebookClickCallBack();
  void enableShareButton();
  void clickDrawButton();
  void openVomboClick();
  void doneMenuCallBack();

  std::vector<Node*> layersOfScreenshot() const { return {background_, pictureLayer_}; }
  static std::string getPicturePath();

  Node* backgroundNode(engine::Layer* layer) override;
  Node* coverDoodleNode(engine::Layer*) override { return doodle_; }
  void didDoodleFinish(Node* background, Node* doodle) override;

  // These three leave the scene while they are lent.
  engine::Ref<Node> background_;
  engine::Ref<Node> display_;
  engine::Ref<Node> doodle_;

  Node* pictureLayer_ = nullptr;
  Node* starsLayer_ = nullptr;
  engine::MenuItem* share_ = nullptr;
  engine::MenuItem* done_ = nullptr;
};
