#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "platform/base/Signal.h"

namespace tib {

/// Seconds from one refresh to the next. It is a hair above 1/60 and has few enough bits that sums and
/// differences are exact, so a 1 s timer fires on every 60th frame.
inline constexpr double refreshPeriod = 279621.0 / (1 << 24);
inline constexpr int refreshesPerSecond = 60;

/// Calls its handler in step with the emulated display, whatever the real monitor's rate.
class DisplayLink : public Object {
public:
  using Handler = std::function<void(DisplayLink*)>;

  static DisplayLink* displayLinkWithHandler(Handler handler);
  bool initWithHandler(Handler handler);

  /// Refreshes from one call to the next. Anything below 1 means every refresh.
  int frameInterval() const { return _frameInterval; }
  void setFrameInterval(int refreshes) { _frameInterval = refreshes; }
  /// When it last fired, in seconds; 0 before it has.
  double timestamp() const { return _timestamp; }

  /// The first call comes at the next refresh.
  void addToRunLoop();
  void invalidate() { _subscription = nullptr; }

  /// For the host: one refresh of the display. Each link that is due gets a turn of the run loop.
  static void refreshAll(double timestamp);

private:
  void refresh(double timestamp);

  Handler _handler;
  Subscription _subscription;
  int _frameInterval = 1;
  int _refreshesToSkip = 0;
  double _timestamp = 0;
};

}  // namespace tib
