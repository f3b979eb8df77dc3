#pragma once

#include <cstddef>
#include <string>

#include "kit/bridge/java_bridge.h"

// How screens ask the shell for its services. What the shell does not serve is empty.

/// Adverts and analytics.
class RQAD {
 public:
  static void logFlurryEvent(const std::string& name) { logFlurryEventJNI(name); }
  static void logFlurryTimedEvent(const std::string& name) { logFlurryTimedEventJNI(name); }
  static void endFlurryTimedEvent(const std::string& name) { endFlurryTimedEventJNI(name); }

  static void showInterstritial() { showADInterstritialJNI(); }
  static void cacheInterstritial() {}
  static void showAD(bool show) { showADJNI(show); }
  static void loadAD() { loadADJNI(); }
  static void showInmobi() { showInmobiJNI(true); }
  static void moveAdToBottom() { moveAdDownJNI(); }
  static void moveAdToTop() { moveAdTopJNI(); }
};

/// The daily bonus's reminders, the album folder and the promotion links.
class RQSpread {
 public:
  /// Ends with a separator; empty when the shell has no album.
  static std::string getAlbumPath() { return getAlbumPathJNI(); }

  static void setLocalNotification(const std::string& message, int id, double delaySeconds, int repeat);
  static void cancelLocalNotification(int id) { cancelLocalNotificationJNI(id); }
  /// Replaces the pending reminders by three new ones, a day apart.
  static void scheduleBonusNotification(int firstDelaySeconds);
  static void cancelBonusNotification();

  static void loadChartBoost() { loadChartBoostJNI(); }
  static void showMoreApp() { showMoreAppJNI(); }
  static void openVomboUrl() { openVomboUrlJNI(); }
  static void addToScreen() { addToScreenJNI(); }
  static void saveStartGameFlurryEvent() {}
  static void saveDrawEvent() {}
};

class RQLoadingIndicator {
 public:
  static void showLoadingIndicator() { showLoadingIndicatorJNI(); }
  static void hideLoadingIndicator() { hideLoadingIndicatorJNI(); }
};

/// The share sheet and its relatives.
class RQSharers : public RQLoadingIndicator {
 public:
  static bool isSupportNativeShare() { return true; }
  static void showNativeShareUI(const std::string& text, const std::string& imagePath) {
    showNativeShareUIJNI(text, imagePath);
  }
  static void shareByEmailWithFile(const std::string& path) { shareByEmailWithFileJNI(path); }
  static void saveToAlbumWithFile(const std::string& path) { saveToAlbumWithFileJNI(path); }
  static void showPickPhotoWindow() { showPickPhotoWindowJNI(); }

  static void pictureDidSave(int /*result*/) {}
  static void showActivity(const std::string& /*text*/) {}
  static void hideActivity() {}
  static void shareToTwitterWithFile(const std::string& /*path*/) {}
  static void shareToFaceBookWithFile(const std::string& /*path*/) {}
  static void photoIsPickedWithPath(const std::string& /*path*/) {}
  static void photoIsPickedWithData(const void* /*data*/, std::size_t /*length*/) {}
};
