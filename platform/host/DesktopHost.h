#pragma once

#include <memory>

#include "platform/host/Application.h"
#include "platform/host/Host.h"

struct SDL_WindowEvent;
union SDL_Event;

namespace tib {

class SystemWindow;

/// The host that players see: the device's screen scaled into a resizable window, on the wall clock.
class DesktopHost : public Host {
public:
  /// Raises, with a reason fit for the player, when there is no display or no OpenGL ES 2.
  DesktopHost(const Device& device, const char* title);
  ~DesktopHost() override;

  /// Returns when the window is closed or the process is asked to end. False when the launch failed.
  bool run(Ref<ApplicationDelegate> delegate);
  /// Also returns when the window is closed.
  void runWhile(const std::function<bool()>& goesOn) override;

protected:
  bool show(Compositor& compositor, std::span<const Ref<Overlay>> overlays,
            const PictureChanges& changes) override;

private:
  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleKey(const SDL_Event& event);
  void handlePointer(const SDL_Event& event);
  void putDown(FingerId id, Point windowPoint);
  void moveTo(FingerId id, Point windowPoint);
  Point viewPoint(Point windowPoint) const;

  std::unique_ptr<SystemWindow> _window;
  bool _isClosing = false;
};

}  // namespace tib
