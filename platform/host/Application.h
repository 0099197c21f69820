#pragma once

#include <string_view>
#include <tuple>

#include "platform/base/Clock.h"
#include "platform/base/Ref.h"
#include "platform/base/RunLoop.h"

namespace tib {

class Window;

/// Each state is reached only through its neighbours.
enum class ApplicationState { active, inactive, background };

// Posted to the notification centre right after the delegate has heard of the same event.
inline constexpr std::string_view applicationDidBecomeActiveNotification = "applicationDidBecomeActive";
inline constexpr std::string_view applicationWillResignActiveNotification = "applicationWillResignActive";
inline constexpr std::string_view applicationDidEnterBackgroundNotification = "applicationDidEnterBackground";
inline constexpr std::string_view applicationWillEnterForegroundNotification =
    "applicationWillEnterForeground";
inline constexpr std::string_view applicationWillTerminateNotification = "applicationWillTerminate";

/// The program as the host sees it. Every call is a turn of the run loop.
class ApplicationDelegate : public Object {
public:
  /// Makes the window and shows it. Its view is laid out when this has returned.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidBecomeActive() {}
  virtual void applicationWillResignActive() {}
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}
  virtual void applicationWillTerminate() {}
  virtual void applicationDidReceiveMemoryWarning() {}
  /// The calendar shows another day.
  virtual void applicationSignificantTimeChange() {}
};

/// The life cycle of the running program. The host moves it; everybody may ask.
class Application {
public:
  static Application& shared();

  ApplicationState state() const { return _state; }
  /// Null before the launch and after the end.
  ApplicationDelegate* delegate() const { return _delegate; }
  /// Null until the delegate shows one.
  Window* keyWindow() const;
  void setKeyWindow(Window* window);

  /// Leaves the application active, with its view laid out. False when the delegate refuses.
  bool launch(Ref<ApplicationDelegate> delegate);
  /// Tells the delegate of every step on the way.
  void moveTo(ApplicationState state);
  void sendMemoryWarning();
  /// Goes through the background, then lets go of delegate and window. It may be launched again.
  void terminate();

private:
  using CalendarDay = std::tuple<int, int, int>;

  void announce(void (ApplicationDelegate::*handler)(), std::string_view notification);
  void stepTowardsActive();
  void stepTowardsBackground();
  void watchCalendar();
  void letGo();

  ApplicationState _state = ApplicationState::inactive;
  Ref<ApplicationDelegate> _delegate;
  Ref<Window> _keyWindow;
  RunLoop::TimerId _calendarTimer = 0;
  CalendarDay _calendarDay;
};

}  // namespace tib
