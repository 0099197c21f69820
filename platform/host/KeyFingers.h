#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/base/Signal.h"
#include "platform/host/Fingers.h"

namespace tib {

enum class Control { left, right, jump, shoot, pause };

/// The view point at which a finger would work a control right now. None while it is hidden, or while a
/// panel or a transition is in the way: that is what keeps keys off every other button.
using ControlLocator = std::function<std::optional<Point>(Control)>;

/// Keys work the level's controls for as long as the answer is kept. The newest offer counts.
[[nodiscard]] Subscription offerKeyControls(ControlLocator locator);
/// By the newest offer.
std::optional<Point> placeOfControl(Control control);

/// Plays held keys as fingers on the controls that are on offer.
class KeyFingers {
public:
  explicit KeyFingers(Fingers& fingers) : _fingers(fingers) {}

  /// Several keys may hold one control; it is let go with the last.
  void press(Control control);
  void release(Control control);
  void releaseAll();
  /// Once a refresh, because controls come and go while keys are held.
  void update();

  static bool areControlsOnOffer();

private:
  static constexpr std::array allControls = {Control::left, Control::right, Control::jump, Control::shoot,
                                             Control::pause};

  int& keysOn(Control control) { return _keysHeld[static_cast<size_t>(control)]; }
  std::optional<Control> runningDirection();
  void putDown(Control control);

  Fingers& _fingers;
  std::array<int, allControls.size()> _keysHeld{};
  Control _latestDirection = Control::right;
};

}  // namespace tib
