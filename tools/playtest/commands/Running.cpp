// Commands for the life cycle and for time.

#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/host/DisplayLink.h"
#include "tools/playtest/Command.h"

namespace tib {
namespace {

// Drives the application through its states and lets time pass in frames. The state is a template
// argument, so each one gives a plain function for the table.
template <ApplicationState state>
void moveTo(Playtest& playtest, const Arguments&) {
  playtest.requireLaunched();
  Application::shared().moveTo(state);
}

void wait(Playtest& playtest, const Arguments& arguments) {
  const double seconds = arguments.real(0);
  // Refused here, before the seconds become a count of frames.
  if (seconds < 0) Playtest::fail("time does not run backwards");
  // Rounds to the nearest whole frame: at 60 refreshes a second, 0.51 seconds are 30.6 frames and
  // run as 31. A very short wait can round to none.
  playtest.runFrames(truncated<int64_t>(std::round(seconds * refreshesPerSecond)));
}

const CommandTable commands = {
    {"launch", "", [](Playtest& playtest, const Arguments&) { playtest.launch(); }},
    {"inactive", "", moveTo<ApplicationState::inactive>},
    {"background", "", moveTo<ApplicationState::background>},
    {"foreground", "", moveTo<ApplicationState::active>},
    {"wait", "SECONDS", wait},
    {"frames", "N", [](Playtest& playtest, const Arguments& words) { playtest.runFrames(words.count(0)); }},
};

}  // namespace
}  // namespace tib
