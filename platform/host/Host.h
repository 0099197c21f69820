#pragma once

#include <cstdint>
#include <functional>

#include "platform/host/Device.h"
#include "platform/host/GLDisplay.h"
#include "platform/host/KeyFingers.h"
#include "platform/host/PixelBox.h"
#include "platform/host/WheelPinch.h"

namespace tib {

class Compositor;
class GLContext;

/// The emulated device: its display's clock, its screen and its fingers. There is one at a time, and the
/// application ends with it.
class Host {
public:
  virtual ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  /// Null when there is none.
  static Host* current();

  Fingers& fingers() { return _fingers; }
  KeyFingers& keys() { return _keys; }
  WheelPinch& wheel() { return _wheel; }
  void liftEveryFinger();

  /// One sixtieth of a second: the run loop's calls that are due, any layout, then the display links.
  void refresh();
  /// One refresh after another, at this host's own pace. `goesOn` is asked before each.
  virtual void runWhile(const std::function<bool()>& goesOn);
  /// The last frame presented, with the overlays as they are now. Empty before the first frame.
  Image screenshot();
  /// The screen is shown again at the next refresh, even if nobody presents a frame.
  static void setNeedsDisplay();

  // For `GLContext`.

  const GLDisplay& glDisplay() const { return _glDisplay; }
  void present(GLContext* context, const PictureChanges& changes);
  void forgetContext(const GLContext* context);

protected:
  explicit Host(const Device& device);

  void setGLDisplay(GLDisplay display) { _glDisplay = display; }
  /// Ends the application. A subclass calls it while its display still exists.
  void shutDown();
  /// The compositor's context is current. `changes` tells what of the drawable changed since the last
  /// picture shown. Returns whether this picture was shown.
  virtual bool show(Compositor& compositor, std::span<const Ref<Overlay>> overlays,
                    const PictureChanges& changes) = 0;

private:
  void showPresentedFrame();

  GLDisplay _glDisplay;
  Fingers _fingers;
  KeyFingers _keys{_fingers};
  WheelPinch _wheel{_fingers};
  uint64_t _refreshCount = 0;
  GLContext* _presentedContext = nullptr;
  /// What is to be shown that the window does not show yet.
  PictureChanges _unshown;
};

}  // namespace tib
