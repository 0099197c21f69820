/*
 * Lets a dead hero go on: he floats in a bubble while `immortal` runs from 450 to 45, and is then
 * set down on solid ground. calculatePlayOnForward starts the ride, and BubbleControl runs each
 * frame of it, moving him with drift and firing a step when the counter equals a value in `ride`.
 * At `lands`, land searches the map column by column for a place to stand, moves him there and
 * clears the objects around it.
 */
#include "game/level/rules/PlayOn.h"

#include <cmath>
#include <optional>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Sounds.h"
#include "game/level/effects/Debris.h"
#include "game/level/hero/Controls.h"
#include "game/level/hero/Pose.h"
#include "game/level/rules/Revival.h"
#include "game/level/state/Level.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

/// The ride's course, in values of `immortal`.
namespace ride {

// The steps are matched by equality in BubbleControl, so a count that jumped over one of these
// values would skip its step. The bubble's fade starts 60 - 45 = 15 counts before the landing.
constexpr int begins = 450;
constexpr int blinks = 120;
constexpr int fades = 60;
constexpr int lands = 45;
constexpr int overdue = 1;
constexpr int graceAfterwards = 179;

}  // namespace ride

constexpr int searchedColumns = 100;

void drift(World& world) {
  Hero& hero = world.hero;
  float& speed = hero.bubbleForwardBoostSpeed;
  const bool bobs = hero.bubbleForwardBoostStart;
  // Until `bubbleForwardBoostStart` is dropped he bobs by himself, with a period of 99 counts. 450
  // % 99 is 54, so he starts upwards; at 445 the remainder is 49 and he sinks, until 395 gives 98
  // and turns him up again.
  if (bobs) hero.isJumping = hero.powers.immortal % 99 > 49;
  if (hero.isJumping) {
    hero.jumpspeed = 3.5f;
    speed = bobs ? std::min(speed + 0.1f, 0.8f) : std::min(speed + 0.5f, 2.5f);
  } else {
    // The exchange leaves 0 behind, so `yMove` is cleared on the first sinking frame after a climb
    // and not on those that follow.
    if (std::exchange(hero.jumpspeed, 0) != 0) hero.yMove = 0;
    speed = bobs ? std::max(speed - 0.1f, -0.8f) : std::max(speed - 0.5f, -2.0f);
  }
  if (world.edition.hasHeroFrames()) showPose(world, hero.isJumping ? pose::rising : pose::falling);

  const LevelLayout& layout = world.layout;
  const double unit = layout.iPadFactor;
  const Point to = hero.position() + layout.scaled(0, speed);
  // The map has stopped scrolling, so the finish is near.
  if (to.x > layout.ScreenWidth - 165 * unit && world.terrain.rows < 45) hero.bubbleWon = true;
  hero.Player->setPosition({std::min(to.x, layout.ScreenWidth - 50 * unit),
                            std::clamp(to.y, 80 * unit, layout.ScreenHeight - 30 * unit)});
}

bool isFooting(Gid gid) {
  return !isOneOf(gid, 0, gid::fill, gid::fillVariantA, gid::fillVariantB, gid::floorSpikes,
                  gid::ceilingSpikes, gid::waitForHeroOnPath, 248, 259);
}

/// The upper of the lowest two free cells over ground, from `cell` upwards.
std::optional<Cell> findRoom(const Terrain& terrain, Cell cell) {
  // The tiles one and two rows below the current cell. With ground in row 10 and rows 9 and 8
  // empty, the loop reaches 8 with `below1` at 0 and `below2` holding the ground, and returns row
  // 8.
  Gid below1 = 0;
  Gid below2 = 0;
  for (; cell.y >= 0; cell = cell.above()) {
    const Gid marker = terrain.dekoLayer.at(cell);
    Gid gid = marker >= mark::firstColour && marker <= mark::lastColour ? 0 : terrain.itemLayer.at(cell);
    // A deadly tile here or just above wipes what was seen below, so he is never put on ground
    // directly beneath it.
    if (isOneOf(bridge::deadly, terrain.bridgeLayer.at(cell), terrain.bridgeLayer.at(cell.above())))
      gid = below1 = below2 = 0;
    if (gid == 0 && below1 == 0 && isFooting(below2)) return cell;
    below2 = std::exchange(below1, gid);
  }
  return std::nullopt;
}

