// The hall's house and its five doors.

#include <array>

#include "engine/engine.h"
#include "hub/hall/hall_scene.h"
#include "kit/app/layout.h"

using namespace engine;

namespace {

struct Doorway {
  Vec2 corner;       // bottom left, on the house
  float signAcross;  // as a share of the door's width
  float signDrop;    // of the sign's foot under the door's top, in pixels
};

// Rooms are numbered from 1 and room n uses entry n - 1, so the order here must follow the room
// numbers.
constexpr std::array kDoorways{
    Doorway{.corner = pixels(38, 324), .signAcross = 0.5f, .signDrop = 30},    // clinic
    Doorway{.corner = pixels(128, 434), .signAcross = 0.6f, .signDrop = 30},   // feeding
    Doorway{.corner = pixels(200, 522), .signAcross = 1.1f, .signDrop = 30},   // diaper change
    Doorway{.corner = pixels(436, 438), .signAcross = 0.51f, .signDrop = 30},  // bath
    Doorway{.corner = pixels(505, 328), .signAcross = 0.7f, .signDrop = 34},   // bedtime
};

constexpr const char* kHouse = "ui_bg_1.jpg";
constexpr const char* kFlowerBed = "ui_dtbg_1.png";
constexpr Color kLockedTint{100, 100, 100};

enum class DoorPicture { Closed = 1, Open, Glow };

// Three pictures per room, in the order of the enum: the glow of room 2 is 3 * 1 + 3,
// ui_door_6.png.
Picture doorPicture(int room, DoorPicture which) {
  return format("ui_door_%d.png", 3 * (room - 1) + static_cast<int>(which));
}

}  // namespace

void LX_HallScene::uiInitSceneBG(Node& background, Node& bottom) {
  const Size window = windowSize();
  Node* house = background.add(Sprite::create(kHouse), {.at = window.at(0.5f, 0), .anchor = {0.5f, 0}});
  // Each axis has its own scale, so the house fills the window whatever its proportions. The doors
  // are its children and stretch along, which keeps them on their doorways.
  house->setScale(window.width / house->width(), window.height / house->height());
  for (int room = 1; room <= std::ssize(kDoorways); ++room) addDoor(*house, room);

  // In the same layer the baby stands at 2, so she hops behind the flowers.
  Node* flowers =
      bottom.add(Sprite::create(kFlowerBed), {.at = kSizeDevice.at(0.5f, 0), .anchor = {0.5f, 0}, .z = 10});
  flowers->setScaleX(window.width / flowers->width());
}

void LX_HallScene::addDoor(Node& house, int room) {
  const Doorway& doorway = kDoorways[room - 1];
  auto* door = house.add(Sprite::create(doorPicture(room, DoorPicture::Closed)),
                         {.at = doorway.corner, .anchor = {0, 0}});
  // Only the door of this visit's room is remembered, for lightDoor and openDoor to work on.
  if (room == room_) {
    door_ = door;
    doorGlow_ = door->add(Sprite::create(doorPicture(room, DoorPicture::Glow)), {.at = door->center()});
    doorGlow_->setVisible(false);
    // It blinks from the start but stays hidden until lightDoor shows it.
    doorGlow_->run(forever(sequence(fadeOut(0.3f), fadeIn(0.3f))));
  }

  // The signs use the odd numbers: room 3 has ui_icon_5.png.
  Node* sign = door->add(
      Sprite::create(format("ui_icon_%d.png", 2 * room - 1)),
      {.at = door->size().at(doorway.signAcross, 1) - pixels(0, doorway.signDrop), .anchor = {0.5f, 0}});
  // At level 2, the signs of rooms 3 to 5 are darkened and their doors get a lock.
  if (room > level_) {
    sign->setColor(kLockedTint);
    auto* lock = Sprite::create(format("ui_level_%d.png", room));
    // The lock's middle hangs 0.8 of its height under the door's top, 40 for a lock 50 high.
    door->add(lock, {.at = door->size().at(0.5f, 1) - lock->size().at(0, 0.8f)});
  }
}

void LX_HallScene::lightDoor() { doorGlow_->setVisible(true); }

void LX_HallScene::openDoor() {
  // The glow is a child of the door and would go on blinking over the open picture.
  doorGlow_->setVisible(false);
  door_->setPicture(doorPicture(room_, DoorPicture::Open));
}
