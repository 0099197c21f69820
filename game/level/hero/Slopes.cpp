/*
 * Looks up the slope tile under the hero, sets him on its surface and changes his run to suit the
 * climb. `findContact` computes the height, `differenz` decides whether he is close enough to
 * land, and the rest works on the run counters through a `Heading`. `aufSchraeg` carries the
 * contact from frame to frame, going from 0 up to 2.
 */
#include "game/level/hero/Slopes.h"

#include <cmath>
#include <optional>

#include "game/common/Sounds.h"
#include "game/level/hero/Heading.h"
#include "game/level/hero/Pose.h"
#include "game/level/state/SlopeTiles.h"
#include "game/level/state/World.h"

namespace tib {
namespace {

struct Contact {
  double gradient;
  double y;  ///< Where he would stand, in the level layer.
};

// Probes just below his feet and answers nothing if no slope is there. A tile that has a slope on
// top of it counts as well, and is tried first.
std::optional<Contact> findContact(const World& world) {
  const Hero& hero = world.hero;
  const double ts = world.ts();
  const Point onMap = world.heroOnMap();
  // The faster he runs downhill, the further the ground drops away in a frame.
  const double probeY = onMap.y - 2 * world.tf() - std::abs(double{hero.xMoveSchraeg} * delta);
  const double rowY = std::floor(probeY / ts) * ts;
  const double column = std::floor(onMap.x / ts);
  const double x = (onMap.x / ts - column) * ts;
  // Map rows count from the top. With 10 rows and a probe in row 3 from the bottom, an `x` of half
  // a tile gives floor(6.5) = 6, that same row; an `x` of 0 gives 7, the row below.
  const Gid gid = world.terrain.itemLayer.at(
      {truncated(column), truncated(std::floor(world.terrain.rows - (rowY + x) / ts))});

  const SlopeShape* above = slopeAbove(gid);
  const SlopeShape* slope = above ? above : slopeOf(gid);
  if (!slope) return std::nullopt;
  // A slope found from the tile beneath it starts one tile higher. At `x` 0 the lookup was already
  // a row lower, so nothing is added.
  const double base = world.view.offSetPlayer + rowY + (above && x != 0 ? ts : 0);
  const double y = base + slope->heightAt(x / ts) * ts + 2 * world.tf();
  // Too far above the surface he is still falling, and is not pulled down to it.
  if (!above && hero.position().y - y > 9.2 * world.tf()) return std::nullopt;
  return Contact{slope->gradient, y};
}

/// Lands him if the height `y` is within half a tile, and answers whether it was.
bool differenz(World& world, double y) {
  Hero& hero = world.hero;
  if (std::abs(std::abs(hero.position().y) - std::abs(y)) >= world.ts() / 2) return false;
  if (hero.isFalling) playEffect("Land.caf");
  // The first contact gives 1, further ones 2.
  hero.aufSchraeg = hero.aufSchraeg != 0 ? 2 : 1;
  hero.isFalling = false;
  hero.yMove = hero.fallspeed = 0;
  hero.secondJump = jumpState::grounded;
  return true;
}

// Above 15.5 he loses 1.5 a frame, then stays at 14 at most: 16 becomes 14.5, then 14. A negative
// speed, the run-out, is brought towards zero faster.
float afterGentleClimb(float speed) {
  if (speed > 15.5f) return speed - 1.5f;
  return speed < -0.4f ? speed + 0.4f : std::min(speed, 14.0f);
}

// Steep climbs wear him down to 8 or less: 10 becomes 8.25, then 7.5.
float afterSteepClimb(float speed) {
  if (speed > 8) return speed - (speed > 9.75f ? 1.75f : 0.75f);
  return speed < -0.6f ? speed + 0.6f : speed;
}

/// Duskvale's slopes feed the fever downhill, and on the steep ones nobody can stand.
void feelWeight(Hero& hero, Heading uphill, bool isSteep) {
  float& downhill = uphill.opposite;
  hero.schraegRutsch = isSteep;
  if (downhill > 0) {
    downhill += isSteep ? 0.2f : 0.1f;
    if (downhill > 15) hero.maxSpeedCounter += isSteep ? 1.5f : 0.75f;
    return;
  }
  uphill.speed = isSteep ? afterSteepClimb(uphill.speed) : afterGentleClimb(uphill.speed);
  // Standing still on a steep slope starts a run-out downhill. The 0.85 outweighs the 0.35 that
  // `runOut` gives back in a frame with grip, so the slide gathers speed.
  if (isSteep && uphill.speed >= 0 && uphill.speed <= 0.5f) {
    uphill.speed = 0;
    downhill -= 0.85f;
  }
}

}  // namespace

void schraegeTiles(World& world) {
  Hero& hero = world.hero;
  if (!world.edition.hasSlopes() || (world.edition.dusk() && hero.bubbleForwardBoost)) return;
  // Cleared before the early returns, so that a jump off a steep slope does not leave it set.
  hero.schraegRutsch = false;
  if (hero.isJumping || hero.probes.pos1.y >= world.terrain.rows) return;

  const std::optional<Contact> contact = findContact(world);
  if (!contact) return leaveSlope(hero);
  // Must come before `differenz`, which makes `aufSchraeg` nonzero.
  if (hero.aufSchraeg == 0) takeGroundPose(world);
  if (differenz(world, contact->y)) hero.Player->setPosition({hero.position().x, contact->y});

  // A positive gradient rises to the right. The speed rules below apply even when `differenz` did
  // not seat him.
  const Heading uphill = contact->gradient > 0 ? Heading::rightOf(hero) : Heading::leftOf(hero);
  const bool isSteep = std::abs(contact->gradient) == 1;
  if (world.edition.dusk()) return feelWeight(hero, uphill, isSteep);
  uphill.speed = std::min(uphill.speed, isSteep ? 12.0f : 18.0f);
}

// After two frames of contact the value is 2, so one frame without a slope leaves 1 and the next
// 0.
void leaveSlope(Hero& hero) { hero.aufSchraeg = hero.aufSchraeg == 2 ? 1 : 0; }

}  // namespace tib
