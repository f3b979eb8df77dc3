// What the shell calls: the load hook and the native methods of `nursery.Game` and `nursery.PubShareService`.
// All of them run on the shell's render thread, with its GL context current.

#include <optional>
#include <set>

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

// The fingers that went down on the window. One that goes down on a bar beside it is not the game's; one that
// strays onto a bar stays at the window's edge, as a finger does at a screen's.
std::set<int> fingersOnWindow;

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
  if (!launcher) return;
  const std::optional<Vec2> point = director().pointAt(x, y);
  if (!point) return;
  fingersOnWindow.insert(id);
  launcher->fingerDown(id, *point);
}

JNIEXPORT void Java_nursery_Game_fingerMove(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  if (launcher && fingersOnWindow.contains(id)) launcher->fingerMove(id, director().nearestPointAt(x, y));
}

JNIEXPORT void Java_nursery_Game_fingerUp(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
  if (launcher && fingersOnWindow.erase(id) > 0) launcher->fingerUp(id, director().nearestPointAt(x, y));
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
