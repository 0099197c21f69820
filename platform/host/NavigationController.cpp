/*
 * Keeps a stack of sheets over a root controller and tells controllers when they are covered or
 * uncovered. The stack decides who is visible, while the key window holds the same sheets as
 * overlays, so both change together.
 */
#include "platform/host/NavigationController.h"

#include "platform/host/Application.h"
#include "platform/host/Window.h"

namespace tib {

bool NavigationController::initWithRootViewController(ViewController* root) {
  if (!root) return false;
  _root = root;
  root->_navigationController = this;
  return true;
}

NavigationController::~NavigationController() {
  // The root may have been given to another navigation controller since, whose link must stay.
  if (_root && _root->_navigationController == this) _root->_navigationController = nullptr;
}

ViewController* NavigationController::visibleViewController() const {
  return _sheets.empty() ? _root.get() : _sheets.back().get();
}

void NavigationController::presentSheet(Overlay* sheet) {
  Window* window = Application::shared().keyWindow();
  if (!window || window->shows(sheet)) return;
  // Must be read before the push, after which the new sheet itself is the visible one.
  ViewController* covered = visibleViewController();
  sheet->setModal(true);
  _sheets.push_back(sheet);
  window->addOverlay(sheet);
  handOver(*covered, *sheet);
}

void NavigationController::dismissSheet(Overlay* sheet) {
  if (_sheets.empty()) return;
  // The reference keeps the sheet alive through the hand-over, after the stack and the window have
  // let go of it.
  const Ref<Overlay> leaving = sheet ? sheet : _sheets.back().get();
  const bool wasVisible = leaving.get() == visibleViewController();
  if (std::erase(_sheets, leaving.get()) == 0) return;
  if (Window* window = Application::shared().keyWindow()) window->removeOverlay(leaving);
  // Removing a sheet from beneath another changes nothing visible, so no controller is told.
  if (wasVisible) handOver(*leaving, *visibleViewController());
}

void NavigationController::handOver(ViewController& from, ViewController& to) {
  from.viewWillDisappear(true);
  to.viewWillAppear(true);
  to.viewDidAppear(true);
  from.viewDidDisappear(true);
}

}  // namespace tib
