/*
 * Turns plain C++ calls into calls of the shell's static Java methods. Each wrapper names its Java
 * method and builds a short-lived JavaCall, through one of the `send` overloads when nothing comes
 * back, or directly when there is a result or an unusual signature. All of them share the virtual
 * machine pointer, which setJavaVM has to store first.
 */
#include "kit/bridge/java_bridge.h"

#include "kit/bridge/java_call.h"

namespace {

// While this is null, JavaCall finds no environment, so the wrappers do nothing or return false or
// an empty text.
JavaVM* javaVM = nullptr;

// The JavaCall is a temporary that dies at the end of the statement, so its references are
// released before `send` returns.
void send(const char* method) { JavaCall(javaVM, method, "()V").invoke(); }

void send(const char* method, bool flag) { JavaCall(javaVM, method, "(Z)V").invoke(flag); }

// The text must already be a std::string: a bare literal as second argument would pick the bool
// overload, because pointer to bool is a built-in conversion and wins.
void send(const char* method, const std::string& text) {
  JavaCall(javaVM, method, "(Ljava/lang/String;)V").invoke(text);
}

void send(const char* method, const std::string& first, const std::string& second) {
  JavaCall(javaVM, method, "(Ljava/lang/String;Ljava/lang/String;)V").invoke(first, second);
}

}  // namespace

void setJavaVM(JavaVM* vm) { javaVM = vm; }

std::string getAlbumPathJNI() {
  return JavaCall(javaVM, "getAlbumPath", "()Ljava/lang/String;").invokeForText();
}

void setLocalNotificationJNI(int id, const std::string& title, const std::string& message, int delaySeconds) {
  // Java receives the arguments as C varargs, which nobody checks against the signature, so their
  // order and types must match it exactly.
  JavaCall(javaVM, "setLocalNotification", "(ILjava/lang/String;Ljava/lang/String;I)V")
      .invoke(id, title, message, delaySeconds);
}

void cancelLocalNotificationJNI(int id) { JavaCall(javaVM, "cancelLocalNotification", "(I)V").invoke(id); }
void showExitConfirmDlgJNI() { send("showExitConfirmDlg"); }
void showMessageBoxJNI(const std::string& text, const std::string& title) {
  send("showMessageBox", text, title);
}
void showLoadingIndicatorJNI() { send("showLoadingIndicator"); }
void hideLoadingIndicatorJNI() { send("hideLoadingIndicator"); }

bool canShareJNI() { return JavaCall(javaVM, "canShare", "()Z").invokeForBool(); }
void showNativeShareUIJNI(const std::string& text, const std::string& imagePath) {
  send("showNativeShareUI", text, imagePath);
}
void shareByEmailWithFileJNI(const std::string& path) { send("shareByEmailWithFile", path); }
void saveToAlbumWithFileJNI(const std::string& path) { send("saveToAlbumWithFile", path); }
void showPickPhotoWindowJNI() { send("showPickPhotoWindow"); }

void showMoreAppJNI() { send("showMoreApp"); }
void openVomboUrlJNI() { send("openVomboUrl"); }
void addToScreenJNI() { send("addToScreen"); }

void logFlurryEventJNI(const std::string& name) { send("logFlurryEvent", name); }
void logFlurryTimedEventJNI(const std::string& name) { send("logFlurryTimedEvent", name); }
void endFlurryTimedEventJNI(const std::string& name) { send("endFlurryTimedEvent", name); }

void loadChartBoostJNI() { send("loadChartBoost"); }
void showADInterstritialJNI() { send("showADInterstritial"); }
void showADJNI(bool show) { send("showAD", show); }
void loadADJNI() { send("loadAD"); }
void showInmobiJNI(bool show) { send("showInmobi", show); }
void loadInmobiJNI() { send("loadInmobi"); }
void moveAdDownJNI() { send("moveAdDown"); }
void moveAdTopJNI() { send("moveAdTop"); }
void showTJJNI() { send("showTJ"); }
