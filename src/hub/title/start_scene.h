#pragma once

#include "kit/ui/base_scene.h"

/// The title: the first screen, with the ways into the hall and the mini-games, and the music switch.
class LX_StartScene : public PZBaseScene {
 public:
  static engine::Scene* scene();

  /// Joins the scene and fills it.
  explicit LX_StartScene(engine::Scene& scene);

  /// The hall's more-apps button does the same.
  static void toMore();

 private:
  void addTitle(Node& layer);
  void addStartButton(Node& layer);
  void addMusicSwitch(Node& layer);
  void addMiniGamesButton(Node& layer);
  void addMoreAppsButton(Node& layer);
  void addPromotionButton(Node& layer);
  void showMusicState();

  void toStart();
  void toMini();
  void toMusic();
  void openVomboClick();

  engine::MenuItem* musicSwitch_ = nullptr;
};
