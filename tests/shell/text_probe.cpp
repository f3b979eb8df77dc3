// A library that passes texts through the bridge, for a real virtual machine to load.

#include <jni.h>

#include <cstdio>
#include <fstream>

#include "kit/bridge/java_bridge.h"
#include "kit/bridge/java_call.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  setJavaVM(vm);
  return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT void Java_nursery_TextProbe_relay(JNIEnv* env, jclass, jstring text) {
  const std::string bytes = textOf(env, text);
  std::fprintf(stderr, "library has");
  // The cast stops sign extension: where char is signed, the byte c3 would otherwise print as
  // ffffffc3.
  for (const char byte : bytes) std::fprintf(stderr, " %02x", static_cast<unsigned char>(byte));
  std::fprintf(stderr, "\n");
  logFlurryEventJNI(bytes);
}

extern "C" JNIEXPORT void Java_nursery_TextProbe_sendMalformed(JNIEnv*, jclass) {
  // Each of these is malformed as standard UTF-8, though the third and fourth are legal in JNI's
  // own modified UTF-8.
  for (const char* bytes :
       {"\xff", "cut \xe2\x82", "\xc0\x80", "\xed\xa0\xbc\xed\xbd\xbc", "\xf4\x90\x80\x80!"}) {
    logFlurryEventJNI(bytes);
  }
}

extern "C" JNIEXPORT void Java_nursery_TextProbe_saveToAlbum(JNIEnv*, jclass) {
  const std::string path = getAlbumPathJNI() + "screen.png";
  // The stream is a temporary, so the file is written and closed by the end of this line, before
  // its path is handed on.
  std::ofstream(path) << "picture";
  saveToAlbumWithFileJNI(path);
}
