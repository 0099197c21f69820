/*
 * Turns held keys into fingers, at the places that the current locator gives. Each control has a
 * count of the keys holding it and a finger id of its own, so a press never collides with a screen
 * touch. `update` compares the counts and the locator with the fingers that are down, lifts those
 * no longer justified, and puts a running finger down where one is due.
 */
#include "platform/host/KeyFingers.h"

#include <memory>

namespace tib {
namespace {

// Weak, so that an offer ends when the subscription returned for it is dropped. An older offer
// does not come back then, even if its subscription is still kept.
std::weak_ptr<ControlLocator> offeredLocator;

FingerId fingerOn(Control control) { return {FingerId::Source::key, static_cast<int64_t>(control)}; }

bool isDirection(Control control) { return control == Control::left || control == Control::right; }

}  // namespace

Subscription offerKeyControls(ControlLocator locator) {
  const auto offer = std::make_shared<ControlLocator>(std::move(locator));
  offeredLocator = offer;
  return offer;
}

std::optional<Point> placeOfControl(Control control) {
  const auto locator = offeredLocator.lock();
  return locator ? (*locator)(control) : std::nullopt;
}

bool KeyFingers::areControlsOnOffer() { return !offeredLocator.expired(); }

void KeyFingers::press(Control control) {
  ++keysOn(control);
  // Only running takes up a key that was held beforehand: a jump or a pause needs a fresh press.
  if (isDirection(control)) {
    _latestDirection = control;
    update();
  } else {
    putDown(control);
  }
}

void KeyFingers::release(Control control) {
  // A release may arrive after `releaseAll` has cleared the counts, and must not take them below
  // zero.
  if (keysOn(control) > 0) --keysOn(control);
  update();
}

void KeyFingers::releaseAll() {
  _keysHeld = {};
  update();
}

void KeyFingers::update() {
  const std::optional<Control> direction = runningDirection();
  for (const Control control : allControls) {
    if (!_fingers.isDown(fingerOn(control))) continue;
    // With left held and right pressed later, left is lifted here and right goes down below.
    // Releasing right brings left back.
    const bool held = isDirection(control) ? control == direction : keysOn(control) > 0;
    // A finger also goes up when its control vanishes. A jump key still held is not put down again
    // when the control returns, but a direction is.
    if (!held || !placeOfControl(control)) _fingers.up({fingerOn(control)});
  }
  if (direction) putDown(*direction);
}

// One thumb works both arrows, so the newer key wins.
std::optional<Control> KeyFingers::runningDirection() {
  for (const Control control : {_latestDirection, Control::left, Control::right}) {
    if (keysOn(control) > 0) return control;
  }
  return std::nullopt;
}

void KeyFingers::putDown(Control control) {
  // A second key on the same control adds to the count but leaves the finger as it is.
  if (_fingers.isDown(fingerOn(control))) return;
  if (const std::optional<Point> location = placeOfControl(control))
    _fingers.down({{fingerOn(control), *location}});
}

}  // namespace tib
