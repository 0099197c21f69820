/*
 * Books points and kills. `scoreKill` feeds the score and the run's count, while `tallyKill` and
 * `noteKill` touch only the daily missions, so a full kill needs both sides.
 */
#include "game/level/effects/Score.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/render/labels/CCLabelBMFont.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/gui/gameGUI.h"
#include "game/level/Tuning.h"
#include "game/level/state/Level.h"

namespace tib {

void Punkte(Level& level, int points, bool animated) {
  level.gui().addPunkte(points);
  if (!animated || level.edition.dusk()) return;

  // The label hangs on the map, so the scroll is taken off the hero's position.
  const Point overhead = level.hero.position() - level.terrain.scroll() + level.layout.scaled(0, 55);
  CCLabelBMFont* label = place(*level.terrain.Level_1, numberLabel(std::to_string(points)), overhead, 10);
  label->setScale(0.6f);
  label->runAction(easeOut(moveBy(0.7, level.layout.scaled(0, 30)), 2));
  // 0.45 + 0.25 seconds match the 0.7 of the rise, so the label vanishes as it arrives.
  label->runAction(sequence(delay(0.45), fadeOut(0.25), removeSelf()));
}

void scoreKill(Level& level) {
  Punkte(level, tuning::enemyPoints, true);
  level.gui().setIAllKills(level.gui().iAllKills() + 1);
}

void tallyKill(Level& level, const CCSprite& enemy) {
  if (!level.run.dailyChallengeAvailable) return;
  noteKill(level);
  MissionTally& missions = level.missions;
  if (enemy.Type == kind::beetle) ++missions[Mission::KilledBeetle];
  if (enemy.Type == kind::stingBeetle) ++missions[Mission::KilledStachel];
  if (enemy.Type >= kind::shell || isOneOf(enemy.Type, kind::redSnail, kind::blueSnail)) {
    // `help` tells red from blue, for walking snails as well as for shells.
    ++missions[enemy.help == redSnailMark ? Mission::KilledRedSnail : Mission::KilledBlueSnail];
  }
}

void noteKill(Level& level) {
  if (level.run.dailyChallengeAvailable) level.missions.tournamentHelpNoKill = false;
}

}  // namespace tib
