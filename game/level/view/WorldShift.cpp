/*
 * Moves the layers of the scene by different shares of one offset, which gives depth. The
 * functions build on each other: the map with its objects, then the shots, then clouds and
 * backgrounds. Offsets are the map's own, so the camera passes its step negated, and callers move
 * the hero themselves.
 */
#include "game/level/view/WorldShift.h"

#include <cmath>

#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Performance.h"
#include "game/level/state/World.h"

namespace tib {

void shiftWorld(World& world, Point offset) {
  shiftBy(*world.terrain.Level_1, offset);
  world.objects.shiftWithMap(offset);
  shiftBy(*world.objects.Rainbow, offset);
  shiftBy(*world.objects.EndRainbow, offset);
}

void scrollWorld(World& world, Point offset) {
  shiftWorld(world, offset);
  for (CCSprite& shot : world.objects.shootArray) shiftBy(shot, offset);
}

void shiftFarBackground(World& world, double offset, double share) {
  // A wider screen gets a smaller share: at 960 points an offset of 10 moves it 10 * 0.016 * 0.5 =
  // 0.08.
  shiftBy(*world.backdrop.BG_1, {offset * share * 480 / world.layout.ScreenWidth, 0});
}

void scrollClouds(World& world, double offset) {
  // What these looks keep in the list hangs on the near background.
  if (!world.edition.dusk() && isOneOf(world.run.levelType, look::castle, look::water, look::swamp)) return;
  for (CCSprite& cloud : world.backdrop.cloudArray) {
    // Larger clouds move faster and so seem nearer: at factor 1, scale 1 gives a share of 0.12 and
    // scale 0.2 gives none.
    const double share = world.edition.is(2) ? 0.2 : 0.15 * (cloud.scaleX() - 0.2) * world.tf();
    shiftBy(cloud, {offset * share, 0});
  }
}

void scrollSideways(World& world, double offset) {
  const uint32_t look = world.run.levelType;
  const bool dusk = world.edition.dusk();
  scrollWorld(world, {offset, 0});
  if (dusk) {
    for (CCSprite& cloud : world.backdrop.cloudArray)
      shiftBy(cloud, {offset * (look == look::desert ? 0.2 : 0.5), 0});
  } else {
    scrollClouds(world, offset);
  }
  if (look != look::sky) shiftFarBackground(world, offset);
  if (world.layout.Performance != performance::weak && (look != look::sky || dusk))
    world.backdrop.shiftNear({offset * (world.edition.is(1) ? 0.0375 : 0.15), 0});
}

double screenSpot(const World& world, double designX) {
  return designX * world.tf() + world.layout.ip5Offset + 2 * world.layout.iPhoneXOffset;
}

bool shiftsWorld(const World& world, double distance) {
  return world.terrain.TowerLevel || std::abs(distance) >= 300 * world.tf();
}

}  // namespace tib
