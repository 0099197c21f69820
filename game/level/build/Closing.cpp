/*
 * Finishes a level whose map, hero and objects already stand. closeConstruction frames a tower
 * level, then either moves the world for the plain variant or plants a flag pole, and lets the
 * hero resume at a saved flag if there is one. The order matters: resumeAtFlag dereferences the
 * pole that makeFlagPole leaves in level.checkpoints, and the camera is settled after the hero has
 * been moved. The steps pass their results on through Level.
 */
#include "engine/core/actions/Storyboard.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Performance.h"
#include "game/gui/gameGUI.h"
#include "game/level/build/Steps.h"
#include "game/level/rules/Revival.h"
#include "game/level/rules/Rewind.h"
#include "game/level/view/Camera.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

// The finish is placed from the right border, so the border is worked out first: without the
// tablet's extra it is -32 tiles, which puts the finish at 12.1 + 32 = 44.1 tiles. The start must
// move before its height is compared with 2500, since that test chooses between the top and the
// height that the finish already has.
void frameTower(Level& level) {
  const float ts = level.ts();
  LevelView& view = level.view;
  view.leftboarder = -0.25f * ts;
  view.rightboarder = -32 * ts;
  if (level.layout.isTablet && !level.edition.is(2)) {
    view.rightboarder += level.layout.ScreenWidth - 960 + (level.edition.is(3) ? 16.5f * ts : 0);
  }

  CCSprite& start = *level.objects.Rainbow;
  CCSprite& finish = *level.objects.EndRainbow;
  start.setPosition({start.position().x - 0.25 * ts, level.hero.position().y + 5.95 * ts});
  const double top = 5157 * level.tf();
  double finishY = start.position().y <= 2500 ? top : finish.position().y;
  if (level.edition.is(2) || isOneOf(level.gui().iLevel(), 48, 79)) finishY = top - 6.1 * ts;
  finish.setPosition({12.1 * ts - view.rightboarder, finishY});
}

// The plain variant moves the world to the hero's usual place on the screen.
void startPlainVariant(Level& level) {
  const bool resumes = level.gui().iCheckpointEnabled() == 1;
  if (CCSprite* flag = level.checkpoints.CheckFlag) {
    const int hoists = (level.run.speedMode ? 1 : 0) + (resumes ? 1 : 0);
    shiftBy(*flag, level.layout.scaled(0, 41 * hoists));
  }
  // The map, both rainbows and the objects move by the same -shift, so they keep their places
  // relative to each other. Without a checkpoint, a hero at x = 1000 with 30-point tiles gives a
  // shift of 1000 - 105 = 895.
  const Point shift = resumes && level.checkpoints.CheckFlag
                          ? level.checkpoints.Checkpoint - level.layout.scaled(150, 12)
                          : level.hero.position() - Point(3.5 * level.ts(), 0);
  level.view.offSetPlayer = static_cast<float>(-shift.y);
  level.hero.Player->setPosition(Point(4, 0.1) * level.ts());
  shiftBy(*level.terrain.Level_1, -shift);
  shiftBy(*level.objects.Rainbow, -shift);
  shiftBy(*level.objects.EndRainbow, -shift);
  level.objects.shiftWithMap(-shift);

  if (level.run.levelType == look::sky) return;
  // The backdrop follows by a small share, for depth: on a screen 480 wide, a shift of 1000 moves
  // the far part 17 points and the near part 100.
  shiftBy(*level.backdrop.BG_1, {-0.017 * shift.x * 480 / level.layout.ScreenWidth, 0});
  if (level.layout.Performance != performance::weak)
    level.backdrop.shiftNear({-0.1 * shift.x, -0.27 * shift.y});
}

/// On the map.
Point aboveHero(const Level& level, double heroHeights) {
  return level.heroOnMap() + Point(0, heroHeights * level.hero.Player->contentSize().height);
}

