#pragma once

#include "engine/widgets/menu.h"

/// A menu that does not swallow its touches, for use inside pop-ups and scroll views.
class PZMenu : public engine::Menu {
 public:
  static PZMenu* createWithArray(const std::vector<engine::MenuItem*>& items) {
    return engine::make<PZMenu>(items);
  }

  explicit PZMenu(const std::vector<engine::MenuItem*>& items) : Menu(items) {
    listenToTouches(engine::TouchMode::Share, kTouchPriority);
  }
};

/// A menu item that its owner can mark as locked.
class PZMenuLockItemImage : public engine::MenuItem {
 public:
  using MenuItem::MenuItem;

  static PZMenuLockItemImage* createLockItem(const engine::Picture& normal, const engine::Picture& selected,
                                             const engine::Picture& disabled, engine::Callback onTap = {}) {
    auto* item = engine::make<PZMenuLockItemImage>(normal, selected, std::move(onTap));
    item->setPictures(normal, selected, disabled);
    return item;
  }

  bool locked = false;
};
