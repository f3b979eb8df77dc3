// The one file that knows every screen.

#include "kit/app/routes.h"

#include "care/bath/spa_scene.h"
#include "care/bedtime/sleep_scene.h"
#include "hub/title/start_scene.h"

using engine::Scene;

namespace routes {

Scene* title() { return LX_StartScene::scene(); }

Scene* careRoom(int room) {
  switch (room) {
    case 4: return KWE_BabySpaScene::scene();
    case 5: return KWE_BabySleepScene::scene();
    default: return nullptr;
  }
}

Scene* miniGameHub(bool) { return title(); }

}  // namespace routes
