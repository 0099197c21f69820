/*
 * Schedules the local notifications that call a player back, each with a delay in seconds from
 * now. `scheduleReminders` clears the pending ones first, so that repeated calls do not pile up.
 * `remind` filters by delay and by the scene the player left, then hands over to `notify`, which
 * respects the player's notification setting. The start gift skips `remind`, and its saved state
 * is armed even when notifications are off.
 */
#include "game/shell/Reminders.h"

#include "game/common/Edition.h"
#include "game/common/Keys.h"
#include "game/common/Lives.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/services/LocalNotifications.h"
#include "platform/storage/LocalizedStrings.h"

namespace tib {
namespace {

// The longest refill, in every edition.
constexpr int64_t secondsPerLife = int64_t{longestRefillMinutes} * 60;
constexpr int64_t secondsPerSpin = 86400;
constexpr int shortestDelay = 30;

void notify(std::string_view textKey, int64_t delay, ValueMap userInfo = {}) {
  if (!key::notificationEnabled.asBool()) return;
  LocalNotifications::shared().schedule({.alertBody = localizedString(textKey),
                                         .fireDate = Date::now() + static_cast<double>(delay),
                                         .userInfo = std::move(userInfo)});
}

/// Only for a player who left from a level or the map.
void remind(std::string_view textKey, int64_t delay) {
  // A delay of 30 seconds or less is dropped, and so is a negative one, whose moment has already
  // passed.
  if (delay > shortestDelay && (key::inGame.asBool() || key::mapScene.asBool())) notify(textKey, delay);
}

void remindOfLives() {
  // Widened before subtracting, so that odd saved values cannot overflow an int.
  const int64_t missing = int64_t{key::availableHearts.asInt()} - key::lives.asInt();
  if (missing <= 0) return;
  // The time until the last missing life is back: with 2 lives missing and 100 seconds since the
  // refill began, two full refills less 100 seconds.
  const int64_t delay = missing * secondsPerLife - truncated(key::livesRefillStart.secondsSince());
  logProgress("Zeitdifferenz {}", delay);
  remind("localNotiHeart", delay);
}

void remindOfWheel() {
  if (key::wheelAvailable.asBool()) return;
  // With 80000 seconds on the wheel's timer, 6400 remain. From 86370 seconds on, `remind` drops
  // the message.
  const int64_t delay = secondsPerSpin - truncated(key::wheelDayTimer.secondsSince());
  logProgress("wheelTimeDifferenz {}", delay);
  remind("localNotiWheel", delay);
}

void armStartGift() {
  logProgress("giftTimeDifferenz {}", startGiftSeconds);
  if (key::adsEnabled.asInt() != 1 || key::highestLevel.asInt() < firstLevelWithVideos) return;
  key::savedDateReward.setToNow();
  key::startWithReward.set(1);
  notify("localNotiGift", startGiftSeconds, {{"RewardedKey", "watchRewardedVideo"}});
}

}  // namespace

void cancelReminders() {
  LocalNotifications::shared().badgeNumber = 0;
  LocalNotifications::shared().cancelAll();
}

void scheduleReminders() {
  cancelReminders();
  // Calls to come back, a little before two days, a week and twenty days have passed.
  remind("localNotiTimeA", 172100);
  remind("localNotiTimeB", 604100);
  remind("localNotiTimeA", 1727300);
  // The calls to come back are already scheduled here, so the plain variant keeps those and gets
  // nothing else.
  if (key::variant.asInt() == plainVariant) return;
  remindOfLives();
  remindOfWheel();
  armStartGift();
}

}  // namespace tib
