/*
 * Keeps the countdown to the next set of missions. enterPeriod works out what is left from the
 * saved start, stepPeriod then takes off one second per sixty calls, and after zero the period
 * begins again and the board is rebuilt. The clock's text is made from timeToReset, so enterPeriod
 * has to run before addPeriodClock.
 */
#include "game/daily/Period.h"

#include <fmt/core.h>

#include "game/common/Keys.h"
#include "game/daily/MissionPanel.h"
#include "game/shell/TibAppDelegate.h"
#include "platform/base/Numbers.h"

namespace tib::lobby {
namespace {

constexpr int periodSeconds = 36000;
constexpr int blinkingSeconds = 10;
constexpr int framesPerSecond = 60;
constexpr ccColor3B yellow{255, 255, 0};

/// It runs on from one visit to the next.
int framesOfSecond = 0;

std::string clockText(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void beginPeriod(Period& period) {
  period.timeToReset = periodSeconds;
  TibAppDelegate::resetTournamentVars();
}

void countDown(Period& period) {
  const int left = --period.timeToReset;
  const hub::Caption& clock = period.resetTimeLabel;
  clock.setString(clockText(left));
  if (left > blinkingSeconds) return;
  // Odd seconds are yellow and enlarged, even ones white and of normal size, so the clock ends
  // unlit at 0.
  const bool isLit = left % 2 == 1;
  clock.label->setColor(isLit ? yellow : ccWHITE);
  for (CCLabelTTF* line : {clock.label.get(), clock.shadow.get()}) line->setScale(isLit ? 1.05f : 1);
}

void renewMissions(Lobby& lobby) {
  lobby.period.resetAnimation = true;
  beginPeriod(lobby.period);
  removeMissionPanel(lobby);
  calculateDailyMissions(lobby);
}

}  // namespace

void enterPeriod(Lobby& lobby) {
  // A clock set back puts the start ahead of now. The period then runs from now, and keeps its missions.
  if (key::resetTime.value().asDate() && key::resetTime.secondsSince() < 0) key::resetTime.setToNow();
  // Without a saved start the whole period counts as elapsed, which leaves 0 and begins a new one.
  // After 3600.7 seconds, 32400 are left.
  const double elapsed = key::resetTime.value().asDate() ? key::resetTime.secondsSince() : periodSeconds;
  lobby.period.timeToReset = truncated(periodSeconds - std::trunc(elapsed));
  if (lobby.period.timeToReset <= 0) beginPeriod(lobby.period);
}

void addPeriodClock(Lobby& lobby, CCNode& panel) {
  lobby.period.resetTimeLabel = addCaption(lobby, panel, clockText(lobby.period.timeToReset),
                                           {hub::kabelFont, 6.25}, lobby.scaled(177.5, 195));
}

void stepPeriod(Lobby& lobby) {
  if (++framesOfSecond < framesPerSecond) return;
  framesOfSecond = 0;
  // The step from 1 to 0 is still a countdown, so 00:00:00 stands for a second before the renewal.
  lobby.period.timeToReset > 0 ? countDown(lobby.period) : renewMissions(lobby);
}

}  // namespace tib::lobby
