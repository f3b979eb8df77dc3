// The one file that knows every screen.

#include "kit/app/routes.h"

#include "care/bath/spa_scene.h"
#include "care/bedtime/sleep_scene.h"
#include "care/clinic/clinic_scene.h"
#include "care/diaper/diaper_scene.h"
#include "care/feeding/feed_scene.h"
#include "hub/title/start_scene.h"
#include "minigames/bird_fly/bird_fly_scene.h"
#include "minigames/break_out/break_out_scene.h"
#include "minigames/card_memory/card_memory_layer.h"
#include "minigames/fishing/fishing_scene.h"
#include "minigames/frame/main_page.h"
#include "minigames/jump/jump_scene.h"
#include "minigames/odd_picture/odd_picture_scene.h"
#include "minigames/sorting/sorting_scene.h"
#include "minigames/whack/whack_layer.h"

using engine::Scene;

namespace routes {

Scene* title() { return LX_StartScene::scene(); }

// Rooms are numbered from 1 to 5. For another number the result is null, so a caller has to check
// it before showing the scene; `miniGame` below falls back to the hub instead.
Scene* careRoom(int room) {
  switch (room) {
    case 1: return KWE_BabyClinicScene::scene();
    case 2: return KWA_BabyFeedScene::scene();
    case 3: return KWA_BabyDiaperScene::scene();
    case 4: return KWE_BabySpaScene::scene();
    case 5: return KWE_BabySleepScene::scene();
    default: return nullptr;
  }
}

Scene* miniGameHub(bool keepProp) { return MiniGameMainPage::scene(keepProp); }

Scene* miniGame(int number) {
  // The cast accepts a number that no enumerator has. It then matches no case and leaves the
  // switch just as `None` does. Without a `default`, a compiler can warn when a new `MiniGameId`
  // has no case here.
  switch (static_cast<MiniGameId>(number)) {
    case MiniGameId::OddPicture: return MiniGameFindDiffScene::scene();
    case MiniGameId::CardMemory: return MiniGameCardMemoryLayer::scene();
    case MiniGameId::Sorting: return MiniGameSortingScene::scene();
    case MiniGameId::Whack: return MiniGameWhackBooLayer::scene();
    case MiniGameId::Jump: return MiniGameJumpScene::scene();
    case MiniGameId::BirdFly: return MiniGameBirdFlyScene::scene();
    case MiniGameId::Fishing: return MiniGameFishingScene::scene();
    case MiniGameId::BreakOut: return MiniGameBreakOutScene::scene();
    case MiniGameId::None: break;
  }
  // Reached for `None` and for unlisted numbers, so this function doesn't itself return null for
  // them.
  return miniGameHub(true);
}

}  // namespace routes
