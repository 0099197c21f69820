/*
 * Turns fingers, those of mouse and keys among them, into touches and delivers them to the overlay
 * or the view that each one landed on. A finger keeps that target until it leaves, even when it
 * slides elsewhere. The list of fingers is changed first and the handlers run afterwards, in a
 * turn of the run loop and on copies, so a handler finds the list already up to date.
 */
#include "platform/host/Fingers.h"

#include <algorithm>

#include "platform/host/Application.h"
#include "platform/host/Window.h"

namespace tib {
namespace {

void sendToView(View& view, const TouchSet& touches, TouchPhase phase, const TouchEvent& event) {
  switch (phase) {
    case TouchPhase::began: return view.touchesBegan(touches, event);
    case TouchPhase::moved: return view.touchesMoved(touches, event);
    case TouchPhase::ended: return view.touchesEnded(touches, event);
    case TouchPhase::cancelled: return view.touchesCancelled(touches, event);
  }
}

}  // namespace

void Fingers::down(std::initializer_list<Placement> placements) {
  const Window* window = Application::shared().keyWindow();
  if (!window || !window->view() || Application::shared().state() != ApplicationState::active) return;

  std::vector<Finger> landed;
  for (const auto& [id, location] : placements) {
    const bool isKey = id.source == FingerId::Source::key;
    if (isDown(id) || (isKey && window->modalOverlay())) continue;
    Overlay* overlay = isKey ? nullptr : window->overlayAt(location);
    // A view without multiple touch takes one finger at a time; fingers on overlays do not count.
    if (!overlay && !window->view()->isMultipleTouchEnabled() && !touchesOnView().empty()) continue;
    const Ref<Touch> touch = allocate<Touch>();
    touch->initAt(location);
    landed.push_back(_fingers.emplace_back(id, touch, overlay));
  }
  deliver(landed, TouchPhase::began, {touchesOnView()});
}

void Fingers::move(std::initializer_list<Placement> placements) {
  std::vector<Finger> moved;
  for (const auto& [id, location] : placements) {
    const Finger* finger = find(id);
    if (!finger || finger->touch->locationInView() == location) continue;
    finger->touch->moveTo(location);
    moved.push_back(*finger);
  }
  if (!moved.empty()) deliver(moved, TouchPhase::moved, {touchesOnView()});
}

void Fingers::liftAll() {
  while (!_fingers.empty()) up({_fingers.back().id});
}

// Takes fingers away from whatever a modal overlay has come to cover, except key fingers, which
// stay down. The ids are gathered first because remove erases from the list being walked.
void Fingers::cancelCovered() {
  const Window* window = Application::shared().keyWindow();
  const Overlay* modal = window && !_fingers.empty() ? window->modalOverlay() : nullptr;
  if (!modal) return;
  std::vector<FingerId> covered;
  for (const Finger& finger : _fingers) {
    if (finger.overlay != modal && finger.id.source != FingerId::Source::key) covered.push_back(finger.id);
  }
  remove(covered, TouchPhase::cancelled);
}

const Fingers::Finger* Fingers::find(FingerId id) const {
  const auto found = std::ranges::find(_fingers, id, &Finger::id);
  return found == _fingers.end() ? nullptr : &*found;
}

TouchSet Fingers::touchesOnView() const {
  TouchSet touches;
  for (const Finger& finger : _fingers) {
    if (!finger.overlay) touches.push_back(finger.touch);
  }
  return touches;
}

void Fingers::remove(const std::vector<FingerId>& ids, TouchPhase phase) {
  // Built before the erasing, so the leaving touches are still part of the event. An id given
  // twice is found only the first time and so delivered once.
  const TouchEvent event{touchesOnView()};
  std::vector<Finger> leaving;
  for (const FingerId id : ids) {
    if (const Finger* finger = find(id)) leaving.push_back(*finger);
    std::erase_if(_fingers, [&](const Finger& finger) { return finger.id == id; });
  }
  deliver(leaving, phase, event);
}

void Fingers::deliver(const std::vector<Finger>& changed, TouchPhase phase, const TouchEvent& event) {
  // Held for the whole turn, since a handler may change the key window.
  const Ref<Window> window = Application::shared().keyWindow();
  if (changed.empty() || !window) return;
  RunLoop::main().runTurn([&] {
    TouchSet touches;
    for (const auto& [id, touch, overlay] : changed) {
      if (!overlay) touches.push_back(touch);
      // A second finger must not answer a sheet that the first has already closed.
      if (overlay && window->shows(overlay)) {
        // An overlay at (100, 50) touched at (110, 70) hears (10, 20).
        overlay->touched(phase, touch->locationInView() - overlay->frame().origin);
      }
    }
    // Asked for only now, as an overlay's answer may have changed the view.
    const Ref<View> view = window->view();
    if (view && !touches.empty()) sendToView(*view, touches, phase, event);
  });
}

}  // namespace tib
