/*
 * Schedules and cancels the bonus reminders under fixed ids.
 */
#include "kit/bridge/facades.h"

#include <array>

namespace {

constexpr std::array kReminderIds{1, 2, 3};
constexpr double kDaySeconds = 86400;
constexpr const char* kReminderText = "Your Daily Bonus is ready! Get it Now!";

}  // namespace

// The repeat count goes no further, and a fraction of a second is cut off.
void RQSpread::setLocalNotification(const std::string& message, int id, double delaySeconds, int /*repeat*/) {
  setLocalNotificationJNI(id, "", message, static_cast<int>(delaySeconds));
}

void RQSpread::scheduleBonusNotification(int firstDelaySeconds) {
  cancelBonusNotification();
  for (const int id : kReminderIds) {
    // Ids start at 1, so a first delay of 3600 gives 3600, 90000 and 176400 seconds.
    setLocalNotification(kReminderText, id, firstDelaySeconds + (id - 1) * kDaySeconds, 1);
  }
}

void RQSpread::cancelBonusNotification() {
  for (const int id : kReminderIds) cancelLocalNotification(id);
}
