#pragma once

#include "engine/widgets/menu.h"

// The round buttons at the two ends of the top strip, in the hall and in a room's introduction.

inline engine::MenuItem* withHalo(engine::MenuItem* button) {
  button->add(engine::Sprite::create("ui_fstd_yd.png"), {.at = button->center(), .z = -1});
  return button;
}

inline engine::MenuItem* createBackButton(engine::Callback onTap) {
  return withHalo(engine::MenuItem::create("ui_fstd_left_1.png", "ui_fstd_left_2.png", std::move(onTap)));
}

inline engine::MenuItem* createGoButton(engine::Callback onTap) {
  return withHalo(engine::MenuItem::create("ui_fstd_right_1.png", "ui_fstd_right_2.png", std::move(onTap)));
}
