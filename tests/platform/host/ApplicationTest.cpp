/*
 * Takes the application through its states on a windowless host and compares the order of
 * callbacks. The delegate, its view and an observer write to one shared list, which takeEvents
 * hands over and empties. Every test launches first, which uses up the opening entries, so later
 * comparisons see what the test itself caused. Time and fingers come from the host, through
 * refresh and fingers.
 */
#include <gmock/gmock.h>

#include "platform/base/NotificationCenter.h"
#include "platform/host/Application.h"
#include "platform/host/DisplayLink.h"
#include "platform/host/Window.h"
#include "platform/host/WindowlessHost.h"

namespace tib {
namespace {

using testing::ElementsAre;

// Shared by the tests in this file, so launch clears it before anything is compared.
std::vector<std::string> events;

class DiaryView : public View {
  void layoutSubviews() override { events.push_back("layout"); }
  void touchesBegan(const TouchSet&, const TouchEvent&) override { events.push_back("touch"); }
  void touchesEnded(const TouchSet&, const TouchEvent&) override { events.push_back("lift"); }
};

class DiaryDelegate : public ApplicationDelegate {
  bool applicationDidFinishLaunching() override {
    Window* window = Window::windowWithFrame(Device::current().screenBounds());
    window->setRootViewController(allocate<ViewController>());
    window->rootViewController()->setView(allocate<DiaryView>());
    window->makeKeyAndVisible();
    // Noted after the window is made visible, yet "layout" follows it in the list, so layout is
    // not done within that call.
    events.push_back("launched");
    return true;
  }
  void applicationDidBecomeActive() override { events.push_back("active"); }
  void applicationWillResignActive() override { events.push_back("resign"); }
  void applicationDidEnterBackground() override { events.push_back("background"); }
  void applicationWillEnterForeground() override { events.push_back("foreground"); }
  void applicationWillTerminate() override { events.push_back("terminate"); }
  void applicationSignificantTimeChange() override { events.push_back("new day"); }
};

class ApplicationTest : public testing::Test {
protected:
  // The calendar clock outlives a test, so a date set by one would otherwise reach the next.
  void TearDown() override { setCalendarClock(std::nullopt); }

  void launch() {
    events.clear();
    ASSERT_TRUE(application.launch(allocate<DiaryDelegate>()));
    ASSERT_THAT(takeEvents(), ElementsAre("launched", "layout", "active"));
  }

  static std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

  // Made anew for each test, before the body runs, so that launch finds a host.
  WindowlessHost host{Device::all().front()};
  Application& application = Application::shared();
};

TEST_F(ApplicationTest, PassesThroughEveryStateOnTheWayAndLeavesNothingBehind) {
  // Counted before the launch, so the delegate, window, controller and view must be gone again
  // once the application has terminated.
  const long objectsBefore = Object::liveCount();
  launch();
  const Subscription observer = NotificationCenter::shared().observe(
      applicationDidEnterBackgroundNotification, [](const Notification&) { events.push_back("notice"); });

  application.moveTo(ApplicationState::background);
  // Asking for the state already reached does nothing, so the list holds one "background".
  application.moveTo(ApplicationState::background);
  application.moveTo(ApplicationState::active);
  // The way down passes through inactive, hence "resign" first, and the delegate hears of the
  // background before observers do.
  EXPECT_THAT(takeEvents(), ElementsAre("resign", "background", "notice", "foreground", "active"));

  // Terminating an active application takes it through the background first, so whatever is done
  // there is not missed.
  application.terminate();
  EXPECT_THAT(takeEvents(), ElementsAre("resign", "background", "notice", "terminate"));
  EXPECT_EQ(Object::liveCount(), objectsBefore);
}

TEST_F(ApplicationTest, LosingFocusLiftsTheFingerAndNoneLandsUntilItReturns) {
  launch();
  host.fingers().down({{{.number = 1}, {}}});
  // This view takes one finger at a time.
  host.fingers().down({{{.number = 2}, {}}});
  // The finger still down is lifted before the delegate is told to resign, so the view is not left
  // with a touch that never ends.
  application.moveTo(ApplicationState::inactive);
  host.fingers().down({{{.number = 3}, {}}});
  // Finger 1 was already lifted, and 2 and 3 never reached the view, so none of them adds an
  // entry.
  host.fingers().up({{.number = 1}, {.number = 2}, {.number = 3}});
  EXPECT_THAT(takeEvents(), ElementsAre("touch", "lift", "resign"));
}

TEST_F(ApplicationTest, TellsOfMidnightOnce) {
  setCalendarClock(Date::parse("2026-01-05T23:59:57"));
  launch();
  // Two seconds bring the clock to about 23:59:59, still short of midnight. The five after that
  // cross it and run on for some seconds, which would show a second notice.
  for (int i = 0; i < 2 * refreshesPerSecond; ++i) host.refresh();
  EXPECT_THAT(takeEvents(), testing::IsEmpty());
  for (int i = 0; i < 5 * refreshesPerSecond; ++i) host.refresh();
  EXPECT_THAT(takeEvents(), ElementsAre("new day"));
}

}  // namespace
}  // namespace tib
