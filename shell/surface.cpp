// The native half of `nursery.Surface`: a window, its GL context and its events, from SDL.

#include <SDL.h>
#include <jni.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "kit/bridge/java_text.h"

namespace {

/// In the order of `Surface.Kind`.
enum class Kind {
  // `next` hands over the position in this list, from Quit as 0 to KeyUp as 10, so a value put in
  // the middle renumbers those after it.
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

// Window events leave the id and the place at 0, and key events leave the place at 0; `next`
// copies them out all the same.
struct Event {
  Kind kind;
  int id = 0;   // of the finger or the key
  float x = 0;  // fractions of the window, from its top left
  float y = 0;
};

constexpr int kMouseFinger = -1;
// Its 9:16 width is 640, since 1138 * 9 / 16 is 640.125 and the division drops the rest.
constexpr int kTallestWindow = 1138;

/// The ground, the text, and a button's border, ground and highlight.
constexpr SDL_MessageBoxColorScheme kDialogColors{
    {{255, 246, 232}, {104, 66, 51}, {226, 106, 150}, {255, 214, 228}, {194, 62, 120}}};

/// Enter and Esc both give a dialog's answer that changes nothing, so that no key leaves by chance.
constexpr Uint32 kBothKeys =
    SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

// Null until `openWindow` sets it. The mouse, size, swap and dialog code all read it.
SDL_Window* window = nullptr;

/// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
/// SDL_VIDEODRIVER still overrides this.
bool hasDisplay() {
  // SDL tries the names from left to right, so under Wayland it takes X11 first and the native
  // driver only when X11 does not start.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

int heightThatFitsTheScreen() {
  // The preset height remains if SDL cannot tell the screen's size; it then gives 1138 * 9 / 10 =
  // 1024.
  SDL_Rect screen{.h = kTallestWindow};
  SDL_GetDisplayUsableBounds(0, &screen);
  // A tenth of the usable height stays free: 1080 gives 972, while 1440 would give 1296 and is
  // held to 1138.
  return std::min(kTallestWindow, screen.h * 9 / 10);
}

bool openWindow(const std::string& title, int width, int height) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  // If either step fails, SDL's error text holds the reason, and `open` returns it to Java.
  if (!window || !SDL_GL_CreateContext(window)) return false;
  // This applies to the current context, which the creation above has just set. A refusal is
  // ignored, and the window then runs without waiting for the screen.
  SDL_GL_SetSwapInterval(1);
  return true;
}

Event mouseEvent(Kind kind, int x, int y) {
  // Mouse positions come in window units, not in pixels, so they are divided by the window's size:
  // x 320 of 640 gives 0.5. Starting from 1 avoids a division by zero if SDL leaves the sizes
  // unset.
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window, &width, &height);
  return {kind, kMouseFinger, static_cast<float>(x) / width, static_cast<float>(y) / height};
}

// The id is the key's place in the list, not SDL's code: Escape 0, Left 1, Right 2, Space 3. Other
// keys give nothing.
std::optional<Event> keyEvent(Kind kind, const SDL_KeyboardEvent& key) {
  // In the order of `Surface.Key`.
  constexpr std::array<SDL_Keycode, 4> kKeys{SDLK_ESCAPE, SDLK_LEFT, SDLK_RIGHT, SDLK_SPACE};
  const auto found = std::ranges::find(kKeys, key.keysym.sym);
  // The system repeats a held key; dropping the repeats leaves one KeyDown for each press.
  if (key.repeat || found == kKeys.end()) return std::nullopt;
  return Event{kind, static_cast<int>(found - kKeys.begin())};
}

std::optional<Event> windowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return Event{Kind::Minimised};
    case SDL_WINDOWEVENT_RESTORED:
    // SDL also sends this when a window first appears, so Restored can come without a Minimised
    // before it.
    case SDL_WINDOWEVENT_SHOWN: return Event{Kind::Restored};
    // SDL sends this for every change of size. The narrower RESIZED event falls to the default, so
    // one change is not reported twice.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Event{Kind::Resized};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Event{Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST: return Event{Kind::FocusLost};
    default: return std::nullopt;
  }
}

