#pragma once

#include "hub/dialogs/panel_dialog.h"

/// The pop-up has already gone when either is called.
class LW_CongratulationsDelegate {
 public:
  virtual void closeCongratulationsAlert() = 0;
  virtual void okCongratulationsAlert() = 0;

 protected:
  ~LW_CongratulationsDelegate() = default;
};

/// Ends a visit to a room: it praises the player, or after Skip asks whether to leave.
class LW_Congratulations : public PanelDialog {
 public:
  static LW_Congratulations* create(bool skip) { return engine::make<LW_Congratulations>(skip); }

  explicit LW_Congratulations(bool skip);

  /// Not owned.
  void setCongratulationsDelegate(LW_CongratulationsDelegate* delegate) { delegate_ = delegate; }

 private:
  void showInterstritial();
  void clickClose();
  void clickOK();

  LW_CongratulationsDelegate* delegate_ = nullptr;
};
