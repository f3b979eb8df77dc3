#pragma once

/// The coin balance has changed.
inline constexpr const char* kCoinsChanged = "NOTIFICATION_COINS_NUM_CHANGE";

/// A daily bonus has been taken.
inline constexpr const char* kBonusTaken = "NOTIFICATION_BONUSBUTTON_REFRESH";

/// The game is back in the foreground, so a share sheet that it opened is closed.
inline constexpr const char* kShareButtonEnable = "NOTIFICATION_SHAREBUTTON_ENABLE";
