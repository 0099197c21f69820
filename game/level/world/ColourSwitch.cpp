/*
 * Turns on the switch of one colour. It notes the colour under its key and in the level, turns
 * that colour's outlines into item blocks, both as sprites and as tiles, and throws sparkles from
 * the plunger. The first colour also brings up a tutorial.
 */
#include "engine/core/actions/Storyboard.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/gui/gameGUI.h"
#include "game/level/hero/Controls.h"
#include "game/level/state/Level.h"
#include "game/level/world/Steps.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

void explainSwitches(Level& level) {
  constexpr int colourHint = 6;
  level.gui().startTutorial(colourHint);
  level.hints.tutorialPause = 1;
  stopMovement(level);
  level.hints.tutorialShow = 0;
}

/// `colour` counts from 0, here and below.
void fillOutlines(const World& world, int colour) {
  for (CCSprite& outline : world.objects.animationArray) {
    if (outline.Type == prop::itemBlock && outline.help == block::plain && outline.itemVar == colour + 1) {
      outline.setScale(1);
    }
  }
  const Terrain& terrain = world.terrain;
  // Goes through the whole layer, so blocks far from the hero change too. The hidden tiles lie
  // side by side by colour: colour 2 is `firstHiddenBlock` + 2.
  for (int row = 0; row < terrain.rows; ++row) {
    for (int column = 0; column < terrain.columns; ++column) {
      if (terrain.itemLayer.at({column, row}) == gid::firstHiddenBlock + static_cast<Gid>(colour)) {
        terrain.itemLayer.set({column, row}, gid::itemBlock);
      }
    }
  }
}

void throwSparkle(const World& world, Point onMap, int colour) {
  const Point range = world.layout.scaled(1200, 800);
  const double wait = randomBelow(100) / 50.0;
  const double life = randomBelow(100) / 50.0;
  const int x = randomBelow(truncated(range.x));
  const int y = randomBelow(truncated(range.y));

  CCSprite* sparkle = frameSprite(fmt::format("Item_block_Color_{}_01.png", "ABCD"[colour]));
  place(*world.terrain.Level_1, sparkle, onMap, 5)->setOpacity(0);
  // Both actions share `wait` and `life` and so keep in step. With 1 and 0.5 seconds the sparkle
  // has faded and stopped moving at 2.25, and is removed at 2.5.
  sparkle->runAction(sequence(delay(wait), fadeIn(0.5), delay(life), fadeOut(0.25)));
  sparkle->runAction(
      sequence(delay(wait), moveBy(life + 0.75, Point(x, y) - range / 2), delay(0.25), removeSelf()));
}

}  // namespace

void switchColourOn(Level& level, const CCSprite& plunger) {
  constexpr int sparkles = 25;
  // Must be 1 to 4 on the plunger, as the result picks a letter of "ABCD": 3 becomes colour 2 and
  // picture C.
  const int colour = plunger.taubenVar - 1;
  key::specialTiles[colour].set(true);
  level.objects.specialTile[static_cast<size_t>(colour)] = true;
  if (colour == 0) explainSwitches(level);
  fillOutlines(level, colour);

  const Point source = plunger.position() - level.terrain.scroll() + level.layout.scaled(0, -40);
  for (int i = 0; i < sparkles; ++i) throwSparkle(level, source, colour);
}

}  // namespace tib
