/*
 * Compares each object's position with an area around the screen and sets its visibility. Water,
 * blocks and bushes are children of the map, so the scroll is added to their positions; items,
 * platforms, portals and the rainbows are already in the level layer's points. The pass over the
 * items does more than hide: it starts the boss arena, plays warnings and deletes spent rockets.
 * Those depend on the visibility left by the previous call, so it must not be changed before they
 * are decided.
 */
#include "game/level/view/Visibility.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/objects/gameDecoration.h"
#include "game/level/objects/gameWater.h"
#include "game/level/state/Level.h"

namespace tib {
namespace {

/// The width is that of a wide phone on every device, so that enemies wake at the same distance.
Size culledArea(const LevelLayout& layout) {
  const float margin = layout.iPhoneX ? 4 * layout.iPhoneXOffset : 60 * layout.tileFactor;
  return {568 * layout.iPadFactor + margin, layout.ScreenHeight};
}

// Both bounds are exclusive. With an extent of 628 and an object 40 wide on both sides, -39 and
// 667 are within, -40 and 668 are not.
bool isWithin(double value, double before, double extent, double after) {
  return value > -before && value < extent + after;
}

// Each rainbow is tested against one edge only: the start can leave on the left, the finish can
// arrive from the right.
void cullRainbows(const World& world, Size area) {
  const double widths = world.edition.dusk() ? 2 : 0.5;
  CCSprite& start = *world.objects.Rainbow;
  CCSprite& finish = *world.objects.EndRainbow;
  finish.setVisible(!world.endsByClock() &&
                    finish.position().x < area.width + widths * finish.contentSize().width);
  start.setVisible(start.position().x >= -widths * start.contentSize().width);
}

void cullMapObjects(const World& world, Size area) {
  const Point scroll = world.terrain.scroll();
  for (gameWater& water : world.objects.waterArray) {
    water.setVisible(isWithin(water.position().x + scroll.x, water.weite(), area.width, 0));
    // Every body of water gets the scroll, even one that was just hidden.
    water.getPlayerPos(scroll);
  }
  for (CCSprite& object : world.objects.animationArray) {
    const auto [x, y] = object.position() + scroll;
    const auto [width, height] = object.contentSize();
    // Circling coins stay visible at any distance. The others have twice the area's height above
    // the bottom edge, so blocks well over the screen remain visible, and `findBlock` skips hidden
    // ones.
    object.setVisible(
        object.Type == prop::circlingCoin ||
        (isWithin(x, width, area.width, width) && isWithin(y, height, 2 * area.height, height / 2)));
  }
  for (gameDecoration& bush : world.objects.BushArray) {
    const auto [x, y] = bush.position() + scroll;
    bush.setVisible(isWithin(x, bush.Weite(), area.width, bush.Weite()) &&
                    isWithin(y, bush.Hoehe(), area.height, bush.Hoehe()));
  }
}

bool isItemNear(const World& world, const CCSprite& item, Size area) {
  const auto [x, y] = item.position();
  const auto [width, height] = item.contentSize();
  // For this kind `help` alone decides, and the position plays no part.
  if (item.Type == kind::neverCulled) return item.help == 0;
  // These leave the window upwards or downwards on their way and must come back: a hidden object stands
  // still.
  if (isOneOf(item.Type, kind::spider, kind::rock, kind::fireball))
    return isWithin(x, width, area.width, width);
  return isWithin(x, width, area.width, width + world.layout.Controloffset) &&
         isWithin(y, height, area.height, height);
}

// `BossFirstSee` is set here and tested by the caller, so this runs once.
void closeArena(Level& level) {
  const Terrain& terrain = level.terrain;
  audio().playBackgroundMusic("music_boss.mp3");
  playEffect("explosion.caf");
  level.outcome.BossFirstSee = true;
  // The camera stops where the map's x is above this limit. Lowering it from 0 by 25 tiles of 32
  // points gives -800, which shuts off the first 800 points of the level.
  level.view.leftboarder -= 25 * level.ts();
  for (Cell cell; cell.x < terrain.columns; ++cell.x) {
    for (cell.y = 0; cell.y < terrain.rows; ++cell.y) {
      if (terrain.itemLayer.at(cell) != gid::arenaGate) continue;
      // The gate's look comes from the same cell of the "Info" layer. The tile must be set before
      // it is fetched, as the fade belongs to the new one; an empty "Info" cell leaves no tile to
      // fade.
      terrain.itemLayer.set(cell, terrain.dekoLayer.at(cell));
      if (CCSprite* tile = terrain.itemLayer.tileAt(cell)) {
        tile->setOpacity(0);
        tile->runAction(fadeIn(0.25));
      }
    }
  }
}

void warnOf(const CCSprite& item) {
  if (item.Type == kind::piranha) playEffect("rocketSubSonar.caf");
  if (item.Type == kind::wasp) playEffect("RocketAppears.caf");
}

void cullItems(Level& level, Size area) {
  const bool dusk = level.edition.dusk();
  const bool showsAll = level.outcome.bossFight && level.edition.is(2) && level.gui().iLevel() == wizardLevel;
  std::vector<CCSprite*> spentRockets;
  for (CCSprite& item : level.objects.itemArray) {
    bool isNear = isItemNear(level, item, area);
    if (dusk && item.Type == kind::endEnemy) {
      // Until the boss is first near he stays hidden. `closeArena` sets the flag, so he appears in
      // the same pass and is then shown at any distance.
      if (isNear && !level.outcome.BossFirstSee) closeArena(level);
      isNear = level.outcome.BossFirstSee;
    }
    // Only an item that goes from hidden to near, to the right of the hero, gives a warning. This
    // has to be read before `setVisible` below overwrites the old state.
    if (isNear && !item.visible() && item.position().x > level.hero.position().x) warnOf(item);
    if (!isNear && dusk && item.Type == kind::wasp && item.kreisSaw) spentRockets.push_back(&item);
    item.setVisible(isNear || showsAll);
  }
  // Removal waits until the loop is over, because taking items out of the list would disturb the
  // iteration.
  for (CCSprite* rocket : spentRockets) {
    rocket->removeFromParent();
    level.objects.itemArray.removeObject(rocket);
  }
}

void cullLayerObjects(const World& world, Size area) {
  for (CCSprite& portal : world.objects.portalArray) {
    const double width = portal.contentSize().width;
    portal.setVisible(isWithin(portal.position().x, width, area.width, width));
  }
  for (CCSprite& platform : world.objects.movingArray) {
    const auto [x, y] = platform.position();
    const Point half = platform.contentSize().centre();
    // These two kinds stay visible wherever they are, so culling does not interrupt them.
    const bool neverRests = (platform.Type == platform::floating && !world.edition.is(1)) ||
                            (platform.Type == platform::rotating && world.edition.dusk());
    platform.setVisible(neverRests || (isWithin(x, half.x, area.width, half.x) &&
                                       isWithin(y, half.y, 1.5 * area.height, half.y)));
  }
  for (CCNode& body : world.objects.waterBackArray)
    body.setVisible(isWithin(body.position().x, body.contentSize().width, area.width, 0));
}

}  // namespace

void checkVisibility(Level& level) {
  const Size area = culledArea(level.layout);
  cullRainbows(level, area);
  setVisible({level.hero.rope.ropeEnd}, level.hero.rope.Schwingen);
  cullMapObjects(level, area);
  cullItems(level, area);
  cullLayerObjects(level, area);
}

}  // namespace tib
