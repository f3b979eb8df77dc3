// The native half of `nursery.Surface`: a window, its GL context and its events, from SDL.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <jni.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "kit/bridge/java_text.h"

namespace {

/// In the order of `Surface.Kind`.
enum class Kind {
  Quit,
  Minimised,
  Restored,
  Resized,
  FocusGained,
  FocusLost,
  FingerDown,
  FingerMove,
  FingerUp,
  KeyDown,
  KeyUp
};

struct Event {
  Kind kind;
  int id = 0;   // of the finger or the key
  float x = 0;  // fractions of the window, from its top left
  float y = 0;
};

constexpr int kMouseFinger = -1;
constexpr int kTallestWindow = 1138;

/// The ground, the text, and a button's border, ground and highlight.
constexpr SDL_MessageBoxColorScheme kDialogColors{
    {{255, 246, 232}, {104, 66, 51}, {226, 106, 150}, {255, 214, 228}, {194, 62, 120}}};

/// Enter and Esc both give a dialog's answer that changes nothing, so that no key leaves by chance.
constexpr Uint32 kBothKeys =
    SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

SDL_Window* window = nullptr;

/// Where the game's picture shows, in pixels from the window's top left; nothing while it fills the window.
std::optional<SDL_Rect> gamePlace;

constexpr const char* kCopyVertexShader = R"(
  attribute vec2 corner;
  varying vec2 texel;
  void main() {
    texel = corner;
    gl_Position = vec4(2.0 * corner - 1.0, 0.0, 1.0);
  })";

constexpr const char* kCopyFragmentShader = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  varying vec2 texel;
  void main() { gl_FragColor = texture2D(picture, texel); })";

/// Moves the picture that the game has drawn at the bottom left of the window to its place, on black. The
/// game sets all the GL state that it draws with as it draws, so none of this needs undoing.
class PictureMover {
 public:
  void move(const SDL_Rect& place, int windowHeight) {
    if (!ready_) ready_ = build();
    if (!*ready_) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (size_.x != place.w || size_.y != place.h) {
      size_ = {place.w, place.h};
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, place.w, place.h, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, place.w, place.h);

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(place.x, windowHeight - place.y - place.h, place.w, place.h);
    glUseProgram(program_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glEnableVertexAttribArray(kCorner);
    glVertexAttribPointer(kCorner, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }

 private:
  static constexpr GLuint kCorner = 0;

  bool build() {
    program_ = glCreateProgram();
    for (const auto& [type, source] : {std::pair{GL_VERTEX_SHADER, kCopyVertexShader},
                                       std::pair{GL_FRAGMENT_SHADER, kCopyFragmentShader}}) {
      const GLuint shader = glCreateShader(type);
      glShaderSource(shader, 1, &source, nullptr);
      glCompileShader(shader);
      glAttachShader(program_, shader);
      glDeleteShader(shader);
    }
    glBindAttribLocation(program_, kCorner, "corner");
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
      std::fprintf(stderr, "The shell cannot centre the game: its shader could not be built\n");
      return false;
    }

    constexpr std::array<GLfloat, 8> kCorners{0, 0, 1, 0, 0, 1, 1, 1};
    glGenBuffers(1, &corners_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners.data(), GL_STATIC_DRAW);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
      glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
      glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    return true;
  }

  std::optional<bool> ready_;
  GLuint program_ = 0;
  GLuint corners_ = 0;
  GLuint texture_ = 0;
  SDL_Point size_{};
};

/// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
/// SDL_VIDEODRIVER still overrides this.
bool hasDisplay() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

int heightThatFitsTheScreen() {
  SDL_Rect screen{.h = kTallestWindow};
  SDL_GetDisplayUsableBounds(0, &screen);
  return std::min(kTallestWindow, screen.h * 9 / 10);
}

bool openWindow(const std::string& title, int width, int height) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window || !SDL_GL_CreateContext(window)) return false;
  SDL_GL_SetSwapInterval(1);
  return true;
}

Event mouseEvent(Kind kind, int x, int y) {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window, &width, &height);
  return {kind, kMouseFinger, static_cast<float>(x) / width, static_cast<float>(y) / height};
}

std::optional<Event> keyEvent(Kind kind, const SDL_KeyboardEvent& key) {
  // In the order of `Surface.Key`.
  constexpr std::array<SDL_Keycode, 4> kKeys{SDLK_ESCAPE, SDLK_LEFT, SDLK_RIGHT, SDLK_SPACE};
  const auto found = std::ranges::find(kKeys, key.keysym.sym);
  if (key.repeat || found == kKeys.end()) return std::nullopt;
  return Event{kind, static_cast<int>(found - kKeys.begin())};
}

std::optional<Event> windowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return Event{Kind::Minimised};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: return Event{Kind::Restored};
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Event{Kind::Resized};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Event{Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST: return Event{Kind::FocusLost};
    default: return std::nullopt;
  }
}

