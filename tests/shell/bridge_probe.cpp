// A library that calls every wrapper of the bridge, for a real virtual machine to load.

#include <jni.h>

#include <cstdio>
#include <thread>

#include "kit/bridge/java_bridge.h"

// The virtual machine calls this while it loads the library, so the bridge knows the machine
// before Java can call the method below.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  setJavaVM(vm);
  return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT void Java_nursery_Probe_callEverything(JNIEnv*, jclass) {
  std::fprintf(stderr, "album is \"%s\"\n", getAlbumPathJNI().c_str());
  std::fprintf(stderr, "can share is %d\n", canShareJNI());
  setLocalNotificationJNI(2, "title", "message", 90000);
  cancelLocalNotificationJNI(3);
  showMessageBoxJNI("text", "title");
  showNativeShareUIJNI("text", "picture.png");
  shareByEmailWithFileJNI("mail.png");
  saveToAlbumWithFileJNI("album.png");
  logFlurryEventJNI("event");
  logFlurryTimedEventJNI("timed");
  endFlurryTimedEventJNI("ended");
  showADJNI(false);
  showInmobiJNI(true);
  // These wrappers take no arguments and share one function type, which lets a single list hold
  // them.
  for (const auto call :
       {showExitConfirmDlgJNI, showLoadingIndicatorJNI, hideLoadingIndicatorJNI, showPickPhotoWindowJNI,
        showMoreAppJNI, openVomboUrlJNI, addToScreenJNI, loadChartBoostJNI, showADInterstritialJNI, loadADJNI,
        loadInmobiJNI, moveAdDownJNI, moveAdTopJNI, showTJJNI}) {
    call();
  }
  // A new std::thread has no JNIEnv until it is attached to the machine, so the wrapper has to
  // manage without one here. join() keeps the call from outlasting this method.
  std::thread(logFlurryEventJNI, "from a thread that the machine does not know").join();
}
