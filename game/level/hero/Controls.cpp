/*
 * Turns touches into the hero's moves by zone: a strip along the top pauses, the left half runs, a
 * corner on the right throws pine cones and the rest jumps. The touch functions go through
 * `handle`, which picks the zone's push function, and that changes the hero and the button
 * overlays together. Fingers are noted on the way, so that `takeUpHeldFingers` can start a run for
 * one that came down while the controls were closed. The other functions let go of controls or
 * find the point at which a key acts.
 */
#include "game/level/hero/Controls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCScene.h"
#include "engine/core/touch/CCTouchDispatcher.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/hero/Heading.h"
#include "game/level/hero/Jump.h"
#include "game/level/hero/Shoot.h"
#include "game/level/rules/AutoPause.h"
#include "game/level/state/Level.h"

namespace tib {
namespace {

/// The zones' edges, in logical points.
struct Zones {
  // On a phone 480 wide, with tile factor 1 and no offset, the arrows reach to x = 240 and split
  // at 105. The shoot corner lies right of 400 and above 100, as y grows upwards.
  explicit Zones(const Layout& layout)
      : pauseAbove(layout.ScreenHeight - 60 * layout.tileFactor),
        middle(layout.ScreenWidth / 2),
        arrowSplit(layout.isTablet ? 82.5 * layout.tileFactor
                                   : 105 * layout.tileFactor + 1.5 * layout.iPhoneXOffset),
        shootCorner(layout.ScreenWidth - 80 * layout.tileFactor - 1.5 * layout.iPhoneXOffset,
                    100 * layout.tileFactor) {}

  bool isOnArrows(Point touch) const { return touch.x <= middle; }
  bool isInShootCorner(Point touch) const { return touch.x > shootCorner.x && touch.y > shootCorner.y; }

