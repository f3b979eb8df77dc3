// A game library that fails at its start with an I/O error of its own, for the shell to report as what it is.

#include <jni.h>

extern "C" JNIEXPORT void Java_nursery_Game_configure(JNIEnv* env, jclass, jstring, jstring, jstring,
                                                      jboolean) {
  env->ThrowNew(env->FindClass("java/io/IOException"), "the game's own disk failed");
}
