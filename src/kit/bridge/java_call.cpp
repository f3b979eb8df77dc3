/*
 * Carries out one static Java call in stages: the constructor gets the thread's environment and
 * looks up the method, an invoke function makes the call, and the destructor clears up. A failure
 * at any stage is remembered, and the later stages then do nothing.
 */
#include "kit/bridge/java_call.h"

namespace {

constexpr const char* kBridgeClass = "nursery/RQJni";

}  // namespace

JavaCall::JavaCall(JavaVM* vm, const char* name, const char* signature) {
  // Only a thread that is attached already has an environment; no other is ever attached from here.
  void* env = nullptr;
  // Leaves both env_ and method_ null, which turns the invoke functions and the destructor into
  // no-ops.
  if (!vm || vm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) return;
  env_ = static_cast<JNIEnv*>(env);
  method_ = lookupStaticMethodJNI(name, signature);
}

JavaCall::~JavaCall() {
  if (!env_) return;
  // A void call is not checked after it returns, so this is where its exception gets cleared.
  checkFailed();
  for (jobject reference : references_) env_->DeleteLocalRef(reference);
}

jmethodID JavaCall::lookupStaticMethodJNI(const char* name, const char* signature) {
  class_ = env_->FindClass(kBridgeClass);
  if (checkFailed()) return nullptr;
  references_.push_back(class_);
  jmethodID method = env_->GetStaticMethodID(class_, name, signature);
  return checkFailed() ? nullptr : method;
}

bool JavaCall::checkFailed() {
  if (env_->ExceptionCheck()) {
    env_->ExceptionClear();
    failed_ = true;
  }
  // Stays true once set, so an argument that failed to convert keeps invokeWith from making the
  // call.
  return failed_;
}

jstring JavaCall::toJava(const std::string& text) {
  jstring string = javaStringOf(env_, text);
  references_.push_back(string);
  checkFailed();
  return string;
}

bool JavaCall::invokeForBool() {
  if (!method_) return false;
  const bool result = env_->CallStaticBooleanMethod(class_, method_);
  return !checkFailed() && result;
}

std::string JavaCall::invokeForText() {
  if (!method_) return {};
  jobject result = env_->CallStaticObjectMethod(class_, method_);
  if (checkFailed()) return {};
  references_.push_back(result);
  return textOf(env_, static_cast<jstring>(result));
}