void makeFlagPole(Level& level) {
  CCSprite* pole = place(*level.terrain.Level_1, fileSprite("mapFlagPole.png"), aboveHero(level, 0.5), 2);
  pole->setScale(0.65f);
  // With the anchor at its foot, the pole sways while the foot stays put.
  pole->setAnchorPoint({0.5, 0});
  pole->setSkewX(-1);
  pole->runAction(
      forever(sequence(easeInOut(skewTo(1.7, 1, 0), 2), easeInOut(skewTo(1.7, -2, 0), 2), delay(0.5))));
  // Hidden until resumeAtFlag shows it. The Duskvale flag is a child of the pole, so it is hidden
  // with it.
  pole->setVisible(false);
  level.checkpoints.mapFlagPole = pole;
  if (!level.edition.dusk()) return;

  CCSprite* flag = place(*pole, frameSprite("Checkpoint_Flag_01.png"), level.layout.scaled(28, 103), -1);
  flag->setScaleX(-1.4f);
  flag->setScaleY(1.4f);
  level.checkpoints.CheckFlag = flag;
}

void clearEnemiesAround(const Level& level) {
  for (CCSprite& item : level.objects.itemArray) {
    if (!isOneOf(item.Type, kind::endEnemy, kind::cannon, kind::plunger) && isCloseToHero(level, item))
      parkWithItsParts(level, item);
  }
}

void resumeAtFlag(Level& level) {
  CCSprite& hero = *level.hero.Player;
  CCSprite& pole = *level.checkpoints.mapFlagPole;
  pole.setVisible(true);
  if (level.edition.dusk()) {
    level.checkpoints.flagUsed = true;
    return shiftBy(pole, {0, -2.5 * level.ts()});
  }

  // The saved hero place minus the saved map place is his place on the map, and the extra tile is
  // the one by which prepareLayers sets the map to the left. Saved values of 200 and -1000 with
  // 30-point tiles give x = 1170.
  hero.setPosition({key::checkpointPlayerX.asFloat() - key::checkpointMapX.asFloat() - level.ts(),
                    key::checkpointPlayerY.asFloat() - key::checkpointMapY.asFloat()});
  // The 8 for the kid is taken off outside edition 1 alone: 19 becomes 11, but -3 stays -3.
  const int foot =
      level.edition.is(1) ? -3 : (level.edition.is(2) ? 13 : 19) - (level.hero.outfit.isKidTib ? 8 : 0);
  // The pole takes its place from the hero before he is raised below, so it does not rise with
  // him.
  pole.setPosition(aboveHero(level, -0.5) + level.layout.scaled(0, foot));
  level.gui().mapFlagPole()->setVisible(true);
  shiftBy(hero, level.layout.scaled(0, level.edition.is(1) ? 1 : 7));
  clearEnemiesAround(level);
}

void fadeInDailyObjects(Level& level) {
  // The random part is 0 to 9 fortieths of a second, so the start rainbow, with a wait of 0.4,
  // begins to show between 2.15 and 2.375 seconds.
  const auto fadeInAfter = [](CCSprite& sprite, double wait, double seconds) {
    sprite.setOpacity(0);
    sprite.runAction(sequence(delay(randomBelow(10) / 40.0 + wait + 1.75), fadeIn(seconds)));
  };
  const auto fadeInFirstScreen = [&](const ObjectList<>& list, double wait) {
    // Objects that are not fully opaque are passed over, because the fade would end by making them
    // so.
    for (CCSprite& object : list) {
      if (object.position().x < 1.5 * level.layout.ScreenWidth && object.opacity() == 255)
        fadeInAfter(object, wait, 0.05);
    }
  };
  fadeInAfter(*level.objects.Rainbow, 0.4, 0.25);
  fadeInFirstScreen(level.objects.itemArray, 0.74);
  fadeInFirstScreen(level.objects.animationArray, 0.4);
}

}  // namespace

void closeConstruction(Level& level) {
  if (level.terrain.TowerLevel) frameTower(level);
  // A saved x of 0 counts as no flag.
  const bool hasFlag = !level.run.isPlainVariant() && key::checkpointPlayerX.asFloat() != 0;
  level.run.isPlainVariant() ? startPlainVariant(level) : makeFlagPole(level);
  if (hasFlag) resumeAtFlag(level);

  markTrailStart(level);
  if (level.edition.dusk()) {
    for (CCSprite& item : level.objects.itemArray) shiftBy(item, level.layout.scaled(0, 0.5));
  }
  settleCamera(level, level.edition.dusk() ? 160 : hasFlag ? 80 : 30);
  if (level.edition.is(2)) level.view.rightboarder += level.ts();
  if (level.edition.is(1) && level.run.dailyChallengeAnimation) fadeInDailyObjects(level);
}

}  // namespace tib
