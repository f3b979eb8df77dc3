#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "kit/bridge/java_text.h"

/// One call of a static method of the shell's bridge class. It releases every reference that it makes, and
/// leaves no Java exception pending.
class JavaCall {
 public:
  JavaCall(JavaVM* vm, const char* name, const char* signature);
  ~JavaCall();
  JavaCall(const JavaCall&) = delete;
  JavaCall& operator=(const JavaCall&) = delete;

  template <class... Arguments>
  void invoke(const Arguments&... arguments) {
    if (method_) invokeWith(toJava(arguments)...);
  }
  bool invokeForBool();
  std::string invokeForText();

 private:
  jmethodID lookupStaticMethodJNI(const char* name, const char* signature);

  template <class... Arguments>
  void invokeWith(Arguments... arguments) {
    if (!failed_) env_->CallStaticVoidMethod(class_, method_, arguments...);
  }
  static jint toJava(int number) { return number; }
  jstring toJava(const std::string& text);
  /// Whether anything has been thrown so far; a pending exception is cleared.
  bool checkFailed();

  JNIEnv* env_ = nullptr;
  jclass class_ = nullptr;
  jmethodID method_ = nullptr;
  std::vector<jobject> references_;
  bool failed_ = false;
};
