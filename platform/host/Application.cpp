/*
 * Takes the delegate through launch, activity, background and termination, repeating each state
 * change as a notification. `launch` comes first: without a delegate, state moves, memory warnings
 * and termination do nothing. Delegate callbacks run inside turns of the main run loop, so what
 * they pool is released soon after.
 */
#include "platform/host/Application.h"

#include <tuple>

#include "platform/base/NotificationCenter.h"
#include "platform/host/Host.h"
#include "platform/host/Window.h"

namespace tib {
namespace {

constexpr double calendarCheckSeconds = 1;

auto today() {
  const CalendarFields fields = calendarFields(Date::now());
  return std::tuple(fields.year, fields.month, fields.day);
}

}  // namespace

Application& Application::shared() {
  static Application application;
  return application;
}

Window* Application::keyWindow() const { return _keyWindow; }

void Application::setKeyWindow(Window* window) { _keyWindow = window; }

bool Application::launch(Ref<ApplicationDelegate> delegate) {
  _delegate = std::move(delegate);
  _state = ApplicationState::inactive;
  bool launched = false;
  RunLoop::main().runTurn([&] { launched = _delegate->applicationDidFinishLaunching(); });
  // A refusal leaves no delegate, key window or calendar timer behind.
  if (!launched) {
    letGo();
    return false;
  }
  if (_keyWindow) _keyWindow->layoutIfNeeded();
  moveTo(ApplicationState::active);
  watchCalendar();
  return true;
}

// Relies on the states being ordered active, inactive, background. Each pass moves one step, so
// going from active to background resigns first. The delegate is checked again every time, since a
// handler may end the application.
void Application::moveTo(ApplicationState state) {
  while (_delegate && _state != state) state < _state ? stepTowardsActive() : stepTowardsBackground();
}

void Application::stepTowardsActive() {
  if (_state == ApplicationState::background) {
    // The "will" handlers still see the old state, while the "did" handlers see the new one.
    announce(&ApplicationDelegate::applicationWillEnterForeground,
             applicationWillEnterForegroundNotification);
    _state = ApplicationState::inactive;
  } else {
    _state = ApplicationState::active;
    announce(&ApplicationDelegate::applicationDidBecomeActive, applicationDidBecomeActiveNotification);
  }
}

void Application::stepTowardsBackground() {
  if (_state == ApplicationState::active) {
    // Fingers are lifted while the state is still active, before the delegate hears that it will
    // resign.
    if (Host* host = Host::current()) host->liftEveryFinger();
    announce(&ApplicationDelegate::applicationWillResignActive, applicationWillResignActiveNotification);
    _state = ApplicationState::inactive;
  } else {
    _state = ApplicationState::background;
    announce(&ApplicationDelegate::applicationDidEnterBackground, applicationDidEnterBackgroundNotification);
  }
}

void Application::sendMemoryWarning() {
  if (!_delegate) return;
  RunLoop::main().runTurn([&] {
    _delegate->applicationDidReceiveMemoryWarning();
    if (_keyWindow && _keyWindow->rootViewController()) {
      _keyWindow->rootViewController()->didReceiveMemoryWarning();
    }
  });
}

void Application::terminate() {
  if (!_delegate) return;
  moveTo(ApplicationState::background);
  announce(&ApplicationDelegate::applicationWillTerminate, applicationWillTerminateNotification);
  letGo();
}

void Application::letGo() {
  // The timer goes first because its task uses `_delegate` unchecked. Exchanging in 0, which no
  // timer has, makes a repeated cancel harmless.
  RunLoop::main().cancel(std::exchange(_calendarTimer, 0));
  // Letting go within a turn also releases whatever the destructors pool.
  RunLoop::main().runTurn([&] {
    _keyWindow = nullptr;
    _delegate = nullptr;
  });
  _state = ApplicationState::inactive;
}

void Application::announce(void (ApplicationDelegate::*handler)(), std::string_view notification) {
  // Handler and observers share one turn, so objects the handler pools are still alive for the
  // observers.
  RunLoop::main().runTurn([&] {
    (_delegate.get()->*handler)();
    NotificationCenter::shared().post(notification);
  });
}

void Application::watchCalendar() {
  _calendarDay = today();
  _calendarTimer = RunLoop::main().every(calendarCheckSeconds, [this] {
    const CalendarDay now = today();
    // The new day is stored before the call, so each change is reported once. Any difference
    // counts, including a clock set back.
    if (std::exchange(_calendarDay, now) != now) _delegate->applicationSignificantTimeChange();
  });
}

}  // namespace tib
