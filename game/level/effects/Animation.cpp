/*
 * Runs one animation tick: it counts the tick, then moves on the enemies, the props, the scenery
 * and the daily tiles. When the world stands still nothing runs and the count rests too, so
 * anything timed by it pauses as well.
 */
#include "game/level/effects/Animation.h"

#include "game/common/LevelControl.h"
#include "game/gui/gameGUI.h"
#include "game/level/effects/AnimationSteps.h"
#include "game/level/fights/Fight.h"
#include "game/level/state/Level.h"

namespace tib {
namespace {

// Some enemies time their attacks by their animation, so it has to rest whenever they do.
bool worldStandsStill(const Level& level) {
  return level.isHalted() || level.rewind.timeBackEnabled || level.hints.tutorialPause != 0 ||
         level.autoPause.tapToContinueCount > LevelControl::autoPauseFrames;
}

void revealDailyTiles(const World& world) {
  for (CCSprite& tile : world.objects.dailyChallengeTilesArray) {
    // Tiles become opaque once they are left of the screen's right edge, and nothing here hides
    // them again.
    if (tile.position().x + world.terrain.scroll().x < world.layout.ScreenWidth) tile.setOpacity(255);
  }
}

}  // namespace

void Animation(Level& level) {
  if (worldStandsStill(level)) return;
  ++level.ticks;
  for (CCSprite& item : level.objects.itemArray) {
    // End enemies are handled even while invisible; other items are skipped then.
    if (item.Type == kind::endEnemy) {
      calcEndGegner(level, item);
    } else if (item.visible()) {
      animateEnemy(level, item);
    }
  }
  for (CCSprite& prop : level.objects.animationArray) {
    if (prop.visible()) animateProp(level, prop);
  }
  animateScenery(level);
  revealDailyTiles(level);
}

}  // namespace tib
