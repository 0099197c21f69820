/*
 * Eases the view towards the hero by moving the world the other way. Each call first picks the
 * active zone, because its `YSide` and floor decide which of the two vertical rules applies. The
 * sideways and vertical steps are then worked out from the current positions and applied, negated,
 * to the hero, the world, the clouds and the backgrounds. `offSetPlayer` sums the vertical steps
 * and feeds the next call, so a vertical move made here must also be entered there. Nothing moves
 * while time is being rewound.
 */
#include "game/level/view/Camera.h"

#include <cmath>

#include "game/common/Performance.h"
#include "game/gui/gameGUI.h"
#include "game/level/state/Level.h"
#include "game/level/view/Companions.h"
#include "game/level/view/WorldShift.h"

// A step is the camera's own: everything else moves by its opposite.

namespace tib {
namespace {

bool facesRight(const Hero& hero) { return hero.Player->scaleX() == 1; }

void switchZone(LevelView& view, cameraSetting& from, cameraSetting& to) {
  from.activated = false;
  to.activated = true;
  view.yScrollen = to.YSide;
  view.YOffset = static_cast<float>(to.Position.y);
}

// The zones must be stored from left to right, since only the neighbours of the active one are
// tried, one change a call. Facing decides the direction: a zone that begins at 1000 is entered
// facing right beyond 1000, and left again only when the hero faces left before 1000. Without an
// active zone the last rule stays in force.
void followZones(World& world) {
  LevelView& view = world.view;
  if (world.edition.is(2) && world.terrain.scroll().y < -180 * world.ts()) {
    // The top of a tower.
    view.yScrollen = false;
    view.YOffset = 177.5f * world.ts();
    return;
  }
  auto& zones = view.newCameraSetting;
  const auto zone = std::ranges::find_if(zones, [](const cameraSetting& z) { return z.init && z.activated; });
  if (zone == zones.end()) return;

  const double heroX = world.heroOnMap().x;
  if (facesRight(world.hero)) {
    const auto next = zone + 1;
    if (next != zones.end() && next->init && next->Position.x < heroX) switchZone(view, *zone, *next);
  } else if (zone != zones.begin() && zone->Position.x > heroX) {
    switchZone(view, *zone, *(zone - 1));
  }
}

/// How far the hero is to the right of where he belongs on the screen.
double offsetFromSpot(Level& level) {
  const Hero& hero = level.hero;
  const double x = hero.position().x;
  float& turnedAt = level.view.cameraLeftRightEnabled;
  // In duskvale the camera rests during a wall ride or while `turnedAt` is set. Moving more than
  // 25 scaled points from that x, boarding a platform or a boss fight clears it, and following
  // resumes on the next call at the earliest.
  if (level.edition.dusk() && (turnedAt != 0 || hero.ridesWall())) {
    if (std::abs(x - turnedAt) > 25 * level.tf() || hero.OnPlatForm || level.outcome.bossFight) turnedAt = 0;
    return 0;
  }
  if (hero.kanonenBoosterEnabled) return x - (level.layout.ScreenWidth / 2 + 10 * level.layout.iPadFactor);
  // Facing right he belongs at 180 of 480 and facing left at 300, so more of the level shows ahead
  // of him.
  return x - screenSpot(level, facesRight(hero) ? 180 : 300);
}

// The bands must run from the largest down, as the first match wins. At tile factor 1 an offset of
// 100 gives 100 / 33, about 3 points; 20 gives the fixed 0.95; below 17 the camera stays put,
// which keeps it from trembling around the spot.
double stepFor(double offset, double tileFactor) {
  constexpr struct {
    double from;
    double divisor;
  } bands[] = {{225, 25}, {175, 27}, {125, 30}, {75, 33}, {35, 35}};
  for (const auto& [from, divisor] : bands) {
    if (std::abs(offset) >= from * tileFactor) return offset / divisor;
  }
  return std::abs(offset) < 17 * tileFactor ? 0 : std::copysign(0.95, offset);
}

double sidewaysStep(Level& level) {
  const Hero& hero = level.hero;
  const bool dusk = level.edition.dusk();
  const double step = stepFor(offsetFromSpot(level), level.tf()) * (dusk ? 0.75 : 1);
  const double mapX = level.terrain.scroll().x;
  const bool isAtEnd =
      mapX < level.view.rightboarder + (level.layout.ScreenWidth - 480) || mapX > level.view.leftboarder;
  // A camera step against the hero's current run is dropped, so the view does not slide back while
  // he turns.
  const bool opposesRunOut = !dusk && (step > 0 ? hero.left : hero.right) < 0;
  return isAtEnd || opposesRunOut || hero.ridesWall() || std::abs(step) < 0.2 * level.tf() ? 0 : step;
}

// The hero may move within a band of 10 scaled points without moving the view. On a phone in
// duskvale at factor 1 the band is 145 to 155: at 175 the distance is 20 and the step 2, or 1 on a
// map of fewer than 50 rows. Going down counts 1.5 times and needs a view that has already risen.
double stepAfterHero(const World& world) {
  const LevelView& view = world.view;
  const bool dusk = world.edition.dusk();
  const double base = world.layout.isTablet ? 180 : dusk ? 155 : 135;
  const double top = (dusk ? base : base + 15) * world.tf();
  const double bottom = top - 10 * world.tf();
  const double heroY = world.hero.position().y;
  double distance = 0;
  if (heroY > top) {
    distance = heroY - top;
  } else if (heroY < bottom && view.offSetPlayer < -10 * world.tf()) {
    distance = (heroY - bottom) * 1.5;
  }

  const double mapY = world.terrain.scroll().y;
  const double highestShown = world.layout.ScreenHeight - mapY;
  // The limits replace the distance and do not cut the step, so the view also eases onto them.
  // With a floor of 0, a map y of -5 and a distance of -20, the distance becomes -5 and the step
  // -0.5.
  if (mapY + view.YOffset - distance > 0) {
    distance = mapY + view.YOffset;
  } else if (highestShown > view.kameraOben && heroY > 140 * world.tf()) {
    distance = view.kameraOben - highestShown + 1;
  }
  return distance * (dusk && world.terrain.rows < 50 ? 0.05 : 0.1);
}

double stepToZoneFloor(const Level& level) {
  const LevelView& view = level.view;
  const int lastLevel = level.edition.is(2) ? wizardLevel : level.run.endLevel;
  const bool isLastFight = level.outcome.bossFight && level.gui().iLevel() == lastLevel;
  // The floors are compared because the easing covers a tenth of the rest each time and would
  // hardly ever meet the exact value. From 0 to a floor of 100 the steps are 10, 9, 8.1 and so on.
  if (isLastFight || std::floor(view.offSetPlayer) == -std::floor(view.YOffset)) return 0;
  const double step = (view.offSetPlayer + view.YOffset) * 0.1;
  return level.edition.is(2) && !level.layout.Retina ? std::round(step) : step;
}

void moveClouds(World& world, Point offset) {
  const uint32_t look = world.run.levelType;
  double rise = 0.15;
  if (world.edition.dusk() && look != look::desert) {
    rise = look == look::castle ? 0.95 : 0.35;
  } else {
    scrollClouds(world, offset.x);
    if (world.edition.is(2) || isOneOf(look, look::castle, look::water, look::swamp)) return;
  }
  for (CCSprite& cloud : world.backdrop.cloudArray) shiftBy(cloud, {0, rise * offset.y});
}

/// In edition 2's towers the two halves take turns above each other.
void rollNearBackground(const Backdrop& backdrop, double rise) {
  for (CCSprite* half : {backdrop.BG_2a.get(), backdrop.BG_2b.get()}) {
    const double height = half->contentSize().height;
    const double y = half->position().y + rise;
    // The limits lie two heights apart, so a half that was moved round is not sent straight back.
    // With a height of 320, y = 485 is over 480 and becomes -155, still above -160.
    shiftBy(*half, {0, rise + (y > 1.5 * height ? -2 * height : y < -0.5 * height ? 2 * height : 0)});
  }
}

void moveBackgrounds(World& world, Point offset) {
  const Edition edition = world.edition;
  const uint32_t look = world.run.levelType;
  if (look != look::sky) shiftFarBackground(world, offset.x);
  if (world.layout.Performance == performance::weak) return;
  if (look == look::sky && edition.is(2)) return rollNearBackground(world.backdrop, 0.35 * offset.y);

  if (!edition.dusk() && isOneOf(look, look::castle, look::cave, look::swamp, look::iceCave)) offset.y = 0;
  const double across = edition.is(1) ? 0.0375 : edition.is(2) ? 0.1 : 0.15;
  const double upwards = edition.is(2) ? 0.1 : edition.dusk() && look == look::sky ? 0.15 : 0.27;
  world.backdrop.shiftNear({across * offset.x, upwards * offset.y});
}

}  // namespace

void Camera(Level& level) {
  if (level.rewind.timeBackEnabled) return;
  followZones(level);
  const double sideways = sidewaysStep(level);
  const Point step(sideways, level.view.yScrollen ? stepAfterHero(level) : stepToZoneFloor(level));
  if (step != Point()) {
    level.view.offSetPlayer = static_cast<float>(level.view.offSetPlayer - step.y);
    // `scrollWorld` leaves the hero out, so he is shifted here by the same amount to keep his
    // place on the map.
    shiftBy(*level.hero.Player, -step);
    scrollWorld(level, -step);
    moveClouds(level, -step);
    moveBackgrounds(level, -step);
  }
  // The shamrocks come last because they measure their gaps from the hero's shifted position.
  if (level.hero.companions.Herz_2) steerCompanions(level, level.gui().iHerz());
}

}  // namespace tib
