#include "platform/host/WheelPinch.h"

#include <algorithm>
#include <cmath>

#include "platform/host/Device.h"
#include "platform/host/KeyFingers.h"

namespace tib {
namespace {

constexpr FingerId leftFinger{FingerId::Source::wheel, 0};
constexpr FingerId rightFinger{FingerId::Source::wheel, 1};
constexpr double startingReach = 110;
constexpr double leastReach = 10;
constexpr double reachPerNotch = 20;  ///< More than a press on a button forgives.
constexpr double glidePerRefresh = 0.35;
constexpr int refreshesUntilRest = 12;

}  // namespace

void WheelPinch::turn(double notches, Point pointer) {
  // In a level the two fingers would land on its controls.
  if (notches == 0 || KeyFingers::areControlsOnOffer()) return;
  if (!_isPinching) begin(pointer);
  _wantedReach = std::max(leastReach, _wantedReach + notches * reachPerNotch);
  _restingRefreshes = 0;
}

void WheelPinch::begin(Point pointer) {
  const double width = Device::current().screenSize.width;
  _centre = {std::clamp(pointer.x, startingReach, width - startingReach - 1), pointer.y};
  _reach = _wantedReach = startingReach;
  _isPinching = true;
  _fingers.down({{leftFinger, _centre - Point(_reach, 0)}});
  _fingers.down({{rightFinger, _centre + Point(_reach, 0)}});
}

void WheelPinch::update() {
  if (!_isPinching) return;
  if (++_restingRefreshes > refreshesUntilRest) return finish();
  _reach += (_wantedReach - _reach) * glidePerRefresh;
  _fingers.move({{leftFinger, _centre - Point(_reach, 0)}, {rightFinger, _centre + Point(_reach, 0)}});
}

void WheelPinch::finish() {
  if (!std::exchange(_isPinching, false)) return;
  // A finger that is lifted would press the button on which it happens to rest.
  _fingers.cancel({leftFinger});
  _fingers.cancel({rightFinger});
}

}  // namespace tib
