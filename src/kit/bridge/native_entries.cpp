// What the shell calls: the load hook and the native methods of `nursery.Game` and `nursery.PubShareService`.
// All of them run on the shell's render thread, with its GL context current.

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "kit/app/game_launcher.h"
#include "kit/bridge/facades.h"
#include "kit/bridge/java_call.h"

using namespace engine;

namespace {

Platform configured;
GameLauncher* launcher = nullptr;  // lives as long as the process

/// From surface pixels, which start at the top left.
Vec2 toPoints(float x, float y) {
  const Size surface = director().surfaceSize();
  return windowSize().at(x / surface.width, 1 - y / surface.height);
}

void logEverything(LogLevel, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  setJavaVM(vm);
  return JNI_VERSION_1_4;
}

JNIEXPORT void Java_nursery_Game_configure(JNIEnv* env, jclass, jstring assetRoot, jstring writableFolder,
                                           jstring language, jboolean verbose) {
  configured = {.assetRoot = textOf(env, assetRoot),
                .writableFolder = textOf(env, writableFolder),
                .language = textOf(env, language) == "ja" ? Language::Japanese : Language::English,
                .showMessageBox = showMessageBoxJNI};
  if (verbose) setLogSink(logEverything);
}

JNIEXPORT void Java_nursery_Game_init(JNIEnv*, jclass, jint width, jint height) {
  if (launcher) {
    director().setSurfaceSize(width, height);
    launcher->contextRestored();
    return;
  }
  configured.surfaceWidth = width;
  configured.surfaceHeight = height;
  launcher = new GameLauncher(configured);
  launcher->start();
}

JNIEXPORT void Java_nursery_Game_resize(JNIEnv*, jclass, jint width, jint height) {
  if (launcher) director().setSurfaceSize(width, height);
}

JNIEXPORT void Java_nursery_Game_frame(JNIEnv*, jclass, jdouble seconds) {
  if (!launcher) return;
  launcher->advance(seconds);
  launcher->draw();
}

JNIEXPORT void Java_nursery_Game_fingerDown(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  if (launcher) launcher->fingerDown(id, toPoints(x, y));
}

JNIEXPORT void Java_nursery_Game_fingerMove(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  if (launcher) launcher->fingerMove(id, toPoints(x, y));
}

JNIEXPORT void Java_nursery_Game_fingerUp(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  if (launcher) launcher->fingerUp(id, toPoints(x, y));
}

JNIEXPORT void Java_nursery_Game_accelerate(JNIEnv*, jclass, jfloat x, jfloat y, jfloat z) {
  if (launcher) input().setAcceleration({x, y, z});
}

JNIEXPORT void Java_nursery_Game_backKey(JNIEnv*, jclass) {
  if (launcher) launcher->pressBackKey();
}

JNIEXPORT void Java_nursery_Game_pause(JNIEnv*, jclass) {
  if (launcher) launcher->pause();
}

JNIEXPORT void Java_nursery_Game_resume(JNIEnv*, jclass) {
  if (launcher) launcher->resume();
}

JNIEXPORT void Java_nursery_PubShareService_pictureDidSave(JNIEnv*, jclass, jint result) {
  RQSharers::pictureDidSave(result);
}

// Coins are earned only by playing.
JNIEXPORT void Java_nursery_PubShareService_changeTotalMoney(JNIEnv*, jclass, jint) {}

}  // extern "C"
