#include "platform/host/GLDisplay.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>

#include "platform/base/Exception.h"
#include "platform/base/RunLoop.h"

namespace tib {
namespace {

constexpr const char* blindVariable = "GALLIUM_NOOP";

EGLConfig firstConfig(EGLDisplay display, const EGLint* attributes) {
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(display, attributes, &config, 1, &count) || count == 0) {
    throw Exception("Host", "OpenGL ES 2 is not available");
  }
  return config;
}

}  // namespace

void GLDisplay::prepareEnvironment() {
  // The blind driver's worker thread takes client-side vertex arrays for buffers, and writes into them.
  if (std::getenv(blindVariable)) setenv("GALLIUM_THREAD", "false", 1);
}

GLDisplay GLDisplay::surfaceless(bool blind) {
  GLDisplay result;
  result._display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);

  // The driver reads the variable once, as it is loaded. It stays loaded from one host to the next.
  static bool wasBlind = false;
  if (blind != wasBlind) {
    eglTerminate(result._display);
    blind ? setenv(blindVariable, "true", 1) : unsetenv(blindVariable);
    wasBlind = blind;
  }
  prepareEnvironment();
  if (!eglInitialize(result._display, nullptr, nullptr)) {
    throw Exception("Host", "there is no OpenGL driver that works without a window");
  }
  const EGLint attributes[] = {EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
  result._config = firstConfig(result._display, attributes);
  return result;
}

GLDisplay GLDisplay::ofCurrentSurface() {
  GLDisplay result;
  result._display = eglGetCurrentDisplay();
  result._surface = eglGetCurrentSurface(EGL_DRAW);
  EGLint attributes[] = {EGL_CONFIG_ID, 0, EGL_NONE};
  eglQuerySurface(result._display, result._surface, EGL_CONFIG_ID, &attributes[1]);
  result._config = firstConfig(result._display, attributes);
  return result;
}

void* GLDisplay::createContext(void* sharedWith) const {
  const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  return eglCreateContext(_display, _config, sharedWith, attributes);
}

void GLDisplay::destroyContext(void* context) const {
  if (eglGetCurrentContext() == context) makeCurrent(nullptr);
  eglDestroyContext(_display, context);
}

bool GLDisplay::makeCurrent(void* context) const {
  const EGLSurface surface = context && RunLoop::main().isCurrentThread() ? _surface : EGL_NO_SURFACE;
  return eglMakeCurrent(_display, surface, surface, context);
}

}  // namespace tib

#ifdef __SANITIZE_ADDRESS__
// What the system's drivers lose is not ours to free. They stay loaded, or the checker could not name them.
extern "C" int dlclose(void*) noexcept { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// A library loaded late may keep its thread storage in a heap block. The runtime that comes with g++ 12
// measures such a block from the sixteen bytes before it whenever it starts sixteen bytes past a page; here
// those bytes are the allocator's own header, so its start and size are wild, and the leak check at exit
// crashes scanning them. Where the block lands depends on everything allocated before it. This C library
// never hands the runtime a block that it can measure otherwise, and the blocks are still counted as
// reachable, since the loader allocates them, so the lookups go unwatched and no leak goes unseen.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