std::optional<Event> translate(const SDL_Event& event) {
  const auto finger = [&](Kind kind) {
    // SDL already gives finger positions as fractions of the window, so nothing is divided here.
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
    // Motion is passed on whether or not a button is down, so a FingerMove with id -1 can arrive
    // without a FingerDown.
    case SDL_MOUSEMOTION: return mouseEvent(Kind::FingerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONUP: return button(Kind::FingerUp);
    case SDL_KEYDOWN: return keyEvent(Kind::KeyDown, event.key);
    case SDL_KEYUP: return keyEvent(Kind::KeyUp, event.key);
    default: return std::nullopt;
  }
}

/// What was pressed behind a dialog would otherwise act once it has closed. Releases still count.
void dropWaitingPresses() {
  // Presses the system still holds must first reach SDL's queue, or the flush would miss them.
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

// Gives null on success and a message otherwise. It comes before `open`, and its hints come before
// SDL starts, because the video driver reads some of them only then.
JNIEXPORT jstring Java_nursery_Surface_connect(JNIEnv* env, jclass) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // they are the virtual machine's
  // Otherwise SDL would add a mouse event to each touch, and one finger would count twice, the
  // second time as id -1.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The 0 keeps a value that is already in the environment.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", "little-nursery", 0);
  return hasDisplay() ? nullptr : javaStringOf(env, "there is no display");
}

JNIEXPORT jstring Java_nursery_Surface_open(JNIEnv* env, jclass, jstring title, jint width, jint height) {
  // A height of 0 asks for a size that suits the screen, and the given width is then ignored: a
  // height of 972 gives a width of 546.
  if (height == 0) {
    height = heightThatFitsTheScreen();
    width = height * 9 / 16;
  }
  return openWindow(textOf(env, title), width, height) ? nullptr : javaStringOf(env, SDL_GetError());
}

// SDL_Quit also ends the video that `connect` started, so `connect` has to run again before
// another `open`.
JNIEXPORT void Java_nursery_Surface_close(JNIEnv*, jclass) {
  SDL_DestroyWindow(window);
  SDL_Quit();
}

JNIEXPORT jint Java_nursery_Surface_width(JNIEnv*, jclass) { return drawableSize().x; }

JNIEXPORT jint Java_nursery_Surface_height(JNIEnv*, jclass) { return drawableSize().y; }

JNIEXPORT void Java_nursery_Surface_swap(JNIEnv*, jclass) { SDL_GL_SwapWindow(window); }

// Events that translate to nothing are skipped, so a waiting call returns only with an event of
// ours or when SDL's wait fails. Without waiting, false means that the queue is empty. Both arrays
// need room for two values.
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

// Gives 1 for yes, 0 for no or a box closed without an answer, and -1 if the box could not be
// shown.
JNIEXPORT jint Java_nursery_Surface_ask(JNIEnv* env, jclass, jstring title, jstring text, jstring yes,
                                        jstring no) {
  // The button and box structures below keep only pointers into these strings, so the strings must
  // outlive the call that shows the box.
  const std::array texts{textOf(env, title), textOf(env, text), textOf(env, yes), textOf(env, no)};
  // With an empty `no`, only the first button is shown and it takes both keys; otherwise Enter and
  // Esc belong to `no`.
  const std::array<SDL_MessageBoxButtonData, 2> buttons{{
      {texts[3].empty() ? kBothKeys : 0, 1, texts[2].c_str()},
      {kBothKeys, 0, texts[3].c_str()},
  }};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window,         texts[0].c_str(), texts[1].c_str(),
                               texts[3].empty() ? 1 : 2,   buttons.data(), &kDialogColors};
  int answer = 0;
  if (SDL_ShowMessageBox(&box, &answer) != 0) return -1;
  dropWaitingPresses();
  // SDL reports -1 for a box closed without a button. That becomes 0 here, so that -1 is left for
  // failure.
  return std::max(answer, 0);
}

JNIEXPORT void Java_nursery_Surface_setBusy(JNIEnv*, jclass, jboolean busy) {
  // Made at the first call and reused afterwards, so SDL's video must be running by then.
  static SDL_Cursor* const waiting = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
  SDL_SetCursor(busy ? waiting : SDL_GetDefaultCursor());
}

}  // extern "C"