/// Ahead if it can be, and else behind. x is an offset from the hero, and y a height in the level layer.
std::optional<Point> findLanding(const World& world) {
  const Terrain& terrain = world.terrain;
  int startHeight = 0;
  // A tall map is searched from ten tiles below its scroll height, not from the bottom row.
  // Scrolled by 30 tiles in a map of 100 rows, the search starts at row 100 - 1 - 20 = 79.
  if (terrain.rows > 80) {
    startHeight = truncated(std::abs(terrain.scroll().y) / world.ts() - 10);
    logProgress("startHeight {}", startHeight);
  }
  const Cell start{terrain.cellAt({std::floor(world.hero.position().x), 0}).x,
                   terrain.rows - 1 - std::max(startHeight, 0)};
  for (const int direction : {1, -1}) {
    // Goes outwards from his own column, so the nearest one with room wins in either direction.
    for (int i = 0; i < searchedColumns; ++i) {
      const std::optional<Cell> room = findRoom(terrain, start.offset(direction * i, 0));
      if (!room) continue;
      const double onMap = std::floor(terrain.centreOf(*room).y);
      const double y = terrain.scroll().y + onMap;
      logProgress("möglicher Punkt {:f} {:f}", y - world.ts() / 2, onMap);
      // Behind him the ground's last column is found first, and he must not overshoot it.
      const double x =
          direction > 0 ? i * world.ts() : terrain.centreOf(*room).x - world.heroOnMap().x - world.ts() / 2;
      return Point(x, world.layout.isTablet ? y : y - world.ts() / 2);
    }
  }
  return std::nullopt;
}

void clearLandingZone(Level& level) {
  for (CCSprite& item : level.objects.itemArray) {
    if (!isCloseToHero(level, item) || isFixture(item) ||
        (level.edition.dusk() && item.Type == kind::crawler))
      continue;
    // Has to come before enemydead reads the type, and the item may move only afterwards, since
    // the burst goes off at its position.
    unmaskFish(item);
    if (item.Type != kind::spikePlant)
      enemydead(level, item.position(), Burst::fromAbove, truncated(item.Type), item.help);
    item.setPosition({99999999, 99999999});
  }
}

void land(Level& level) {
  Hero& hero = level.hero;
  playEffect("EndBubbleBoost.caf");
  hero.fieberMode = 0;
  hero.bubbleForwardBoost = hero.bubbleForwardBoostStart = false;
  hero.Player->runAction(fadeIn(0.25));
  twirl(hero, 2, 0.125);
  if (const std::optional<Point> landing = findLanding(level)) {
    hero.goToCanonBoost = *landing;
    logProgress("goToCanonBoost {:f} {:f}", landing->x, landing->y);
    // Without a landing he stays where the bubble left him. The half tile added here cancels the
    // one findLanding takes off for places behind him.
    hero.Player->setPosition({hero.position().x + landing->x + level.ts() / 2, landing->y});
  }
  hero.powers.immortal = ride::graceAfterwards;
  stopMovement(level);
  // BubbleControl has just cleared this, as in each frame of the ride, so a water level has to set
  // it again.
  if (level.run.levelType == look::water) hero.isSwimming = 1;
  clearLandingZone(level);
}

}  // namespace

void calculatePlayOnForward(Level& level) {
  Hero& hero = level.hero;
  logProgress("calculatePlayOnForward");
  playEffect("StartBubbleBoost.caf");
  revive(hero);
  hero.bubble->runAction(fadeIn(0.5));
  hero.bubbleForwardBoost = hero.bubbleForwardBoostStart = true;
  --level.rewind.timeBackArrayCount;

  hero.Player->setPosition({hero.position().x, 0.625 * level.layout.ScreenHeight});
  hero.Player->setScaleX(1);
  hero.playersHat->setOpacity(0);
  hero.powers.immortal = ride::begins;
  hero.Zustand = pose::falling;
  hero.startFalling();
  hero.yMove = 0;
  hero.rope.Schwingen = hero.wallRidingLeft = hero.wallRidingRight = false;
  hero.rope.selectedRope = -1;
  level.view.cameraLeftRightEnabled = 0;
}

void BubbleControl(Level& level) {
  Hero& hero = level.hero;
  level.view.dontScale = LevelView::zoomHoldFrames;
  hero.isFalling = false;
  hero.isSwimming = 0;
  // Runs before the switch, so on the landing frame the place chosen by land is the one that
  // lasts.
  drift(level);
  switch (hero.powers.immortal) {
    case ride::blinks: hero.Player->runAction(blink(1, 4)); break;
    case ride::fades:
      hero.Player->runAction(fadeOut(0.25));
      hero.bubble->runAction(fadeOut(0.25));
      break;
    case ride::lands: land(level); break;
    // A second way out: if the counter gets down to 1 with the flags still up, they are dropped
    // without a landing.
    case ride::overdue: hero.bubbleForwardBoost = hero.bubbleForwardBoostStart = false; break;
  }
}

}  // namespace tib
