#pragma once

#include "care/activity/activity.h"
#include "care/activity/prompt.h"

inline constexpr BookStyle kArrowBook{.firstScale = 0.25f,
                                      .closedScale = 0.25f,
                                      .closeButton = {"ts_tsb_3.png", "ts_tsb_4.png"},
                                      .closeInset = {0.3f, 0.8f},
                                      .tickPlace = {0.5f, 0.5f}};

struct ArrowStyle {
  float scale;
  /// How long it stays fully shown in each blink.
  float holdSeconds;
};

inline constexpr ArrowStyle kLargeArrow{.scale = 1, .holdSeconds = 0.1f};
inline constexpr ArrowStyle kSmallArrow{.scale = 0.8f, .holdSeconds = 0};

/// The family of the clinic, the bath and bedtime. A blinking arrow marks the target of the tool in hand, a
/// lock is a button over its tool, and Next appears with the last tick.
class ArrowActivity : public Activity {
 protected:
  ArrowActivity(engine::Scene& scene, const RoomSetup& setup);

  /// The tray, at the middle of the bottom edge and `sink` of the design height below it.
  engine::Sprite* addTray(const char* picture, float stretch, float sink);
  /// A tool in the tool layer, placed by fractions of the design size. The first is ready; the others wait,
  /// grey.
  Tool* addTrayTool(const ToolSetup& setup, engine::Placement placement, ToolHandlers handlers = {});
  /// Covers the tool with its lock, unless it was bought before.
  void toolsAddLockItem(Tool* tool, const Price& price);
  virtual void toolsUnLockMenuCallback(Tool* tool) { offerTool(tool); }

  /// Shows an arrow with its tip at `place` in `target`, unless the prompt holds one already.
  static void showPrompt(Prompt& prompt, engine::Node& target, engine::Vec2 place, ArrowStyle style);
  /// A small one on her chest, as she lies in the bath and in the cot.
  void showChestPrompt(Prompt& prompt);
  /// Removes the arrows of these prompts.
  static void changePrompt(auto&... prompts) { (prompts.remove(), ...); }

  /// Also shows Next after the last task, so an override calls this one.
  void onTaskDone(Tool* tool) override;

  /// The tool layer, unless the room says otherwise.
  engine::Node* bannerLayer_ = toolLayer_;

 private:
  void placeBanner(engine::Sprite* banner) override;

  bool trayIsEmpty_ = true;
};
