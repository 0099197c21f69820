#include "platform/host/SystemWindow.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "platform/base/Exception.h"
#include "platform/host/DisplayLink.h"
#include "platform/host/GLDisplay.h"

namespace tib {
namespace {

constexpr double largestShareOfDesktop = 0.9;
constexpr Size smallestWindow{240, 160};

/// Left to itself the library would fall back on a driver that shows nothing.
const char* usableVideoDrivers() { return std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11"; }

void askForOpenGLES2() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// Asks the driver to leave the back buffer as it is through each swap, so that a frame that changed in part
/// can be drawn into the window in part. Returns whether it will.
bool askToKeepThePictureAfterSwaps() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  EGLint behaviour = EGL_BUFFER_DESTROYED;
  return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
         eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
         behaviour == EGL_BUFFER_PRESERVED;
}

Size sizeThatFitsTheDesktop(Size wished) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wished;
  const double room = std::min(desktop.w / wished.width, desktop.h / wished.height) * largestShareOfDesktop;
  return wished * std::min(1.0, room);
}

}  // namespace

SystemWindow::SystemWindow(const char* title, Size wishedSize) {
  GLDisplay::prepareEnvironment();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, usableVideoDrivers());
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display");

  askForOpenGLES2();
  const Size size = sizeThatFitsTheDesktop(wishedSize);
  _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(size.width), static_cast<int>(size.height),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) fail("OpenGL ES 2 is not available");
  SDL_SetWindowMinimumSize(_window, smallestWindow.width, smallestWindow.height);
  _keepsPictureAfterSwap = askToKeepThePictureAfterSwaps();
  // Otherwise a held letter opens the input method's list of accents.
  SDL_StopTextInput();
  adaptToMonitor();
}

SystemWindow::~SystemWindow() {
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SystemWindow::fail(const char* what) {
  const std::string reason = fmt::format("{} ({})", what, SDL_GetError());
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw Exception("Host", reason);
}

Size SystemWindow::size() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(_window, &width, &height);
  return Size(width, height);
}

Size SystemWindow::sizeInPixels() const {
  // The surface's own size can be new before the library has heard of a resize, and then the back buffer
  // no longer holds the last picture.
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  EGLint width = 0, height = 0;
  if (display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
      eglQuerySurface(display, surface, EGL_WIDTH, &width) &&
      eglQuerySurface(display, surface, EGL_HEIGHT, &height) && width > 0 && height > 0) {
    return Size(width, height);
  }
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(_window, &drawableWidth, &drawableHeight);
  return Size(drawableWidth, drawableHeight);
}

void SystemWindow::swapBuffers() { SDL_GL_SwapWindow(_window); }

void SystemWindow::toggleFullScreen() {
  const bool isFullScreen = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(_window, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SystemWindow::adaptToMonitor() {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
  // A monitor of 59.94 Hz reports 59.
  SDL_GL_SetSwapInterval(mode.refresh_rate >= refreshesPerSecond - 1 ? 1 : 0);
}

}  // namespace tib
