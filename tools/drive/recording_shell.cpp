/*
 * Answers the game's JNI calls from function tables filled by hand. Their entries are plain
 * function pointers, which cannot capture, so they reach the object through the file's `shell`
 * pointer, and only one recorder can serve at a time. A call comes in two moves: looking up a
 * method notes its name and signature, and calling it hands that note to `record`, which reads the
 * arguments by it.
 */
#include "drive/recording_shell.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <utility>

#include "kit/bridge/java_bridge.h"
#include "kit/bridge/java_text.h"

namespace drive {
namespace {

RecordingShell* shell = nullptr;

// A string handle is really the address of a `std::string` that `newString` made.
const std::string& textOf(jobject string) { return *reinterpret_cast<const std::string*>(string); }

}  // namespace

std::string ShellCall::text() const {
  std::ostringstream out;
  out << std::boolalpha << method << '(';
  for (const auto& argument : arguments) {
    if (&argument != arguments.data()) out << ", ";
    if (const auto* string = std::get_if<std::string>(&argument)) {
      out << std::quoted(*string);
    } else {
      std::visit([&](const auto& value) { out << value; }, argument);
    }
  }
  out << ')';
  return out.str();
}

RecordingShell::RecordingShell() {
  shell = this;
  fillFunctionTables();
  // Comes last, so that the bridge receives a machine whose tables are full.
  setJavaVM(&vm_);
}

RecordingShell::~RecordingShell() {
  setJavaVM(nullptr);
  shell = nullptr;
}

std::vector<ShellCall> RecordingShell::takeCalls() { return std::exchange(calls_, {}); }

void RecordingShell::fillFunctionTables() {
  vmFunctions_.GetEnv = [](JavaVM*, void** env, jint) -> jint {
    *env = &shell->env_;
    return JNI_OK;
  };

  JNINativeInterface_& table = envFunctions_;
  table.FindClass = [](JNIEnv*, const char*) { return reinterpret_cast<jclass>(shell); };
  table.GetStaticMethodID = [](JNIEnv*, jclass, const char* name, const char* signature) {
    // There is one slot for all lookups. A method id therefore stands for the latest method looked
    // up, and a call must follow its own lookup.
    shell->lookedUp_ = {name, signature};
    return reinterpret_cast<jmethodID>(&shell->lookedUp_);
  };
  table.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
  table.ExceptionClear = [](JNIEnv*) {};
  table.NewString = [](JNIEnv*, const jchar* units, jsize length) {
    return shell->newString(utf8Of(std::u16string(units, units + length)));
  };
  table.GetStringLength = [](JNIEnv*, jstring string) {
    // Strings are kept in UTF-8, but JNI counts UTF-16 units: an emoji of four bytes has length 2.
    return static_cast<jsize>(utf16Of(textOf(string)).size());
  };
  table.GetStringRegion = [](JNIEnv*, jstring string, jsize start, jsize length, jchar* units) {
    std::ranges::copy(utf16Of(textOf(string)).substr(start, length), units);
  };
  table.DeleteLocalRef = [](JNIEnv*, jobject object) {
    shell->strings_.remove_if([&](std::string& text) { return reinterpret_cast<jobject>(&text) == object; });
  };
  table.CallStaticVoidMethodV = [](JNIEnv*, jclass, jmethodID method, va_list arguments) {
    shell->record(method, arguments);
  };
  table.CallStaticBooleanMethodV = [](JNIEnv*, jclass, jmethodID method, va_list arguments) -> jboolean {
    shell->record(method, arguments);
    return JNI_TRUE;
  };
  table.CallStaticObjectMethodV = [](JNIEnv*, jclass, jmethodID method, va_list arguments) -> jobject {
    shell->record(method, arguments);
    // Whatever the method, an object result is the album path.
    return shell->newString(shell->albumPath);
  };
}

jstring RecordingShell::newString(std::string text) {
  // A list never moves its elements as it grows, so the addresses given out as handles stay valid.
  return reinterpret_cast<jstring>(&strings_.emplace_back(std::move(text)));
}

void RecordingShell::record(jmethodID method, va_list arguments) {
  const auto& [name, signature] = *reinterpret_cast<const Method*>(method);
  ShellCall& call = calls_.emplace_back(ShellCall{name});
  for (std::size_t at = 1; signature[at] != ')'; ++at) {
    if (signature[at] == 'I') {
      call.arguments.emplace_back(va_arg(arguments, int));
    } else if (signature[at] == 'Z') {
      // A boolean is promoted to int when passed through variable arguments, so it must be read as
      // one.
      call.arguments.emplace_back(va_arg(arguments, int) != 0);
    } else {
      call.arguments.emplace_back(textOf(va_arg(arguments, jobject)));
      // Skips the class name, whose letters would otherwise be read as types.
      at = signature.find(';', at);
    }
  }
}

}  // namespace drive
