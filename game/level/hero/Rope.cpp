/*
 * Runs the grappling hook: choosing a rope point, swinging from it and drawing the rope.
 * `checkRope` picks the target and `toggleRope` catches or releases it. During a swing
 * `calcSchwingen` moves the hero as a pendulum and `calcSeil` lays out hook and segments.
 * `selectedRope` has to stay valid while `Schwingen` is set, since `pivotOf` uses it as an index
 * without a check.
 */
#include "game/level/hero/Rope.h"

#include <cmath>
#include <numbers>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/level/effects/Puffs.h"
#include "game/level/hero/Pose.h"
#include "game/level/state/World.h"

namespace tib {
namespace {

using std::numbers::pi;

/// A rope point's tag.
constexpr int markerShown = 0;
constexpr int markerHidden = 1;
/// The hook's opacity.
constexpr uint8_t hookFlying = 255;
constexpr uint8_t hookStuck = 254;

// Stopping the old fade also stops the spin, so the spin is started again here.
void restartMarker(CCSprite& marker, int tag) {
  marker.stopAllActions();
  marker.setTag(tag);
  marker.runAction(forever(rotateBy(3, 180)));
}

void hideMarker(const World& world, CCSprite& marker) {
  if (marker.tag() != markerShown) return;
  restartMarker(marker, markerHidden);
  // The larger the marker already is, the shorter the fade. Outside dusk, scale 1 takes 0.25
  // seconds and scale 1.5 takes none.
  const double seconds = ((world.edition.dusk() ? 0.75 : 0.5) - (marker.scaleX() - 1)) * 0.5;
  marker.runAction(spawn(fadeTo(seconds, 0), scaleTo(seconds, 1.5f)));
}

void showMarker(const World& world, CCSprite& marker) {
  if (marker.tag() != markerHidden) return;
  restartMarker(marker, markerShown);
  marker.setScale(1.5f);
  marker.setOpacity(0);
  marker.runAction(spawn(fadeIn(0.25), scaleTo(0.25, world.edition.dusk() ? 1.2f : 1)));
}

Point pivotOf(const World& world) {
  return world.objects.ropePointArray[world.hero.rope.selectedRope].position() + world.terrain.scroll();
}

/// `angle` is a quarter turn straight below the pivot, and more to the right of it.
double pulledSpeed(const Hero& hero, double speed, double angle) {
  const bool hangsRight = angle > pi / 2;
  const double outwards = hangsRight ? 1 : -1;
  speed -= outwards;
  if ((hangsRight ? hero.right : hero.left) > 0) speed += 0.5 * outwards;

  const double swing = std::abs(angle - pi / 2);
  if (speed * outwards > 0 && swing > 0.25 * pi) speed *= 0.97;
  if (speed * outwards > 0 && swing > 0.4 * pi) speed *= 0.95;
  return speed;
}

void strikeHook(World& world) {
  CCSprite& hook = *world.hero.rope.Haken;
  hook.setOpacity(hookStuck);
  playEffect("ShootHookImpact.caf");
  takePose(world, pose::firstRope);
  addEffectItem(world, puffSprite(world), hook.position());
}

}  // namespace

void checkRope(World& world) {
  Hero& hero = world.hero;
  // Returning here during a swing keeps the selected point fixed.
  if (!hero.outfit.Enterhacken || hero.rope.Schwingen || hero.bubbleForwardBoost) return;

  const ObjectList<>& points = world.objects.ropePointArray;
  int best = -1;
  int reach = truncated(150 * world.tf());
  for (size_t i = 0; i < points.count(); ++i) {
    const Point toPoint = points[i].position() - world.heroOnMap();
    const double distance = std::hypot(toPoint.x, toPoint.y);
    // Only points above him count. `reach` is cut to a whole number, so after a point at 90.6 one
    // at 90.2 is passed over, and near ties go to the earlier point.
    if (distance >= reach || toPoint.y <= 0) continue;
    best = static_cast<int>(i);
    reach = truncated(distance);
  }
  hero.rope.selectedRope = best;
  // Each marker is visited on each call, and its tag keeps a running fade from being restarted.
  for (int i = 0; CCSprite & marker : points)
    i++ == best ? showMarker(world, marker) : hideMarker(world, marker);
}

void toggleRope(World& world) {
  Hero& hero = world.hero;
  Rope& rope = hero.rope;
  if (!rope.Haken->visible()) playEffect("ShootHook.caf");
  rope.Haken->setOpacity(hookFlying);
  rope.Schwingen = !rope.Schwingen;
  rope.angleSpeed = static_cast<float>(hero.xMove * 0.12);
  rope.ropeLaenge = 0;
  // Leaves him one leap in the air after he lets go.
  hero.secondJump = jumpState::first;
  // Only a release without a held run and without a fall goes on to the run-out.
  if (rope.Schwingen || hero.right > 0 || hero.left > 0 || hero.fallspeed != 0) return;

  // In a swing `xMove` is the map's, so a negative one carries him to the right.
  (hero.xMoveSchraeg < 0 ? hero.right : hero.left) = -std::floor(std::abs(hero.xMoveSchraeg) * 0.25f);
  if (!world.edition.dusk()) return;
  hero.right /= 2;
  hero.left /= 2;
}

Point calcSchwingen(World& world) {
  Hero& hero = world.hero;
  Rope& rope = hero.rope;
  const Point toPivot = pivotOf(world) - hero.position() - Point(0, world.ts());
  double length = std::hypot(toPivot.x, toPivot.y);
  // Draws the rope by 0.7 points a call towards a length of 120 to 140, so that a catch from near
  // or far does not jerk him.
  if (length < 120 * world.tf()) length += 0.7 * world.tf();
  if (length > 140 * world.tf()) length -= 0.7 * world.tf();

  const double lastSpeed = rope.angleSpeed;
  const double angle = std::abs(std::atan2(toPivot.y, toPivot.x) + lastSpeed * delta * 0.1);
  rope.angleSpeed = static_cast<float>(pulledSpeed(hero, lastSpeed * 0.995, angle));
  // A swing that dies just past the bottom drops him.
  if (angle < 1.7 && lastSpeed > 0 && rope.angleSpeed < 0) rope.Schwingen = false;

  // The old vector to the pivot minus the new one is the hero's own movement. It is negated on
  // return because `frameShift` deals in the map's.
  const Point move = toPivot - Point(std::cos(angle), std::sin(angle)) * length;
  const auto climb = static_cast<float>(2.5 * move.y);
  hero.isFalling = move.y < 0;
  hero.isJumping = !hero.isFalling;
  hero.fallspeed = std::min(climb, 0.0f);
  // The swing's climb is stored as an ordinary rise or fall, so a release carries on from it. A
  // climb of 2 points becomes 5, and one of 4 would be 10 but is held to 7.5.
  hero.jumpspeed = std::clamp(climb, 0.0f, 7.5f);
  return -move;
}

void calcSeil(World& world) {
  const Hero& hero = world.hero;
  Rope& rope = world.hero.rope;
  if (!rope.Schwingen) return hideRope(world);

  const bool dusk = world.edition.dusk();
  const double facing = hero.Player->scaleX() > 0 ? 1 : -1;
  const Point hand = hero.position() + Point(0, world.ts()) +
                     (dusk ? Point(17 * facing, -3) : Point(7 * facing, -5)) * world.tf();
  const float fullTravel = 100 * world.tf();
  // This is progress along the way and not a length: `fullTravel` always means the pivot, however
  // far it is. The hook needs ten calls in dusk and five otherwise.
  rope.ropeLaenge = std::min(rope.ropeLaenge + (dusk ? 10 : 20) * world.tf(), fullTravel);

  const Point step = (hand - pivotOf(world)) / fullTravel;
  const auto rotation = static_cast<float>(180 - std::atan2(step.y, step.x) * 180 / pi);
  const auto layOut = [&](CCSprite& piece, double travel) {
    piece.setVisible(travel <= rope.ropeLaenge);
    piece.setPosition(hand - step * travel);
    piece.setRotation(rotation);
  };
  layOut(*rope.Haken, rope.ropeLaenge);
  // Segments sit 7 apart on the same scale, and show once the hook has passed them.
  for (int i = 0; CCSprite & segment : rope.SeilArray) layOut(segment, 7 * i++);
  // The exact comparison works because `min` returns `fullTravel` itself at the end. `strikeHook`
  // changes the opacity, so the impact happens once per throw.
  if (rope.Haken->opacity() == hookFlying && rope.ropeLaenge == fullTravel) strikeHook(world);
}

void hideRope(const World& world) {
  setVisible({world.hero.rope.Haken}, false);
  for (CCSprite& segment : world.hero.rope.SeilArray) segment.setVisible(false);
}

}  // namespace tib
