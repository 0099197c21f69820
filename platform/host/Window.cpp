/*
 * Runs the root controller's appearance and layout, and keeps the overlays in one list from bottom
 * to top. Lookups walk that list backwards past hidden overlays, so they answer with the topmost
 * match. Adding or removing an overlay also asks the host for a new picture.
 */
#include "platform/host/Window.h"

#include <algorithm>

#include "platform/host/Application.h"
#include "platform/host/Host.h"

namespace tib {
namespace {

Overlay* topmostShown(const std::vector<Ref<Overlay>>& overlays, auto&& matches) {
  const auto found = std::find_if(overlays.rbegin(), overlays.rend(), [&](const Overlay* overlay) {
    return !overlay->isHidden() && matches(*overlay);
  });
  return found == overlays.rend() ? nullptr : found->get();
}

}  // namespace

bool Window::initWithFrame(Rect frame) {
  _bounds = {{}, frame.size};
  return true;
}

void Window::makeKeyAndVisible() { Application::shared().setKeyWindow(this); }

void Window::layoutIfNeeded() {
  const Ref<View> shown = view();
  // The first appearance goes ahead even if the view needs no layout.
  if (!shown || (_hasAppeared && !shown->needsLayout())) return;
  const Ref<ViewController> root = _rootViewController;
  const bool appears = !std::exchange(_hasAppeared, true);
  RunLoop::main().runTurn([&] {
    if (appears) root->viewDidLoad();
    if (appears) root->viewWillAppear(false);
    shown->layoutIfNeeded();
    if (appears) root->viewDidAppear(false);
  });
}

void Window::addOverlay(Overlay* overlay) {
  if (std::ranges::count(_overlays, overlay, &Ref<Overlay>::get) > 0) return;
  // With A, B and a modal M in the list, a plain C goes in before M. Without a modal one this is
  // the end.
  const auto firstModal =
      std::ranges::find_if(_overlays, [](const Overlay* each) { return each->isModal(); });
  _overlays.insert(overlay->isModal() ? _overlays.end() : firstModal, overlay);
  Host::setNeedsDisplay();
}

void Window::removeOverlay(Overlay* overlay) {
  // The list may hold the last reference, and the pointer is still compared while erasing.
  const Ref<Overlay> hold = overlay;
  std::erase(_overlays, overlay);
  Host::setNeedsDisplay();
}

bool Window::shows(const Overlay* overlay) const {
  return topmostShown(_overlays, [&](const Overlay& each) { return &each == overlay; }) != nullptr;
}

Overlay* Window::modalOverlay() const {
  return topmostShown(_overlays, [](const Overlay& each) { return each.isModal(); });
}

Overlay* Window::overlayAt(Point location) const {
  // A modal overlay takes every point, even one outside its frame.
  return topmostShown(_overlays,
                      [&](const Overlay& each) { return each.isModal() || each.frame().contains(location); });
}

}  // namespace tib
