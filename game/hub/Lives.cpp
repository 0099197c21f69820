/*
 * Keeps the number of lives in step with the calendar and shows it as hearts and a clock. The
 * saved count and the saved start of the refill are the lasting state, and `hub.lives` mirrors
 * them for the screen. `refreshLives` works out the count, replaces the clock and saves the
 * result; `tickLives` counts the seconds down and refreshes again when they run out. The clock
 * exists only while lives are unlimited, free or still refilling.
 */
#include "game/hub/Lives.h"

#include <algorithm>

#include "game/common/Keys.h"
#include "game/common/Lives.h"
#include "game/common/Nodes.h"
#include "game/hub/Shops.h"
#include "game/hub/Widgets.h"

namespace tib::hub {
namespace {
/// Below the preview, whose title it would cover.
constexpr int64_t clockZ = 9;

// The texture holds two cells side by side, the empty heart at 0 and the full one at 85.
Rect heartCell(const Hub& hub, bool full) { return Rect(full ? 85 : 0, 0, 85, 85) * hub.layout.iPadFactor; }

/// Design points from the middle of the top edge.
Point fromTopCentre(const Hub& hub, double x, double drop) {
  return Point(hub.layout.ScreenWidth / 2, hub.layout.ScreenHeight + hub.phoneHeartOffset) +
         hub.scaled(x, -drop);
}

/// The narrow screens have no room to the right of the middle.
double rowShift(const Hub& hub) {
  return hub.layout.ScreenWidth == 480 || hub.layout.ScreenWidth == 1024 ? 0 : 30;
}

Point clockPosition(const Hub& hub, double x, double drop) {
  // `fromTopCentre` has already added the offset to the height; here it moves the clock sideways
  // as well.
  return fromTopCentre(hub, x, drop) + Point(hub.phoneHeartOffset, 0);
}

CCLabelTTF* clockLabel(const Hub& hub, std::string_view text, double size) {
  const Typeface face = hub.style.clockInKabel ? Typeface{kabelFont, size * 0.78} : bold(size);
  return CCLabelTTF::labelWithString(text, face.font, face.size * hub.layout.iPadFactor);
}

// `addClock` sets both fields together, so one check covers both. The timer has to stop with them,
// since `tickLives` uses the label without a check.
void removeClock(Hub& hub) {
  if (!hub.lives.timeLeftBack) return;
  std::exchange(hub.lives.timeLeftBack, nullptr)->removeFromParent();
  std::exchange(hub.lives.heartTimeLeftLabel, nullptr)->removeFromParent();
  hub.unschedule(SELECTOR(Hub, sekundenTick));
}

// The clocks are all built here, which is what lets `removeClock` take any of them away. `width`
// stretches only the background.
void addClock(Hub& hub, CCLabelTTF* label, float width) {
  hub.lives.timeLeftBack = addPicture(hub, "timeLeftBack.png", clockPosition(hub, 53, 51), 1, clockZ);
  hub.lives.timeLeftBack->setOpacity(150);
  hub.lives.timeLeftBack->setScaleX(width);
  hub.lives.heartTimeLeftLabel = place(hub, label, clockPosition(hub, 53, hub.style.clockDrop), clockZ);
  label->setScale(0.75f);
}

CCLabelTTF* addInfinitySign(Hub& hub, float width) {
  addClock(hub, CCLabelTTF::labelWithString("∞", boldFont, 23 * hub.layout.iPadFactor), width);
  return hub.lives.heartTimeLeftLabel;
}

void showUnlimitedTime(Hub& hub, int seconds) {
  CCLabelTTF* sign = addInfinitySign(hub, 0.8f);
  // The time is a child of the sign, so it goes when `removeClock` removes the sign. Each tick
  // then rebuilds the whole clock with a new text.
  place(*sign, clockLabel(hub, unlimitedTimeText(seconds), 14.5), hub.scaled(39, hub.style.unlimitedTimeY),
        12);
  sign->setPosition(clockPosition(hub, 36, hub.style.unlimitedSignDrop));
  hub.schedule(SELECTOR(Hub, sekundenTick), 1);
}

void showCountdown(Hub& hub) {
  Lives& lives = hub.lives;
  // Reads the seconds that `refill` has just stored, so it may only follow a `refill` that
  // answered true.
  addClock(hub, clockLabel(hub, minutesAndSeconds(lives.Zeitdifferenz), 20), 0.6f);
  hub.schedule(SELECTOR(Hub, sekundenTick), 1);
  if (!hub.edition.dusk()) return;
  lives.timeLeftBack->setZOrder(1);
  lives.timeLeftBack->setScaleX(0.45f);
  lives.timeLeftBack->setScaleY(0.75f);
  lives.timeLeftBack->setPosition(clockPosition(hub, 83, 48));
  lives.heartTimeLeftLabel->setPosition(lives.timeLeftBack->position());
  lives.heartTimeLeftLabel->setScale(0.5625f);
}

// Moves the start on by one interval instead of setting it to now, so time already waited for the
// next life still counts. With no saved start the interval counts from now. The minutes may pass
// 59 here; `dateFromFields` is relied on to carry them.
void grantLife(Lives& lives, int minutes) {
  key::lives.setAsText(++lives.iHerzLifes);
  CalendarFields start = calendarFields(key::livesRefillStart.value().asDate().value_or(Date::now()));
  start.minute += minutes;
  key::livesRefillStart.set(dateFromFields(start));
}

/// Grants a life for every interval that has passed. Answers whether more are still to come.
bool refill(Hub& hub) {
  Lives& lives = hub.lives;
  const int minutes = refillMinutes(hub.edition);
  // Each grant moves the start, so the elapsed time is read afresh in every round. With an
  // interval of 30 minutes and 4000 seconds elapsed, two lives are granted (2200, then 400 seconds
  // left over) and the clock shows 1400, provided two hearts or more were missing.
  while (lives.iHerzLifes < availableHearts) {
    const int elapsed = refillSecondsElapsed();
    if (elapsed <= 60 * minutes) {
      // After exactly one interval the rest would be 0; the minimum of 1 leaves the clock a second
      // to count.
      lives.Zeitdifferenz = std::max(60 * minutes - elapsed, 1);
      return true;
    }
    grantLife(lives, minutes);
  }
  // Lives above the row's size survive a refresh only in styles that don't cut them.
  if (hub.style.cutsSurplusLives) lives.iHerzLifes = availableHearts;
  return false;
}

}  // namespace

void addHeartRow(Hub& hub) {
  Lives& lives = hub.lives;
  // Until the tutorial is finished, every new row starts with full lives, whatever was saved.
  if (!key::tutorialFinish.asBool()) key::lives.setAsText(availableHearts);
  lives.iHerzLifes = key::lives.asInt();
  lives.heartSheet = place(hub, CCSpriteBatchNode::batchNodeWithFile("heartFullEmpty.png"), {}, 22);
  for (int i = 0; i < availableHearts; ++i) {
    auto* heart =
        CCSprite::spriteWithTexture(lives.heartSheet->texture(), heartCell(hub, i < lives.iHerzLifes));
    heart->setScale(0.71f);
    // The hearts stand closer together than they are wide, so the falling z lets each one overlap
    // its right neighbour.
    lives.HerzLife[i] =
        place(*lives.heartSheet, heart, fromTopCentre(hub, rowShift(hub) - 71 + 15 * i, 28), 22 - i);
  }
  hub.scheduleOnce(SELECTOR(Hub, calculateHearts), 0.5);
}

void addLivesButton(Hub& hub) {
  hub.lives.button_heart = addButton(hub, "button_heart.png", {[&hub] { pushHeart(hub); }, "pushHeart"},
                                     fromTopCentre(hub, rowShift(hub), 31), 11);
  hub.lives.HeartMenu = menuHolding(*hub.lives.button_heart);
}

void setLivesVisible(Hub& hub, bool visible) {
  setVisible({hub.lives.HeartMenu, hub.lives.heartSheet}, visible);
}

void refreshLives(Hub& hub) {
  Lives& lives = hub.lives;
  const bool areFree = livesAreFree(hub.edition, hub.iLevel);
  // Reads `unlimited` before it is updated two lines below. The refresh that finds the unlimited
  // time over therefore still fills the lives once.
  lives.iHerzLifes = areFree || lives.unlimited ? availableHearts : std::max(key::lives.asInt(), 0);
  const int unlimitedLeft = lives.unlimited ? unlimitedSecondsLeft() : 0;
  lives.unlimited = unlimitedLeft > 0;

  // Must come before any branch adds a clock, or the old nodes would stay on the screen with
  // nothing pointing to them.
  removeClock(hub);
  if (lives.unlimited) {
    showUnlimitedTime(hub, unlimitedLeft);
  } else if (areFree) {
    addInfinitySign(hub, 0.4f)->runAction(pulse(1.04f, 0.96f));
  } else if (refill(hub)) {
    showCountdown(hub);
  }

  key::lives.setAsText(lives.iHerzLifes);
  // Surplus lives have no heart, hence the limit. The loop only fills hearts; it never empties
  // one.
  for (int i = 0; i < std::min(lives.iHerzLifes, availableHearts); ++i) {
    if (lives.HerzLife[i]) lives.HerzLife[i]->setTextureRect(heartCell(hub, true));
  }
}

void tickLives(Hub& hub) {
  Lives& lives = hub.lives;
  if (lives.unlimited) return refreshLives(hub);
  // Needs the label of a running countdown. When it reaches 0 the life is granted below, because
  // `refill` waits until more than the full interval has passed.
  lives.heartTimeLeftLabel->setString(minutesAndSeconds(--lives.Zeitdifferenz));
  if (lives.Zeitdifferenz > 0) return;
  // An open popup may have added lives since the clock was started.
  lives.iHerzLifes = key::lives.asInt();
  // In duskvale this lands in the future, which the refresh takes for now.
  if (lives.iHerzLifes < availableHearts) grantLife(lives, longestRefillMinutes);
  refreshLives(hub);
}

}  // namespace tib::hub
