#pragma once

#include <functional>

#include "platform/base/RunLoop.h"
#include "platform/services/Service.h"

namespace tib {

/// The search for game controllers. It reports nothing but its end.
class ControllerDiscovery : public Service<ControllerDiscovery> {
public:
  static constexpr double searchSeconds = 30;

  ~ControllerDiscovery() override;

  /// `completion` runs once, on a later turn: when a controller is found, time runs out or it is stopped.
  void start(std::function<void()> completion);
  /// Harmless when no search runs.
  void stop();
  bool isSearching() const { return _timer != 0; }

private:
  void stopLooking();

  std::function<void()> _completion;
  RunLoop::TimerId _timer = 0;
  bool _watchesDevices = false;
};

}  // namespace tib
