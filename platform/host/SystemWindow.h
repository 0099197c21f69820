#pragma once

#include "platform/base/Geometry.h"

struct SDL_Window;

namespace tib {

/// A window of the desktop with an EGL surface, which is current once it is made.
class SystemWindow {
public:
  /// Raises, with a reason fit for the player, when there is no display or no OpenGL ES 2.
  SystemWindow(const char* title, Size wishedSize);
  ~SystemWindow();
  SystemWindow(const SystemWindow&) = delete;
  SystemWindow& operator=(const SystemWindow&) = delete;

  /// In the units in which the pointer is reported.
  Size size() const;
  Size sizeInPixels() const;
  void swapBuffers();
  /// Whether the back buffer still holds the last picture after a swap, so that a change can be drawn
  /// over it alone.
  bool keepsPictureAfterSwap() const { return _keepsPictureAfterSwap; }
  void toggleFullScreen();
  /// Waits for the monitor between frames unless that would hold the game below its rate.
  void adaptToMonitor();

private:
  [[noreturn]] void fail(const char* what);

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _keepsPictureAfterSwap = false;
};

}  // namespace tib
