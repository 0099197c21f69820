/*
 * Runs the emulated device in an SDL window: a loop on the wall clock performs refreshes, sleeps
 * until the next is due and then turns the waiting SDL events into keys, fingers, wheel turns and
 * changes of the application's state. Window points are mapped with fitInside, which also places
 * the picture, so a touch lands where the player sees it. The closing flag is never cleared: once
 * it is set, runWhile returns without another refresh.
 */
#include "platform/host/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/host/Compositor.h"
#include "platform/host/DisplayLink.h"
#include "platform/host/SystemWindow.h"

namespace tib {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto period =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(refreshPeriod));
/// A longer stall is not made up for: the game would race.
constexpr auto longestCatchUp = 2 * period;
/// While minimised the process wakes only this often, and runs the refreshes in between in one go.
constexpr int refreshesPerBackgroundWake = 15;
constexpr double windowPixelsPerPoint = 2;

constexpr FingerId mouseFinger{FingerId::Source::mouse};

/// By position on the keyboard, so that the letters lie together in every layout.
constexpr std::pair<SDL_Scancode, Control> keyControls[] = {
    {SDL_SCANCODE_LEFT, Control::left},    {SDL_SCANCODE_A, Control::left},
    {SDL_SCANCODE_RIGHT, Control::right},  {SDL_SCANCODE_D, Control::right},
    {SDL_SCANCODE_SPACE, Control::jump},   {SDL_SCANCODE_UP, Control::jump},
    {SDL_SCANCODE_W, Control::jump},       {SDL_SCANCODE_X, Control::shoot},
    {SDL_SCANCODE_ESCAPE, Control::pause},
};

Point mouseLocation() {
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  return Point(x, y);
}

}  // namespace

DesktopHost::DesktopHost(const Device& device, const char* title)
    : Host(device), _window(std::make_unique<SystemWindow>(title, device.screenSize * windowPixelsPerPoint)) {
  setGLDisplay(GLDisplay::ofCurrentSurface());
}

// Shuts down in the body, while _window still exists; the members are destroyed only after it.
DesktopHost::~DesktopHost() { shutDown(); }

bool DesktopHost::run(Ref<ApplicationDelegate> delegate) {
  Application& application = Application::shared();
  if (!application.launch(std::move(delegate))) return false;
  runWhile([] { return true; });
  application.terminate();
  return true;
}

void DesktopHost::runWhile(const std::function<bool()>& goesOn) {
  const Application& application = Application::shared();
  for (Clock::time_point due = Clock::now(); !_isClosing && goesOn();) {
    const int refreshes =
        application.state() == ApplicationState::background ? refreshesPerBackgroundWake : 1;
    for (int i = 0; i < refreshes; ++i) refresh();
    // Normally `due` moves by whole periods, so that oversleeping a little does not add up. After
    // a stall of a second it is pulled up to two periods before now, so only about two refreshes
    // are made up for and the rest are dropped.
    due = std::max(due + refreshes * period, Clock::now() - longestCatchUp);
    std::this_thread::sleep_until(due);
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  }
}

bool DesktopHost::show(Compositor& compositor, std::span<const Ref<Overlay>> overlays,
                       const PictureChanges& changes) {
  if (Application::shared().state() == ApplicationState::background) return false;
  // Drawing only the changes works when the swap leaves the last picture in the buffer; otherwise
  // the whole picture is needed each time.
  compositor.drawToWindow(_window->sizeInPixels(), overlays,
                          _window->keepsPictureAfterSwap() ? changes : PictureChanges::everything());
  _window->swapBuffers();
  return true;
}

void DesktopHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: _isClosing = true; break;
    case SDL_APP_LOWMEMORY: return Application::shared().sendMemoryWarning();
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event);
    default: return handlePointer(event);
  }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
  Application& application = Application::shared();
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return application.moveTo(ApplicationState::active);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The states are declared from active to background, so the greater one is further from
      // active. Losing the focus turns active into inactive but leaves a minimised program in the
      // background; below, std::min brings background up to inactive without taking active away.
      return application.moveTo(std::max(application.state(), ApplicationState::inactive));
    case SDL_WINDOWEVENT_MINIMIZED: return application.moveTo(ApplicationState::background);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return application.moveTo(std::min(application.state(), ApplicationState::inactive));
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return _window->adaptToMonitor();
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return setNeedsDisplay();
  }
}

void DesktopHost::handleKey(const SDL_Event& event) {
  if (event.key.repeat) return;
  const bool isDown = event.type == SDL_KEYDOWN;
  if (isDown && event.key.keysym.scancode == SDL_SCANCODE_F11) return _window->toggleFullScreen();
  for (const auto& [key, control] : keyControls) {
    if (key == event.key.keysym.scancode) isDown ? keys().press(control) : keys().release(control);
  }
}

void DesktopHost::handlePointer(const SDL_Event& event) {
  const auto screenFinger = [&] { return FingerId{FingerId::Source::screen, event.tfinger.fingerId}; };
  const auto screenLocation = [&] {
    // SDL gives finger positions as fractions of the window, but mouse positions in the window's
    // own units.
    return Point(event.tfinger.x * _window->size().width, event.tfinger.y * _window->size().height);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // The wheel is finished before the button goes down, and ignored while it is held, so that
      // the two do not act at once.
      wheel().finish();
      return putDown(mouseFinger, Point(event.button.x, event.button.y));
    // Also arrives with no button held; Fingers::move drops a finger that is not down.
    case SDL_MOUSEMOTION: return moveTo(mouseFinger, Point(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) fingers().up({mouseFinger});
      return;
    case SDL_MOUSEWHEEL:
      if (!fingers().isDown(mouseFinger)) wheel().turn(event.wheel.preciseY, viewPoint(mouseLocation()));
      return;
    case SDL_FINGERDOWN:
      // A touch pad reports fingers too, but they do not point at the window.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
      return putDown(screenFinger(), screenLocation());
    case SDL_FINGERMOTION: return moveTo(screenFinger(), screenLocation());
    case SDL_FINGERUP: return fingers().up({screenFinger()});
  }
}

void DesktopHost::putDown(FingerId id, Point windowPoint) {
  // viewPoint moves points on the bars to the picture's edge, so a press there has to be turned
  // away first.
  const bool isOnPicture = fitInside(Device::current().screenSize, _window->size()).contains(windowPoint);
  if (isOnPicture) fingers().down({{id, viewPoint(windowPoint)}});
}

void DesktopHost::moveTo(FingerId id, Point windowPoint) { fingers().move({{id, viewPoint(windowPoint)}}); }

// A finger that slides onto the bars or out of the window stays at the screen's edge.
Point DesktopHost::viewPoint(Point windowPoint) const {
  // With a screen of 568 by 320 in a window of 1024 by 768, the picture is 1024 by 577 at (0, 95).
  // The window point (256, 50) lies 45 above it: x is a quarter of the way across, which gives
  // 142, and y is clamped to 0.
  const Size screen = Device::current().screenSize;
  const Rect picture = fitInside(screen, _window->size());
  const Point offset = windowPoint - picture.origin;
  return {std::clamp(offset.x / picture.size.width, 0.0, 1.0) * screen.width,
          std::clamp(offset.y / picture.size.height, 0.0, 1.0) * screen.height};
}

}  // namespace tib
