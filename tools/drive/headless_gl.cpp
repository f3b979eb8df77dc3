#include "drive/headless_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

// The graphics and audio drivers keep what they allocate until the process ends.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\n";
}
// The leak checker's record of dynamic TLS can take a block of a driver's for a range of garbage and crash
// while it scans; what the drivers keep there is theirs, suppressed above in any case.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
  return "print_suppressions=0:intercept_tls_get_addr=0";
}
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
  return "race:_dri.so\nmutex:_dri.so\ndeadlock:_dri.so\n";
}

namespace drive {

HeadlessGl::HeadlessGl(int width, int height)
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  // clang-format off
  const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                           EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
  // clang-format on
  const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

  EGLConfig config = nullptr;
  EGLint found = 0;
  if (!eglInitialize(display_, nullptr, nullptr) || !eglChooseConfig(display_, wanted, &config, 1, &found)) {
    throw std::runtime_error("EGL offers no off-screen display");
  }
  surface_ = eglCreatePbufferSurface(display_, config, size);
  context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
  if (!eglMakeCurrent(display_, surface_, surface_, context_)) {
    throw std::runtime_error("EGL offers no OpenGL ES 2 surface of that size");
  }
}

HeadlessGl::~HeadlessGl() {
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  eglDestroySurface(display_, surface_);
}

}  // namespace drive
