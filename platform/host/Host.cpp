/*
 * Runs the emulated device refresh by refresh: input first, then due calls, layout and display
 * links, and last the picture if something is still unshown. `_unshown` gathers changes from
 * presented frames and overlays until `show` reports success. Presenting shows the picture at
 * once, so the end of a refresh catches what no frame has shown, such as a moved overlay.
 */
#include "platform/host/Host.h"

#include "platform/base/Exception.h"
#include "platform/host/Application.h"
#include "platform/host/Compositor.h"
#include "platform/host/DisplayLink.h"
#include "platform/host/GLContext.h"
#include "platform/host/Window.h"

namespace tib {
namespace {

Host* currentHost = nullptr;

Compositor::Overlays shownOverlays() {
  const Window* window = Application::shared().keyWindow();
  return window ? window->overlays() : Compositor::Overlays();
}

}  // namespace

Host::Host(const Device& device) {
  // Checked before anything is set, so a refused host leaves the running one's device in place.
  if (currentHost) throw Exception("Host", "another host is running");
  RunLoop::main();  // Makes this thread the main thread.
  Device::setCurrent(device);
  currentHost = this;
}

Host::~Host() { currentHost = nullptr; }

Host* Host::current() { return currentHost; }

void Host::shutDown() {
  Application::shared().terminate();
  liftEveryFinger();
  RunLoop::main().runTurn([] { RunLoop::main().clear(); });
  // Drops this thread's reference to its context, which may destroy it, so the display must still
  // exist.
  GLContext::setCurrent(nullptr);
}

void Host::liftEveryFinger() {
  // Keys and wheel let go first. Lifting the fingers alone would leave the key counts standing,
  // and the next `update` would put a held direction down again.
  _keys.releaseAll();
  _wheel.finish();
  _fingers.liftAll();
}

void Host::refresh() {
  _keys.update();
  _wheel.update();
  _fingers.cancelCovered();
  RunLoop::main().advance(refreshPeriod);
  if (const Ref<Window> window = Application::shared().keyWindow()) window->layoutIfNeeded();
  // Multiplying the count, rather than adding up periods, keeps rounding errors from building up:
  // refresh 120 gets the time of two seconds.
  DisplayLink::refreshAll(static_cast<double>(++_refreshCount) * refreshPeriod);
  if (!_unshown.none()) showPresentedFrame();
}

void Host::runWhile(const std::function<bool()>& goesOn) {
  while (goesOn()) refresh();
}

Image Host::screenshot() {
  if (!_presentedContext || !GLContext::setCurrent(_presentedContext)) return {};
  return _presentedContext->compositor()->snapshot(shownOverlays());
}

void Host::setNeedsDisplay() {
  if (currentHost) currentHost->_unshown = PictureChanges::everything();
}

void Host::present(GLContext* context, const PictureChanges& changes) {
  // The boxes describe changes within one context's drawable, so they say nothing about a picture
  // from another.
  if (context != _presentedContext) _unshown = PictureChanges::everything();
  _presentedContext = context;
  _unshown.add(changes);
  // A frame that changed nothing leaves the window as it is.
  if (!_unshown.none()) showPresentedFrame();
}

void Host::forgetContext(const GLContext* context) {
  // The pointer does not keep the context alive, so it must be cleared before the context is gone.
  if (_presentedContext == context) _presentedContext = nullptr;
}

void Host::showPresentedFrame() {
  // Returning here keeps `_unshown`, so the next refresh tries again.
  if (!_presentedContext || !GLContext::setCurrent(_presentedContext)) return;
  // A picture not shown leaves the window holding an older one.
  _unshown = show(*_presentedContext->compositor(), shownOverlays(), _unshown) ? PictureChanges{}
                                                                               : PictureChanges::everything();
}

}  // namespace tib
