#pragma once

#include <jni.h>

#include <list>
#include <string>
#include <variant>
#include <vector>

namespace drive {

/// One call that the game made to its shell.
struct ShellCall {
  std::string method;
  std::vector<std::variant<bool, int, std::string>> arguments;

  /// As in `setLocalNotification(1, "", "Hello", 3600)`.
  std::string text() const;
};

/// Stands where the Java virtual machine would, so that the real bridge runs, and notes every call it makes.
class RecordingShell {
 public:
  RecordingShell();
  ~RecordingShell();
  RecordingShell(const RecordingShell&) = delete;
  RecordingShell& operator=(const RecordingShell&) = delete;

  std::vector<ShellCall> takeCalls();

  /// What `getAlbumPath` answers.
  std::string albumPath;

 private:
  struct Method {
    std::string name;
    std::string signature;
  };

  void fillFunctionTables();
  jstring newString(std::string text);
  void record(jmethodID method, va_list arguments);

  JNIInvokeInterface_ vmFunctions_{};
  JNINativeInterface_ envFunctions_{};
  JavaVM vm_{&vmFunctions_};
  JNIEnv env_{&envFunctions_};
  Method lookedUp_;
  std::list<std::string> strings_;  // the live local references
  std::vector<ShellCall> calls_;
};

}  // namespace drive
