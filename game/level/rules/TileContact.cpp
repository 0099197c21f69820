/*
 * Moves the hero through the tiles and turns what he touches into hits, points, hints, lessons or
 * the end of the run. Collision places the probes around him and checks for the pit, for spikes
 * and for blocks over his head. Bewegen applies the frame's movement and hands the resulting feet
 * to one check after another, so these see the place he has moved to. Speed mode leaves out signs
 * and checkpoints.
 */
#include "game/level/rules/TileContact.h"

#include "engine/core/actions/Storyboard.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/effects/Score.h"
#include "game/level/hero/Controls.h"
#include "game/level/hero/Motion.h"
#include "game/level/hero/Pose.h"
#include "game/level/hero/Probes.h"
#include "game/level/objects/gameTutorial.h"
#include "game/level/rules/Hit.h"
#include "game/level/rules/Outcome.h"
#include "game/level/state/Level.h"
#include "game/level/view/Zoom.h"
#include "game/level/world/Blocks.h"

namespace tib {
namespace {

bool isOnSolidSpikes(const World& world) {
  const Probes& probes = world.hero.probes;
  const TileLayer& items = world.terrain.itemLayer;
  const auto isSpiked = [&](Cell cell) {
    return isOneOf(items.at(cell), gid::floorSpikes, gid::ceilingSpikes);
  };
  // Floor spikes count only with both feet over them, so one foot beside them spares him. At his
  // sides a single spiked probe is enough.
  return (items.at(probes.pos1.below()) == gid::floorSpikes &&
          items.at(probes.pos3.below()) == gid::floorSpikes) ||
         isSpiked(probes.pos2) || isSpiked(probes.pos4);
}

void headButt(Level& level, Cell cell, Gid gid) {
  const bool isItemBlock = isItemBlockTile(gid);
  if (!isItemBlock && !isStoneTile(gid)) return;
  // The points are given even if findBlock then finds no sprite to break.
  Punkte(level, isItemBlock ? 200 : 50, isItemBlock);
  if (CCSprite* block = findBlock(level, cell, gid))
    gid == gid::vanishingBlock ? vanishBlock(level, *block, cell) : smashBlock(level, *block, cell);
}

void touchHarm(Level& level, const Feet& feet) {
  const bool isDeadly = feet.touch(level.terrain.bridgeLayer, bridge::deadly);
  const bool hurts = isDeadly || feet.touchItem(gid::floorSpikes) || feet.touchItem(gid::ceilingSpikes);
  // In edition 1 these tiles hurt only in a fall. Deadly ones end the run even so, unless the
  // bubble carries him.
  if (hurts && (!level.edition.is(1) || level.hero.isFalling)) Getroffen(level);
  if (isDeadly && !level.hero.bubbleForwardBoost) GameOver(level);
}

void readSign(Level& level, const Feet& feet, Gid sign, int number) {
  Hints& hints = level.hints;
  bool& isRead = hints.Tutorial[number];
  if (!feet.touchItem(sign)) {
    // `currentGid` holds the column of the last sign touched. Read at column 40, a sign stays read
    // up to 42 and is forgotten at 43, so coming back opens it again.
    if (std::abs(hints.currentGid - feet.left.x) > 2) isRead = false;
    return;
  }
  if (!isRead && (number != gameTutorial::duskvaleHint || level.gui().iLevel() == 1)) openHint(level, number);
  isRead = true;
  hints.currentGid = feet.left.x;
}

void readSigns(Level& level, const Feet& feet) {
  for (int number = 1; const Gid sign : gid::hintSigns) readSign(level, feet, sign, number++);
  if (level.edition.dusk()) readSign(level, feet, gid::duskHint, gameTutorial::duskvaleHint);
}

void passCheckpoint(Level& level, const Feet& feet) {
  gameGUI& gui = level.gui();
  if (gui.iCheckpointEnabled() != 0 || !feet.touch(level.terrain.dekoLayer, mark::checkpoint)) return;
  playEffect("CheckPointFlag.caf");
  gui.addHerz();
  Punkte(level, 1000, true);
  gui.setICheckpointEnabled(1);
  level.checkpoints.checkpoint = 1;
  if (CCSprite* flag = level.checkpoints.CheckFlag) flag->runAction(moveBy(0.5, level.layout.scaled(0, 41)));
  showHat(level, gui.iHerz());
}

void stopForLesson(Level& level, const Feet& feet) {
  Hints& hints = level.hints;
  if (hints.tutorialShow == 0 || level.gui().tutorialLevel() == 0 || !feet.touchItem(gid::tutorialStop))
    return;
  // Taking the number out leaves 0, so the same stop does not start the lesson twice. Lessons 2 to
  // 5 map to entries 0 to 3.
  const int lesson = std::exchange(hints.tutorialShow, 0);
  if (lesson >= 2 && lesson <= 5) key::lessonsShown[lesson - 2].set(true);
  level.gui().startTutorial(lesson);
  hints.tutorialPause = 1;
  stopMovement(level);
}

}  // namespace

void Collision(Level& level) {
  Hero& hero = level.hero;
  placeProbes(level);
  // With probes off the map none of the tile checks below may run. He is lost only once he is more
  // than a tile under the bottom edge.
  if (!areProbesOnMap(level)) {
    if (hero.position().y >= -level.ts()) return;
    GameOver(level);
    hero.xMove = hero.yMove = 0;
    return;
  }
  if (level.edition.dusk() && isOnSolidSpikes(level)) Getroffen(level);
  if (!hero.isJumping) return;
  if (const Gid ceiling = meetCeiling(level)) {
    headButt(level, hero.probes.pos6, ceiling);
    bumpHead(level);
  }
}

void Bewegen(Level& level) {
  if (level.rewind.timeBackEnabled || level.isHalted()) return;
  const Point shift = frameShift(level);
  zoomWithSpeed(level, level.gui(), shift.x);
  const Feet feet = moveHero(level, shift);
  touchWater(level, feet);
  touchHarm(level, feet);
  if (!level.run.speedMode) readSigns(level, feet);
  if (!level.run.speedMode && level.run.isPlainVariant()) passCheckpoint(level, feet);
  stopForLesson(level, feet);
}

void openHint(Level& level, int number) {
  level.hints.newGameTutorial = gameTutorial::createGameTutorial(number);
  // Like the interface, it has to undo the level layer's shift and zoom.
  level.hints.newGameTutorial->setScale(level.gui().scaleX());
  place(level.layer, level.hints.newGameTutorial.get(), level.gui().position(), 10);
}

}  // namespace tib
