/*
 * Builds the pop-up from one of two picture sets, chosen by the skip flag, and passes the player's
 * answer to the delegate. The panel, its buttons and the dismissal come from PanelDialog. Without
 * a delegate, either button merely closes the pop-up.
 */
#include "hub/dialogs/congratulations.h"

#include "kit/bridge/facades.h"

namespace {

struct Form {
  const char* message;
  const char* button;
  const char* buttonPressed;
};

constexpr const char* kPanel = "ui_tck_2.png";
constexpr Form kSkipForm{"ui_skipwz.png", "ui_un_3.png", "ui_un_4.png"};
constexpr Form kDoneForm{"ui_nextwz.png", "ui_done_3.png", "ui_done_4.png"};

}  // namespace

LW_Congratulations::LW_Congratulations(bool skip) : PanelDialog(kPanel, 0.5f) {
  const Form& form = skip ? kSkipForm : kDoneForm;
  addPicture(form.message, 294);
  addCloseButton({this, &LW_Congratulations::clickClose});
  addChoice(form.button, form.buttonPressed, 96, {this, &LW_Congratulations::clickOK});
  zoomIn(panel());
  // The delay outlasts the 0.2 second zoom, so the panel has reached full size by then.
  scheduleOnce(&LW_Congratulations::showInterstritial, 0.7f);
}

void LW_Congratulations::showInterstritial() { RQSpread::loadChartBoost(); }

void LW_Congratulations::clickClose() {
  dismiss();
  if (delegate_) delegate_->closeCongratulationsAlert();
}

void LW_Congratulations::clickOK() {
  dismiss();
  if (delegate_) delegate_->okCongratulationsAlert();
}
