/*
 * Tests the hero's box against the mouths of the portals, and moves him to the partner of the one
 * he enters. The height of the move goes to his sprite, while the sideways part may go to the
 * world instead, which then slides past him. The way is therefore worked out before anything
 * moves. `isInPortal` lasts from frame to frame, so the exit he lands in does not send him back.
 */
#include <cmath>

#include "engine/core/nodes/CCLayer.h"
#include "game/common/Performance.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/hero/Pose.h"
#include "game/level/state/Level.h"
#include "game/level/view/Camera.h"
#include "game/level/view/WorldShift.h"
#include "game/level/world/Steps.h"
#include "platform/base/Numbers.h"

// Two portals with the same `help` are a pair, and a portal's rotation says which way it opens.

namespace tib {
namespace {

constexpr int opensRight = 0;
constexpr int opensLeft = 180;
constexpr int inFloor = -90;
constexpr int inCeiling = 90;

int facingOf(const CCSprite& portal) { return truncated(portal.rotation()); }
bool isOnSide(int facing) { return facing == opensRight || facing == opensLeft; }

// The mouth in tiles from the portal's position, then scaled. Outside edition 2 a portal that
// opens left is touched from 0.75 to 0.25 tiles left of its position. The rectangle set first
// serves the ceiling, and also a rotation that is none of the four.
Rect mouthOf(const World& world, const CCSprite& portal) {
  const bool second = world.edition.is(2);
  Rect tiles(1.0 / 3, -0.5, 2.0 / 3, 1);
  switch (facingOf(portal)) {
    case opensLeft: tiles = {second ? 0.25 : -0.75, -1, 0.5, 1}; break;
    case opensRight: tiles = {second ? -0.7 : 0.3, -1, 0.5, 1}; break;
    case inFloor: tiles.origin.x = -1.0 / 3; break;
  }
  return {portal.position() + tiles.origin * world.ts(), tiles.size * world.ts()};
}

const CCSprite* findTouched(const World& world) {
  const Rect hero(world.hero.position() + Point(-world.ts() / 2, 4 * world.tf()), Size(1, 1) * world.ts());
  for (const CCSprite& portal : world.objects.portalArray) {
    if (hero.intersects(mouthOf(world, portal))) return &portal;
  }
  return nullptr;
}

// The entry is told from its partner by position alone. Without a partner the sound has still
// played, but the hero stays where he is.
const CCSprite* findPartner(const World& world, const CCSprite& entry) {
  for (const CCSprite& portal : world.objects.portalArray) {
    if (portal.help == entry.help && portal.position() != entry.position()) return &portal;
  }
  return nullptr;
}

/// In tiles: how far out of the exit he is put.
Point clearanceOf(const World& world, int facing) {
  const double sideways = world.edition.is(2) ? 2.0 / 3 : 2.5;
  switch (facing) {
    case opensRight: return {sideways, 0};
    case opensLeft: return {-sideways, 0};
    case inCeiling: return {0, -4.0 / 3};
    case inFloor: return {0, 5.0 / 6};
    default: return {};
  }
}

// Three pairs of facings change his speed, and the others leave it as it is. From floor to floor a
// `fallspeed` of -10 becomes a rise at 7, and one of 0 a rise at 3.
void redirect(World& world, int entry, int exit) {
  Hero& hero = world.hero;
  if (entry == inFloor && exit == inFloor) {
    hero.startRising(hero.fallspeed == 0 ? 3 : -0.7f * hero.fallspeed);
    hero.fallspeed = 0;
    takeRisingPose(world);
  } else if (entry == inCeiling && exit == inCeiling) {
    hero.startFalling();
    // Takes the rise and clears it in one step: a `jumpspeed` of 8 here becomes a `fallspeed` of
    // -8.
    hero.fallspeed = -std::exchange(hero.jumpspeed, 0.0f);
    takeRisingPose(world);
  } else if (isOnSide(entry) && exit == inFloor) {
    const float speed = std::abs(entry == opensLeft ? hero.right : hero.left) / 2;
    hero.startRising(speed > 13 ? 9.5f : speed);
    hero.fallspeed = 0;
  }
  hero.jumptime = 0;
  hero.secondJump = jumpState::grounded;
}

void carrySideways(Level& level, double distance) {
  if (!shiftsWorld(level, distance)) return shiftBy(*level.hero.Player, {distance, 0});
  // The world moves against the hero's way: an exit 300 points to the right shifts it by -300, and
  // his sprite keeps its x.
  shiftWorld(level, {-distance, 0});
  if (level.run.levelType != look::sky) shiftFarBackground(level, -distance);
  if (level.edition.dusk()) {
    settleCamera(level, 61);
  } else if (level.layout.Performance != performance::weak) {
    level.backdrop.shiftNear({-distance * (level.edition.is(1) ? 0.04 : 0.19), 0});
  }
}

void teleport(Level& level, const CCSprite& entry, const CCSprite& exit) {
  Hero& hero = level.hero;
  level.layer.reorderChild(hero.Player, 3);
  if (!level.edition.dusk() || level.run.levelType != look::water) hero.isSwimming = 0;

  const Point way = exit.position() - entry.position() + clearanceOf(level, facingOf(exit)) * level.ts();
  double y = hero.position().y + way.y + (facingOf(entry) == inCeiling ? level.ts() : 0);
  // At a side exit he arrives no lower than one tile below the portal's position.
  if (isOnSide(facingOf(exit))) y = std::max(y, exit.position().y - level.ts());
  hero.Player->setPosition({hero.position().x, y});
  redirect(level, facingOf(entry), facingOf(exit));
  carrySideways(level, level.edition.is(2) ? std::round(way.x) : way.x);
}

}  // namespace

void passPortals(Level& level) {
  const CCSprite* entry = findTouched(level);
  // The flag is updated before the early return, so it is cleared on the first frame in which he
  // touches no portal.
  const bool wasInPortal = std::exchange(level.hero.isInPortal, entry != nullptr);
  if (!entry || wasInPortal || level.gui().bGameOver()) return;
  playEffect("Portal.caf");
  if (const CCSprite* exit = findPartner(level, *entry)) teleport(level, *entry, *exit);
}

}  // namespace tib