  double pauseAbove;
  double middle;
  double arrowSplit;
  Point shootCorner;
};

bool takesInput(const Level& level) {
  const gameGUI& gui = level.gui();
  return !gui.Pause() && !gui.MultiPause() && !gui.bGameOver();
}

void showArrow(const Level& level, Heading heading, bool pressed) {
  heading.isRight() ? level.gui().rightButton(pressed) : level.gui().leftButton(pressed);
}

void showOnlyArrow(const Level& level, Heading heading) {
  showArrow(level, heading.reversed(), false);
  showArrow(level, heading, true);
}

// Answers a reference, so that callers can set the flag as well as read it.
bool& isHeld(Hero& hero, Heading heading) { return heading.isRight() ? hero.rightState : hero.leftState; }

void forgetArrows(Level& level) {
  level.gui().rightButton(false);
  level.gui().leftButton(false);
  level.hero.rightState = level.hero.leftState = false;
}

void startRun(World& world, Heading heading) {
  Hero& hero = world.hero;
  const bool dusk = world.edition.dusk();
  const float braking = hero.isAirborne() ? 10 : 5;
  float& opposite = heading.opposite;
  if (!dusk) {
    // The old run turns into a short skid. On the ground 12 becomes -2, and in the air -1.
    // Whatever is smaller than the divisor becomes 0.
    opposite = 0 - std::trunc(std::abs(opposite) / braking);
  } else {
    // A skid that is still going on is first turned into half a run, and then braked by the next
    // line. On the ground -4 becomes 2 and then -0.64, while a run of 10 becomes -3.2.
    if (heading.speed <= 0 && opposite < 0) opposite *= -0.5f;
    if (opposite > 0) opposite = -opposite / braking * 1.6f;
  }
  // A run that is under way keeps its speed, as `touchMove` comes through here again for each
  // movement of the finger.
  if (heading.speed <= 0) heading.speed = 1;

  // The rest is for a real turn, when he still faces the other way. The camera's mark is set only
  // while it is 0, so a second turn does not move it.
  if (hero.Player->scaleX() != -heading.sign) return;
  if (!dusk) playEffect("tibFlip1.caf", 1.5f, 0.5f, 0.15f);
  hero.Player->setScaleX(heading.sign);
  float& turnedAt = world.view.cameraLeftRightEnabled;
  if (turnedAt == 0) turnedAt = static_cast<float>(hero.position().x);
}

void endRun(const World& world, Heading heading) {
  if (!world.edition.dusk() || heading.opposite >= 0) return heading.letGo();
  // He was still skidding the other way, and slides on.
  heading.speed = 0;
  // A skid of -3.2 goes on as -12.8.
  heading.opposite *= 4;
}

// Press and release of an arrow. Pressing one lets go of the other, so both are not held at once.
// During `walljumpDelay` and a cannon flight the flags and overlays still follow the finger, but
// the run is left alone.
void pushArrow(Level& level, Heading heading, bool pressed) {
  Hero& hero = level.hero;
  if (!takesInput(level)) return;
  isHeld(hero, heading) = pressed;
  if (pressed) isHeld(hero, heading.reversed()) = false;
  if (hero.walljumpDelay != 0) return showOnlyArrow(level, heading);
  if (!heading.isRight() && level.run.dailyChallengeAvailable) level.missions.tournamentHelpNoLeft = false;

  pressed ? showOnlyArrow(level, heading) : showArrow(level, heading, false);
  if (hero.kanoneActivated == 0) pressed ? startRun(level, heading) : endRun(level, heading);
}

void pushJump(Level& level, bool pressed) {
  if (!takesInput(level)) return;
  level.gui().jumpButton(pressed);
  if (!pressed) return releaseJump(level);
  // `startJump` decides which jump it is, and only a double jump counts against the tournament
  // hint.
  if (startJump(level) == JumpKind::doubleJump && level.run.dailyChallengeAvailable)
    level.missions.tournamentHelpNoDoubleJump = false;
}

void pushShoot(Level& level, bool pressed) {
  gameGUI& gui = level.gui();
  if (!takesInput(level)) return;
  // Set before the cone is spent. After the last one the count is 0, and this flag alone tells
  // `touchUp` that the lifted finger was the thrower's.
  level.hero.TouchShoot = pressed;
  if (!pressed) return gui.shootButton(false);
  if (gui.iZapfen() < 1 || level.hero.ridesWall()) return;
  gui.shootButton(true);
  if (level.run.dailyChallengeAvailable) level.missions.tournamentHelpNoShoot = false;
  gui.subZapfen();
  throwPineCone(level);
}

void pushBreak(const Level& level) {
  if (takesInput(level)) level.gui().pushBreak();
}

// Also sets `maxSpeed` back to full, for a lifted finger as well as for a pressed one. The heading
// is tied to this hero, so changes made through it reach his speeds.
Heading arrowAt(Level& level, const Zones& zones, Point touch) {
  level.hero.maxSpeed = fullSpeed;
  return touch.x < zones.arrowSplit ? Heading::leftOf(level.hero) : Heading::rightOf(level.hero);
}

void touchDown(Level& level, const Zones& zones, Point touch) {
  level.view.dontScale = LevelView::zoomHoldFrames;
  // The order of the tests matters: the strip runs across the whole width, so above the arrows and
  // the shoot corner it still pauses.
  if (touch.y > zones.pauseAbove) return pushBreak(level);
  if (zones.isOnArrows(touch)) return pushArrow(level, arrowAt(level, zones, touch), true);
  if (zones.isInShootCorner(touch)) {
    if (level.gui().iZapfen() != 0) return pushShoot(level, true);
    // This finger jumps, whatever became of the one that threw the last pine cone.
    level.hero.TouchShoot = false;
  }
  pushJump(level, true);
}

void touchMove(Level& level, const Zones& zones, Point touch) {
  // A finger that slides across the split turns him round, as pressing one arrow releases the
  // other.
  if (zones.isOnArrows(touch)) pushArrow(level, arrowAt(level, zones, touch), true);
}

void touchUp(Level& level, const Zones& zones, Point touch) {
  if (zones.isOnArrows(touch)) {
    const Heading heading = arrowAt(level, zones, touch);
    // If he is not running towards this arrow, both overlays and flags are cleared and his speeds
    // stay as they are.
    return heading.speed > 0 ? pushArrow(level, heading, false) : forgetArrows(level);
  }
  // The finger that threw the last pine cone must not end the jump that another one holds.
  const bool shoots = level.hero.TouchShoot || level.gui().iZapfen() != 0;
  if (shoots && zones.isInShootCorner(touch)) return pushShoot(level, false);
  if (level.hero.TouchJump) pushJump(level, false);
}

bool controlsAreOpen(const Level& level) { return takesInput(level) && level.hints.tutorialPause == 0; }

/// The end of a rewind stops his run, so a finger held through it is taken up as it ends.
bool controlsAreOpenToHeldFingers(const Level& level) {
  return controlsAreOpen(level) && !level.rewind.timeBackEnabled;
}

/// Those that the level heard come down, and those that came down where it could not hear them: during the
/// fade into the level, or on a panel that has gone since.
TouchSet heldFingers(const Level& level) {
  TouchSet held = level.fingers.down;
  for (const Ref<Touch>& touch : CCDirector::sharedDirector()->touchDispatcher()->unclaimedTouches()) {
    // A touch may be in both lists, and is taken once.
    if (std::ranges::find(held, touch) == held.end()) held.push_back(touch);
  }
  return held;
}

void noteFingers(Level& level, const TouchSet& touches, bool down) {
  TouchSet& held = level.fingers.down;
  for (const Ref<Touch>& touch : touches) {
    // Erasing first keeps one entry for each finger, even if its start is reported twice.
    std::erase(held, touch);
    if (down) held.push_back(touch);
  }
}

void handle(Level& level, const TouchSet& touches, void (*act)(Level&, const Zones&, Point)) {
  // Any touch ends an automatic pause, even while a hint blocks the controls and the touch does
  // nothing else.
  endAutoPause(level);
  if (level.hints.tutorialPause != 0) return;
  const Zones zones(level.layout);
  for (const Ref<Touch>& touch : touches)
    act(level, zones, CCDirector::sharedDirector()->convertTouchToGL(touch));
}

/// Answers the direction that was held.
std::optional<Heading> letGoOfRun(Hero& hero) {
  for (const Heading heading : {Heading::rightOf(hero), Heading::leftOf(hero)}) {
    // Right is tried before left, and the search ends at the first direction with a speed above 0.
    if (heading.speed <= 0) continue;
    heading.letGo();
    return heading;
  }
  return std::nullopt;
}

/// A place in the control's zone where the interface puts no menu.
Point keySpotOf(Control control, const Layout& layout) {
  // Must stay in step with the zones, as a key works by a touch at this point. With a split at 105
  // the arrows give x = 65 and 145. The jump's y of 40 lies below the shoot corner's edge at 100,
  // and the shoot's 130 above it.
  const Zones zones(layout);
  const double unit = layout.tileFactor;
  switch (control) {
    case Control::left: return {zones.arrowSplit - 40 * unit, 40 * unit};
    case Control::right: return {zones.arrowSplit + 40 * unit, 40 * unit};
    case Control::jump: return {zones.shootCorner.x + 40 * unit, 40 * unit};
    case Control::shoot: return zones.shootCorner + Point(40, 30) * unit;
    case Control::pause: break;
  }
  return {zones.shootCorner.x + 55 * unit, zones.pauseAbove + 40 * unit};
}

}  // namespace

void touchesBegan(Level& level, const TouchSet& touches) {
  // Noted before `handle`, which may drop the touch: a finger put down during a hint is thus still
  // known when the hint ends.
  noteFingers(level, touches, true);
  handle(level, touches, touchDown);
}

void touchesMoved(Level& level, const TouchSet& touches) { handle(level, touches, touchMove); }

void touchesEnded(Level& level, const TouchSet& touches) {
  noteFingers(level, touches, false);
  handle(level, touches, touchUp);
}

void takeUpHeldFingers(Level& level) {
  const bool open = controlsAreOpenToHeldFingers(level);
  // Both exchanges run on every call, before the early return, so the stored values are always
  // those of the last frame. A run is taken up when the controls go from closed to open, or when
  // the bubble has just landed.
  const bool wasOpen = std::exchange(level.fingers.controlsWereOpen, open);
  // The bubble's landing stops his run as well.
  const bool landed = std::exchange(level.fingers.wasInBubble, level.hero.bubbleForwardBoost) &&
                      !level.hero.bubbleForwardBoost;
  if ((wasOpen && !landed) || !open) return;
  // As with keys, only running is taken up: a jump, a pine cone or a pause needs a fresh touch, or a finger
  // that was put down on the last panel's button would jump the moment the level goes on.
  const Zones zones(level.layout);
  const TouchSet held = heldFingers(level);
  // With fingers on both arrows the last in the list wins, since each press releases the other
  // direction.
  for (const Ref<Touch>& finger : held) {
    const Point touch = CCDirector::sharedDirector()->convertTouchToGL(finger);
    if (zones.isOnArrows(touch) && touch.y <= zones.pauseAbove)
      pushArrow(level, arrowAt(level, zones, touch), true);
  }
}

std::optional<Point> locateControl(const Level& level, Control control) {
  const CCDirector& director = *CCDirector::sharedDirector();
  // While another scene runs, such as a transition, the level's parent is not the running scene
  // and no key acts.
  const bool isPlayed = director.runningScene() == level.layer.parent() && level.layer.isTouchEnabled() &&
                        controlsAreOpen(level) && !level.rewind.timeBackEnabled;
  if (!isPlayed) return std::nullopt;
  // Without pine cones the corner would jump.
  if (control == Control::shoot && level.gui().iZapfen() == 0) return std::nullopt;
  // Turns the spot back into view coordinates, the reverse of what `handle` does with a touch.
  return director.convertToUI(keySpotOf(control, level.layout));
}

void stopMovement(Level& level) {
  Hero& hero = level.hero;
  if (hero.isAirborne() && level.hints.tutorialPause == 0) return;
  // If he was not running, the arrows and their flags stay as they are. The list of fingers is
  // untouched too, so one that is still down can be taken up later.
  if (const std::optional<Heading> heading = letGoOfRun(hero)) {
    showArrow(level, *heading, false);
    isHeld(hero, *heading) = false;
  }
  hero.startFalling();
  level.gui().jumpButton(false);
  level.gui().shootButton(false);
}

void releaseControls(Level& level) {
  // A speed level starts the hero running; the start banner must not stop him before the swarm comes.
  const bool keepsSpeedRun = level.run.SpeedLevel && level.gui().Intro();
  if (!keepsSpeedRun) letGoOfRun(level.hero);
  // With `TouchJump` cleared, a finger lifted later has no jump to end.
  level.hero.pressJump = level.hero.TouchJump = level.hero.TouchShoot = false;
  level.gui().jumpButton(false);
  level.gui().shootButton(false);
  forgetArrows(level);
}

void stopTutPause(Level& level) { level.hints.tutorialPause = 0; }

void resumeRunAfterCannon(Level& level) {
  Hero& hero = level.hero;
  // Does nothing until he is down, so it has to be called again until then.
  if (hero.isAirborne() || hero.kanoneActivated == 0) return;
  // The overlays kept following the fingers during the flight, so they tell which way to go on.
  // Right wins if both are lit.
  if (level.gui().Button_Right_Overlay()->visible()) {
    hero.right = fullSpeed;
  } else if (level.gui().Button_Left_Overlay()->visible()) {
    hero.left = fullSpeed;
  }
  // Cleared last: this makes it act once for each flight and lets `pushArrow` start runs again.
  hero.kanoneActivated = 0;
}

}  // namespace tib
