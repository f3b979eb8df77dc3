/*
 * Lets one finger press the items of a menu. Each touch looks up the item under the finger with
 * itemAt and hands it to pick, which moves the pressed look from the old item to the new. Lifting
 * the finger taps the item if it is still pressed, while a cancelled touch just drops it. An item
 * chooses its picture from its own enabled and pressed flags, so every change of a flag ends in
 * showState.
 */
#include "engine/widgets/menu.h"

#include "engine/input/input.h"

namespace engine {
namespace {

/// Centres the items on the origin along `direction`, which is one axis with its sign.
void align(const std::vector<MenuItem*>& items, Vec2 direction, float gap) {
  // Measured with the item's scale, since that is the room it takes on screen.
  const auto extent = [&](const MenuItem* item) {
    return direction.x != 0 ? item->width() * item->scaleX() : item->height() * item->scaleY();
  };
  // Starts one gap short because the loop adds a gap after the last item too. Two items of 100
  // with a gap of 20 give -20 + 120 + 120 = 220, so their centres land at -60 and 60.
  float length = -gap;
  for (const MenuItem* item : items) length += extent(item) + gap;
  float start = -length / 2;
  for (MenuItem* item : items) {
    item->setPosition(direction * (start + extent(item) / 2));
    start += extent(item) + gap;
  }
}

}  // namespace

MenuItem::MenuItem(Picture normal, Picture pressed, Callback onTap) : onTap_(std::move(onTap)) {
  setPictures(std::move(normal), std::move(pressed));
}

void MenuItem::setPictures(Picture normal, Picture pressed, Picture disabled) {
  normalPicture_ = std::move(normal);
  pressedPicture_ = std::move(pressed);
  disabledPicture_ = std::move(disabled);
  showState();
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Disabling also drops the press, which touchEnded relies on to refuse the tap; the call redraws
  // the item in either case.
  setPressed(pressed_ && enabled);
}

void MenuItem::setPressed(bool pressed) {
  pressed_ = pressed;
  showState();
}

void MenuItem::showState() {
  const Picture& wanted = !enabled_ ? disabledPicture_ : pressed_ ? pressedPicture_ : normalPicture_;
  setPicture(wanted ? wanted : normalPicture_);
  // Follows setPicture so that the normal picture decides the size whichever one is showing.
  setSize(normalPicture_.size());
}

Menu::Menu(const std::vector<MenuItem*>& items) {
  for (MenuItem* item : items) add(item);
  listenToTouches(TouchMode::Swallow, kTouchPriority);
}

std::vector<MenuItem*> Menu::items() const {
  std::vector<MenuItem*> result;
  for (Node* child : children()) {
    if (auto* item = dynamic_cast<MenuItem*>(child)) result.push_back(item);
  }
  return result;
}

void Menu::alignInRow(float gap) { align(items(), {1, 0}, gap); }

// The y axis points up, so -1 puts the first item at the top.
void Menu::alignInColumn(float gap) { align(items(), {0, -1}, gap); }

MenuItem* Menu::itemAt(Vec2 point) const {
  if (!enabled_ || !isShown()) return nullptr;
  for (MenuItem* item : items()) {
    // Where items overlap, the first in child order wins.
    if (item->isVisible() && item->isEnabled() && item->covers(point)) return item;
  }
  return nullptr;
}

void Menu::pick(MenuItem* item) {
  // Released before the new one is pressed, so picking the same item again leaves it pressed.
  if (picked_) picked_->setPressed(false);
  picked_ = item;
  if (picked_) picked_->setPressed(true);
}

bool Menu::touchBegan(const Touch& touch) {
  // Comes before pick, or a second finger would take the press away from the first.
  if (input().holdsFinger(*this)) return false;
  pick(itemAt(touch.position));
  return picked_ != nullptr;
}

void Menu::touchMoved(const Touch& touch) { pick(itemAt(touch.position)); }

void Menu::touchEnded(const Touch&) {
  MenuItem* item = picked_;
  // The item may have been disabled, hidden or moved elsewhere since the last move, so all of this
  // is asked again at the lift.
  const bool stillPicked = item && item->pressed_ && item->parent() == this && item->isShown() && enabled_;
  // Cleared before the tap, so that the callback finds nothing picked; `item` keeps the pointer
  // for the call.
  pick(nullptr);
  if (stillPicked) item->onTap_();
}

void Menu::touchCancelled(const Touch&) { pick(nullptr); }

MenuItem* addButton(Node& parent, MenuItem* item, Placement placement) {
  // Takes the z out of the placement before the item uses it, and leaves it for the menu.
  const std::optional<int> z = std::exchange(placement.z, std::nullopt);
  item->place(placement);
  parent.add(Menu::create({item}), {.z = z});
  return item;
}

}  // namespace engine
