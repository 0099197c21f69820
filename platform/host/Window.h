#pragma once

#include <vector>

#include "platform/host/Overlay.h"

namespace tib {

/// What the device's screen shows: the root controller's view, and the overlays above it.
class Window : public Object {
public:
  static Window* windowWithFrame(Rect frame) { return TIB_CREATE(Window, initWithFrame(frame)); }
  bool initWithFrame(Rect frame);

  Rect bounds() const { return _bounds; }
  ViewController* rootViewController() const { return _rootViewController; }
  void setRootViewController(ViewController* controller) { _rootViewController = controller; }
  /// Null when there is no root controller, or that has no view.
  View* view() const { return _rootViewController ? _rootViewController->view() : nullptr; }

  /// The view appears and is laid out on a later turn.
  void makeKeyAndVisible();
  /// For the host: does what `makeKeyAndVisible` and `View::setNeedsLayout` have left to do.
  void layoutIfNeeded();

  /// The last is the topmost.
  const std::vector<Ref<Overlay>>& overlays() const { return _overlays; }
  /// Modal overlays stay above the others.
  void addOverlay(Overlay* overlay);
  void removeOverlay(Overlay* overlay);
  bool shows(const Overlay* overlay) const;
  /// The topmost one that is shown, or null.
  Overlay* modalOverlay() const;
  /// Who gets a finger that lands at this view point; null for the view.
  Overlay* overlayAt(Point location) const;

private:
  Rect _bounds;
  Ref<ViewController> _rootViewController;
  std::vector<Ref<Overlay>> _overlays;
  bool _hasAppeared = false;
};

}  // namespace tib
