#include "platform/host/WheelPinch.h"

#include <algorithm>

#include "platform/host/Device.h"
#include "platform/host/KeyFingers.h"

namespace tib {
namespace {

constexpr FingerId leftFinger{FingerId::Source::wheel, 0};
constexpr FingerId rightFinger{FingerId::Source::wheel, 1};
constexpr double startingReach = 110;
constexpr double leastReach = 10;
constexpr double reachPerNotch = 20;
constexpr double glidePerRefresh = 0.35;
constexpr double longestStep = 15;  ///< The map takes a longer one for a jump and ignores it.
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
  _reach += std::clamp((_wantedReach - _reach) * glidePerRefresh, -longestStep, longestStep);
  _fingers.move({{leftFinger, _centre - Point(_reach, 0)}, {rightFinger, _centre + Point(_reach, 0)}});
}

void WheelPinch::finish() {
  if (!std::exchange(_isPinching, false)) return;
  // A finger that is lifted would press the button on which it happens to rest.
  _fingers.cancel({leftFinger});
  _fingers.cancel({rightFinger});
}

}  // namespace tib
