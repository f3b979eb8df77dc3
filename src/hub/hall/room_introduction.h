#pragma once

#include "kit/ui/base_scene.h"

/// Shows what the baby needs in a room, between the hall and the room itself.
class LX_SelectLevelTipLayer : public PZBaseScene {
 public:
  /// Rooms are numbered from 1 to 5, like the hall's doors.
  static engine::Scene* scene(int room);

  /// Joins the scene and fills it.
  LX_SelectLevelTipLayer(engine::Scene& scene, int room);

 private:
  void loadCB();
  void goBack();
  void clickStart();
  void goStart();

  int room_;
  engine::MenuItem* start_ = nullptr;
};
