#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// Java holds text as UTF-16 and the library as UTF-8. Whatever is malformed on either side becomes U+FFFD,
// one for each broken piece, so that no text can upset the virtual machine or lose the characters around it.

std::u16string utf16Of(std::string_view text);
std::string utf8Of(std::u16string_view text);

// The virtual machine's own UTF-8 is not the real one, so texts cross as UTF-16, here and nowhere else.

/// A Java string in UTF-8; a null one is empty.
std::string textOf(JNIEnv* env, jstring string);
/// A new local reference, or null with an exception pending.
jstring javaStringOf(JNIEnv* env, std::string_view text);
