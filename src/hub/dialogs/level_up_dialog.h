#pragma once

#include "engine/scene/layer.h"

class YRLevelUpDialogDelegate {
 public:
  /// The level is raised, the price taken and the celebration over.
  virtual void upLevelSuccess() = 0;
  virtual void closeUpLevelDialog() = 0;

 protected:
  ~YRLevelUpDialogDelegate() = default;
};

/// Sells the next level of the house: it shows the room that this opens, and celebrates when it is paid for.
class LW_LevelUpDialog : public engine::Layer {
 public:
  static LW_LevelUpDialog* create() { return engine::make<LW_LevelUpDialog>(); }

  LW_LevelUpDialog();

  /// Not owned.
  void setLevelUpDialogDelegate(YRLevelUpDialogDelegate* delegate) { delegate_ = delegate; }
  /// -1 when there is no next level.
  int getUpLevelCoinsNum() const;

 private:
  void addOffer();
  void addLevelUpButton();
  void celebrate();

  void closeAlert();
  void doneAlert();
  void removeAlert();

  YRLevelUpDialogDelegate* delegate_ = nullptr;
  int level_;
  Node* veil_;
  Node* panel_;
};
