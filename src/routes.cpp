// The one file that knows every screen.

#include "kit/app/routes.h"

#include "hub/title/start_scene.h"

using engine::Scene;

namespace routes {

Scene* title() { return LX_StartScene::scene(); }

Scene* dressUp() { return title(); }

Scene* careRoom(int room) {
  switch (room) {
    default: return nullptr;
  }
}

Scene* miniGameHub(bool) { return title(); }

}  // namespace routes