std::optional<Event> translate(const SDL_Event& event) {
  const auto finger = [&](Kind kind) {
    return Event{kind, static_cast<int>(event.tfinger.fingerId), event.tfinger.x, event.tfinger.y};
  };
  const auto button = [&](Kind kind) {
    return event.button.button == SDL_BUTTON_LEFT
               ? std::optional(mouseEvent(kind, event.button.x, event.button.y))
               : std::nullopt;
  };
  switch (event.type) {
    case SDL_QUIT: return Event{Kind::Quit};
    case SDL_WINDOWEVENT: return windowEvent(event.window);
    case SDL_FINGERDOWN: return finger(Kind::FingerDown);
    case SDL_FINGERMOTION: return finger(Kind::FingerMove);
    case SDL_FINGERUP: return finger(Kind::FingerUp);
    case SDL_MOUSEBUTTONDOWN: return button(Kind::FingerDown);
    case SDL_MOUSEMOTION: return mouseEvent(Kind::FingerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONUP: return button(Kind::FingerUp);
    case SDL_KEYDOWN: return keyEvent(Kind::KeyDown, event.key);
    case SDL_KEYUP: return keyEvent(Kind::KeyUp, event.key);
    default: return std::nullopt;
  }
}

/// What was pressed behind a dialog would otherwise act once it has closed. Releases still count.
void dropWaitingPresses() {
  SDL_PumpEvents();
  for (const SDL_EventType press : {SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN, SDL_KEYDOWN}) SDL_FlushEvent(press);
}

SDL_Point drawableSize() {
  SDL_Point size{};
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

}  // namespace

extern "C" {

JNIEXPORT jstring Java_nursery_Surface_connect(JNIEnv* env, jclass) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // they are the virtual machine's
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", "little-nursery", 0);
  return hasDisplay() ? nullptr : javaStringOf(env, "there is no display");
}

JNIEXPORT jstring Java_nursery_Surface_open(JNIEnv* env, jclass, jstring title, jint width, jint height) {
  if (height == 0) {
    height = heightThatFitsTheScreen();
    width = height * 9 / 16;
  }
  return openWindow(textOf(env, title), width, height) ? nullptr : javaStringOf(env, SDL_GetError());
}

JNIEXPORT void Java_nursery_Surface_close(JNIEnv*, jclass) {
  SDL_DestroyWindow(window);
  SDL_Quit();
}

JNIEXPORT jint Java_nursery_Surface_width(JNIEnv*, jclass) { return drawableSize().x; }

JNIEXPORT jint Java_nursery_Surface_height(JNIEnv*, jclass) { return drawableSize().y; }

JNIEXPORT void Java_nursery_Surface_placeGame(JNIEnv*, jclass, jint x, jint y, jint width, jint height) {
  const SDL_Point whole = drawableSize();
  const bool fills = x == 0 && y == 0 && width == whole.x && height == whole.y;
  gamePlace = fills ? std::nullopt : std::optional(SDL_Rect{x, y, width, height});
}

JNIEXPORT void Java_nursery_Surface_swap(JNIEnv*, jclass) {
  static PictureMover mover;
  if (gamePlace) mover.move(*gamePlace, drawableSize().y);
  SDL_GL_SwapWindow(window);
}

JNIEXPORT jboolean Java_nursery_Surface_next(JNIEnv* env, jclass, jboolean wait, jintArray kindAndId,
                                             jfloatArray position) {
  for (SDL_Event raw; wait ? SDL_WaitEvent(&raw) : SDL_PollEvent(&raw);) {
    const auto event = translate(raw);
    if (!event) continue;
    env->SetIntArrayRegion(kindAndId, 0, 2, std::array{static_cast<int>(event->kind), event->id}.data());
    env->SetFloatArrayRegion(position, 0, 2, std::array{event->x, event->y}.data());
    return true;
  }
  return false;
}

JNIEXPORT jint Java_nursery_Surface_ask(JNIEnv* env, jclass, jstring title, jstring text, jstring yes,
                                        jstring no) {
  const std::array texts{textOf(env, title), textOf(env, text), textOf(env, yes), textOf(env, no)};
  const std::array<SDL_MessageBoxButtonData, 2> buttons{{
      {texts[3].empty() ? kBothKeys : 0, 1, texts[2].c_str()},
      {kBothKeys, 0, texts[3].c_str()},
  }};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window,         texts[0].c_str(), texts[1].c_str(),
                               texts[3].empty() ? 1 : 2,   buttons.data(), &kDialogColors};
  int answer = 0;
  if (SDL_ShowMessageBox(&box, &answer) != 0) return -1;
  dropWaitingPresses();
  return std::max(answer, 0);
}

JNIEXPORT void Java_nursery_Surface_setBusy(JNIEnv*, jclass, jboolean busy) {
  static SDL_Cursor* const waiting = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
  SDL_SetCursor(busy ? waiting : SDL_GetDefaultCursor());
}

}  // extern "C"
