#include "game/gui/Widgets.h"
#include "game/gui/display/Display.h"
#include "game/gui/panels/Panels.h"

namespace tib {
namespace {

constexpr int ticksPerSecond = 12;
constexpr int iconFrames = 8;
constexpr int hurrySeconds = 20;
constexpr ccColor3B hurryColor{255, 110, 90};

bool clockRuns(const Gui& gui) {
  const Gui::Course& course = gui.course;
  if (course.Pause || course.Intro || course.hasEnded() || gui.hint.tutorialPause != 0) return false;
  const LevelControl& level = gui.level();
  return !level.timeBackEnabled() && level.getTapToContinueCount() <= LevelControl::autoPauseFrames;
}

void animateIcons(Gui& gui) {
  Gui::Display& display = gui.display;
  display.iconFrame = (display.iconFrame + 1) % iconFrames;
  showFrame(*display.CoinAnimation, fmt::format("CoinGui_{}.png", display.iconFrame + 1));
  showFrame(*display.TimeAnimation,
            fmt::format("Clock_{}.png", iconFrames - gui.counters.iTime % iconFrames));
}

/// The step of one second.
void Time(Gui& gui) {
  if (gui.counters.iTime > 0) {
    --gui.counters.iTime;
    return;
  }
  gui.course.timeOver = true;
  gameOver(gui);
  startEffectOut(gui);
}

}  // namespace

void tickClock(Gui& gui) {
  // Reading a hint is not idling.
  if (gui.hint.tutorialPause != 0) gui.level().setTapToContinueCount(0);
  if (!clockRuns(gui)) return;

  Gui::Counters& counters = gui.counters;
  animateIcons(gui);
  if (counters.timeToAdd > 0) {
    --counters.timeToAdd;
    ++counters.iTime;
  }
  if (++counters.clockTicks % ticksPerSecond == 0) Time(gui);
  // The clock of a lost run is already wound up for a continue, and must not show that as it leaves.
  if (gui.course.hasEnded()) return;
  showTime(gui);
  gui.display.TimeLabel->setColor(counters.iTime <= hurrySeconds ? hurryColor : ccWHITE);
}

}  // namespace tib
