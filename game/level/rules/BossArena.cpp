/*
 * Moves a level from its normal run into its boss fight. fadeToArena marks the fight as begun and
 * fades the screen to black; under the black, StartBossFight dresses the arena, sets new scroll
 * limits and places map, hero and objects, then the black fades away. The arena is part of the
 * same map, so going there means setting the scroll and shifting what does not hang on the map by
 * the same distance.
 */
#include "game/level/rules/BossArena.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/math/PointMath.h"
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/world/tilemap/CCTMXLayer.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Performance.h"
#include "game/gui/gameGUI.h"
#include "game/level/hero/Motion.h"
#include "game/level/objects/gameTutorial.h"
#include "game/level/rules/TileContact.h"
#include "game/level/state/Level.h"
#include "game/level/view/Camera.h"

namespace tib {
namespace {

/// Edition 3's longer arena begins with this level.
constexpr int firstLateFight = 160;

/// In points at tile size 27.
struct Arena {
  // The scroll falls as the hero goes right, so the left limit is the larger number and mapX lies
  // between the two. In earlyArena they are -7533, -7573.5 and -7776.
  double leftboarder;
  double rightboarder;
  double mapX;
  // Where he stands on the screen, not on the map.
  Point hero;
};

constexpr Arena wizardTower{30.25 * 27, -52 * 27, -329.5, {96, 44}};
constexpr Arena guardianGlade{-7270, -7505, -7279, {105, 125}};
constexpr Arena duskvaleArena{-279 * 27, -323.5 * 27, -280.5 * 27, {105, 105}};
constexpr Arena earlyArena{-279 * 27, -288 * 27, -280.5 * 27, {105, 95}};
constexpr Arena lateArena{-300 * 27, -309 * 27, -301.5 * 27, {105, 95}};
// The vertical scroll for the wizard's fight; the other arenas keep the height the map already
// has.
constexpr double towerTop = -5061;

bool isWizardFight(const Level& level) { return level.edition.is(2) && level.gui().iLevel() == wizardLevel; }

const Arena& arenaOf(const Level& level) {
  if (level.edition.is(2)) return isWizardFight(level) ? wizardTower : guardianGlade;
  if (level.edition.dusk()) return duskvaleArena;
  return level.gui().iLevel() >= firstLateFight ? lateArena : earlyArena;
}

/// Tells a hero what he lacks for the fight.
void addBossSign(const Level& level) {
  const bool isWeak = level.gui().iHerz() == 1;
  const bool isArmed = level.gui().iZapfen() != 0;
  if (!isWeak && isArmed) return;
  // Picture c is for a hero with hearts but no cones, b for one with cones but a single heart, and
  // a for one who lacks both.
  CCSprite* sign = fileSprite(!isWeak ? "BossSign_c.png" : isArmed ? "BossSign_b.png" : "BossSign_a.png");
  place(*level.terrain.Level_1, sign, Point(301.5, 4.5) * level.ts() + level.layout.scaled(0, 28.5), 1);
  // Every three seconds the sign pulses twice.
  sign->runAction(forever(sequence(delay(3), repeat(sequence(scaleTo(0.1, 1.1f), scaleTo(0.1, 1)), 2))));
}

void decorateArena(Level& level) {
  const Backdrop& backdrop = level.backdrop;
  const int number = level.gui().iLevel();
  const int performance = level.layout.Performance;
  if (performance != 4 || level.edition.dusk()) setVisible({backdrop.BG_2a, backdrop.BG_2b}, false);
  if (level.edition.dusk()) backdrop.BG_1->setDisplayFrame(fileSprite("BossBackground.png")->displayFrame());

  if (!level.edition.is(2)) {
    if (level.edition.dusk() || number < firstLateFight) addBossSign(level);
  } else if (isWizardFight(level)) {
    if (performance <= 2) setVisible({level.terrain.bridgeLayer.node}, false);
  } else if (number == level.edition.bossInterval() && performance >= 3) {
    CCSprite* tree =
        place(*level.terrain.Level_1, fileSprite("Tree.png"), {7750 * level.tf(), 3 * level.ts()});
    tree->setAnchorPoint({0.5, 0});
    tree->setScale(1.09f);
  }
}

void moveToArena(Level& level) {
  const Arena& arena = arenaOf(level);
  const double tf = level.tf();
  const Point from = level.terrain.scroll();
  const Point to(arena.mapX * tf, isWizardFight(level) ? towerTop * tf : from.y);
  // Has to be worked out before the map moves. With a factor of 1, a scroll of -7500 and
  // earlyArena, shift.x is -7573.5 + 7500 = -73.5.
  const Point shift = to - from;
  level.view.leftboarder = static_cast<float>(arena.leftboarder * tf);
  level.view.rightboarder = static_cast<float>(arena.rightboarder * tf);
  // The wizard's fight also changes the height, so the camera's vertical offset must follow the
  // new scroll.
  if (isWizardFight(level)) level.view.offSetPlayer = static_cast<float>(to.y);
  level.terrain.Level_1->setPosition(to);
  level.hero.Player->setPosition(arena.hero * tf);

  // These keep positions of their own, so they take the same shift as the map to stay in place on
  // it.
  level.objects.shiftWithMap(shift);
  shiftBy(*level.objects.Rainbow, shift);
  // Takes a fixed step sideways instead of the map's shift, and only the height follows the map.
  shiftBy(*level.objects.EndRainbow, {-850 * tf, shift.y});
  level.backdrop.BG_1->setPosition(designPointToScreen({240, 160}));
  // A tenth of the map's shift keeps the near backdrop's slower movement.
  if (level.layout.Performance != performance::weak && level.run.levelType != look::sky)
    level.backdrop.shiftNear({shift.x / 10, 0});
}

void StartBossFight(Level& level) {
  const bool dusk = level.edition.dusk();
  if (dusk && level.gui().iLevel() == level.edition.bossInterval()) openHint(level, gameTutorial::bossHint);
  level.gui().addWizardBalken();
  decorateArena(level);
  moveToArena(level);
  // Gives back the touches that takeAwayControls switched off before the fade.
  level.layer.setTouchEnabled(true);
  if (dusk) settleCamera(level, 100);
  key::bossFight.set(true);
}

}  // namespace

void fadeToArena(Level& level) {
  level.hero.isSwimming = 0;
  level.layer.reorderChild(level.hero.Player, inFrontOfWater);
  // Set before the fade, not after it: reachBoss tests it, and he may still touch the finish on
  // the following frames, which would start a second fade.
  level.outcome.bossFight = true;
  CCLayerColor* black = place(level.layer, CCLayerColor::layerWithColor({0, 0, 0, 0}), {}, 10);
  // The fade in takes one second, so the jump to the arena happens when the black is fully opaque.
  // The level is captured by reference and must outlive this action.
  black->runAction(
      sequence(fadeIn(1), call([&level] { StartBossFight(level); }), delay(0.5), fadeOut(1), removeSelf()));
}

}  // namespace tib
