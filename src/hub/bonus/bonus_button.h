#pragma once

#include "engine/scene/label.h"
#include "engine/widgets/menu.h"

/// The daily bonus's button. It counts down while it waits, glows when a bonus is due, and hides once every
/// bonus has been taken.
class YRBonusMenuItem : public engine::MenuItem {
 public:
  static YRBonusMenuItem* create(const engine::Picture& normal, const engine::Picture& pressed,
                                 const engine::Picture& disabled, engine::Callback onTap) {
    return engine::make<YRBonusMenuItem>(normal, pressed, disabled, std::move(onTap));
  }

  YRBonusMenuItem(const engine::Picture& normal, const engine::Picture& pressed,
                  const engine::Picture& disabled, engine::Callback onTap);

  /// Seconds until the next bonus; none when the clock has been set back to before the wait began.
  static std::optional<int> getLastTimeCountdown();
  /// As in "01:02:05".
  static std::string formatlastTime(int seconds);

  void refresh();
  void setEnabled(bool enabled) override;

 protected:
  void onEnter() override;
  void onExit() override { unschedule(&YRBonusMenuItem::refresh); }

 private:
  engine::Label* countdown_;
};
