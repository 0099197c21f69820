/*
 * Puts the hero, rainbows, rope, companions and pause sign on the layer and sets how far the
 * camera may scroll. The scroll limits in `LevelView` tie the steps together: `setCameraBorders`
 * sets them, `makeRainbows` places the end rainbow by the right one, and `trimCameraBorders` then
 * adjusts both for the zoom. `makeHero` must come before whatever hangs on the hero or stands
 * beside him. `resumeAtBossFight` goes last among these, as it moves the hero and the world to the
 * end rainbow.
 */
#include "game/level/setup/Stage.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/menus/CCMenu.h"
#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/gui/gameGUI.h"
#include "game/level/gameEngine.h"
#include "game/level/rules/Boosts.h"
#include "game/level/rules/Rewind.h"
#include "game/level/view/Camera.h"
#include "game/level/view/WorldShift.h"

namespace tib {
namespace {

CCSprite* makeHeroSprite(Level& level) {
  if (level.edition.hasHeroFrames()) {
    CCSprite* hero = frameSprite("Tib_Idle_0001.png");
    // The anchor lies near the lower edge of the picture, so the hero's position is about where
    // his feet are.
    hero->setAnchorPoint({0.5, level.edition.is(2) ? 0.1 : 0.13});
    return place(level.layer, hero, Point(4, 3.1) * level.ts(), 4);
  }
  // Without hero frames he is cut out of the batch's texture, so `dressHero` must have made
  // `Playersheet` by now.
  CCSprite* hero =
      CCSprite::spriteWithTexture(level.batches.Playersheet->texture(), Rect(130, 163, 37, 53) * level.tf());
  hero->setAnchorPoint({0.5, 0.05});
  return place(level.layer, hero, Point(4, 3.7) * level.ts(), 4);
}

void makeRopeEnd(Level& level) {
  CCSprite* end = place(*level.hero.Player, frameSprite("Rope_End.png"), level.layout.scaled(82, 24.5), -1);
  end->setVisible(false);
  end->setRotation(-105);
  // The two turns of 30 degrees cancel out, so the end swings between -105 and -75 without
  // drifting, also while it is hidden.
  end->runAction(
      forever(sequence(easeInOut(rotateBy(0.25, 30), 1.5f), easeInOut(rotateBy(0.25, -30), 1.5f))));
  level.hero.rope.ropeEnd = end;
}

void makeStartRainbow(Level& level) {
  const Edition edition = level.edition;
  // A later part begins where another ended, so it gets the rainbow that joins parts, drawn higher
  // than the usual one.
  const bool isBetweenParts = edition.dusk() && level.run.selectedPart != 1;
  CCSprite* rainbow = fileSprite(isBetweenParts  ? "morePartsRainbow.png"
                                 : edition.is(1) ? "RainbowT.png"
                                                 : edition.picture("Rainbow"));
  const Point tiles = edition.is(1) ? Point(2.8, 7.8) : Point(edition.is(2) ? 3.8 : 5.8, 9);
  if (edition.is(2)) rainbow->setScaleX(-1);
  level.objects.Rainbow = place(level.layer, rainbow, tiles * level.ts(), isBetweenParts ? 2 : 0);
}

void makeEndRainbow(Level& level) {
  const Edition edition = level.edition;
  const bool isBetweenParts = edition.dusk() && !level.run.isLastPart();
  const char* file = isBetweenParts   ? "morePartsRainbow.png"
                     : edition.dusk() ? "EndRainbowa.png"
                                      : "Rainbow.png";
  double height = level.terrain.TowerLevel ? 184.9 : 8.9;
  if (edition.is(1)) {
    const bool isLastLevel = level.run.mLevelGlobal == level.run.maxLevels;
    file = isLastLevel ? "Endgold.png" : "RainbowT.png";
    height = isLastLevel ? 7 : 7.8;
  }

  // Where a finish mark for this scroll limit would stand.
  const Point position(14.1 * level.ts() - level.view.rightboarder, height * level.ts());
  CCSprite* rainbow = place(level.layer, fileSprite(file), position, isBetweenParts ? 2 : 0);
  if (edition.is(3) && !isBetweenParts) rainbow->setScaleX(-1);
  level.objects.EndRainbow = rainbow;
  if (edition.dusk()) return;

  // `scaleTo` sets both axes. Passing the present horizontal scale keeps a mirrored rainbow at -1;
  // a plain 1 would turn it round.
  const float facing = rainbow->scaleX();
  rainbow->runAction(forever(sequence(scaleTo(1, facing, 1.04f), scaleTo(1, facing, 1))));
  if (!edition.is(2)) rainbow->setAnchorPoint({0.5, 0.48});
  addGlow(*rainbow, {.scale = 2.05f, .opacity = 85, .firstTurn = 6, .secondTurn = 5});
}

CCSprite* makeCompanion(Level& level, double behind) {
  CCSprite* shamrock = frameSprite("pickup_shamrock_01a.png");
  shamrock->setScale(0.8f);
  // Starts unseen and fades in after a second and a half.
  shamrock->setOpacity(0);
  shamrock->runAction(sequence(delay(1.5), fadeIn(0.5)));
  return place(level.layer, shamrock, level.hero.position() + level.layout.scaled(-behind, 46), 1);
}

}  // namespace

void setCameraBorders(Level& level) {
  const float ts = level.ts();
  LevelView& view = level.view;
  // The limits are positions of the world, not of the hero: he walks right while the world slides
  // left, so the far limit is the large negative one.
  view.leftboarder = -0.9f * ts;
  view.rightboarder = -259 * ts;
  if (!level.edition.is(2)) return;

  const int number = level.gui().iLevel();
  level.terrain.TowerLevel = isOneOf(number, 15, wizardLevel);
  view.leftboarder = level.terrain.TowerLevel ? -1.25f * ts : -ts;
  if (level.terrain.TowerLevel) {
    // A wider tablet screen shows more of the tower, so the world slides less: at 1024 points the
    // limit moves up by 64.
    view.rightboarder = -32 * ts + (level.layout.isTablet ? level.layout.ScreenWidth - 960 : 0);
  } else if (level.edition.isBossLevel(number)) {
    // A boss level stops 7.5 tiles short of the usual limit.
    view.rightboarder = -251.5f * ts;
  }
}

void makeHero(Level& level) {
  Hero& hero = level.hero;
  const Edition edition = level.edition;
  hero.Player = makeHeroSprite(level);
  // Lets the hat, the bubble and the rope end fade together with the hero.
  hero.Player->setCascadeOpacityEnabled(true);
  if (edition.is(2)) hero.idleAniTwo = 1;
  if (level.run.levelType == look::water) hero.Player->setColor(underWaterTint);
  if (edition.dusk()) makeRopeEnd(level);

  const double bubbleLift = edition.dusk() ? -10 : edition.is(2) ? 0 : edition.is(1) ? 7 : -4;
  hero.bubble = place(*hero.Player, fileSprite("bubbleUnver.png"),
                      hero.Player->contentSize().centre() + level.layout.scaled(0, bubbleLift), 2);
  hero.bubble->setOpacity(0);
  hero.bubble->setScale(0.68f);

  const char* hat = level.gui().iHerz() == 4 ? "Tib_Helm_Standard.png" : "Tib_Hat_Standard.png";
  // Edition 1 gets an empty, hidden node, so `playersHat` can be used without a test for null.
  hero.playersHat =
      place(*hero.Player, edition.is(1) ? CCSprite::node() : frameSprite(hat), Point(2.4, 1.5) * level.ts());
  hero.playersHat->setVisible(!edition.is(1));
}

void makeRainbows(Level& level) {
  makeStartRainbow(level);
  makeEndRainbow(level);
  // Only hidden, not left out: `resumeAtBossFight` takes its position from this rainbow.
  level.objects.EndRainbow->setVisible(!level.endsByClock());
  // In the first two editions a bonus level lets the camera run on far to the right.
  if (level.run.bonusLevelEnabled != 0 && !level.edition.is(3))
    level.view.rightboarder = -4570 * level.layout.iPadFactor;
}

// The walk goes from left to right, so the zones are already in order.
void activateStartZone(Level& level) {
  LevelView& view = level.view;
  view.YOffset = 0;
  // Searching from the far end finds the nearest zone behind the hero: with zones at 2, 10 and 30
  // and the hero at 12, the one at 10 starts. If none lies behind him, the offset stays 0.
  for (auto zone = view.newCameraSetting.rbegin(); zone != view.newCameraSetting.rend(); ++zone) {
    if (!zone->init || zone->Position.x >= level.heroOnMap().x) continue;
    zone->activated = true;
    view.yScrollen = zone->YSide;
    view.YOffset = static_cast<float>(zone->Position.y);
    return;
  }
}

void makeRope(Level& level) {
  if (!level.edition.hasRopes()) return;
  constexpr Point outOfSight{99999, 0};
  Rope& rope = level.hero.rope;
  // The pieces are made once and parked far off to the right, together with the hook.
  for (int i = 0; i < 30; ++i) {
    rope.SeilArray.addObject(place(level.layer, frameSprite(level.edition.picture("Seil")), outOfSight, 1));
  }
  rope.Haken = place(level.layer, frameSprite(level.edition.picture("Haken")), outOfSight, 3);
}

void trimCameraBorders(Level& level) {
  const float ts = level.ts();
  LevelView& view = level.view;
  // The strip that zooming hides on each side: a width of 480 at a scale of 1.25 shows 384, so 48
  // are lost left and right. Both limits move outwards by that much, and the edges of the level
  // can still be reached. A scale below 1 gives a negative value and narrows the range.
  const float zoomedAway = (level.layout.ScreenWidth - level.layout.ScreenWidth / view.scaleFactor) / 2;
  // The limits are changed in place, so this may run only once after `setCameraBorders`.
  view.leftboarder += zoomedAway;
  view.rightboarder -= zoomedAway + (level.edition.is(2) ? ts : 0);
  if (!level.edition.dusk()) return;

  view.leftboarder += (level.terrain.TowerLevel && !level.layout.isTablet ? 0.25f : 0.5f) * ts;
  if (level.layout.isTablet) return;
  view.rightboarder -= 0.75f * ts;
  // Takes back half a tile of what was added to the left limit above.
  if (level.run.levelType == look::water) view.leftboarder -= 0.5f * ts;
}

void startZoomedIn(Level& level) {
  if (!level.edition.dusk() || level.run.levelType == look::water) return;
  const float zoom = level.run.selectedPart == 1 ? 1.29f : 1.1f;
  // The layer grows around its middle; this keeps its lower left corner, where the hero starts, in place.
  const Point shift = level.layout.centre() * (zoom - 1);
  // With a width of 480 and a zoom of 1.29, growing pushes the left edge out by 240 * 0.29 = 69.6,
  // and the shift brings it back by the same.
  level.layer.setScale(zoom);
  level.layer.setPosition(shift);
  level.gui().setScale(1 / zoom);
  // The interface is a child of the layer, so it gets the inverse scale and shift and looks
  // unchanged on the screen.
  level.gui().setPosition(-shift / zoom);
  level.view.gameStartsZoom = true;
}

void makeCompanions(Level& level) {
  if (!level.edition.dusk()) return;
  level.hero.companions = {makeCompanion(level, 32), makeCompanion(level, 42), true, true};
  // He already has this height, but in cocos2d a child that is reordered is drawn after the others
  // of the same height.
  level.layer.reorderChild(level.hero.Player, 4);
  if (level.run.selectedPart == 1)
    level.objects.Rainbow->setPosition(level.hero.position() + level.layout.scaled(-52, 47));
}

void resumeAtBossFight(Level& level) {
  if (!key::bossFight.asBool()) return;
  const Point fromRainbow = level.edition.isPlainThird() ? Point(-150, -157)
                            : level.edition.is(2)        ? Point(-110, -157)
                                                         : Point(-230, 2.5);
  CCSprite& hero = *level.hero.Player;
  // First he is put at his place near the end rainbow, which may be far outside the screen.
  hero.setPosition(level.objects.EndRainbow->position() + fromRainbow * level.tf());
  // The camera only follows a hero who is already on the screen: the world comes to him first.
  const double toView = screenSpot(level, 180) - hero.position().x;
  // World and hero move by the same distance, so he keeps his place on the map. If he is at 8000
  // and the spot at 180, both move by -7820.
  scrollSideways(level, toView);
  shiftBy(hero, {toView, 0});
  settleCamera(level, 150);
  // A rewind that runs out of trail brings him back here, not to the far start of the level.
  markTrailStart(level);

  CCSprite* pole = level.checkpoints.mapFlagPole;
  if (!pole) return;
  pole->setPosition(poleFoot(level) - level.layout.scaled(20, 0));
  pole->setVisible(true);
  pole->setOpacity(0);
  pole->runAction(fadeIn(0.5));
}

void makeAutoPauseSign(Level& level) {
  AutoPause& autoPause = level.autoPause;
  const LevelLayout& layout = level.layout;
  // Read in every edition, while the sign and the button below are made only in edition 1.
  autoPause.tapToContinueEnabled = key::tapToContinueEnabled.asBool();
  if (!level.edition.is(1)) return;

  CCSprite* sign =
      place(level.layer, fileSprite("tapToContinue.png"), layout.centre() + layout.scaled(0, 25), 10);
  sign->setVisible(false);
  sign->setCascadeOpacityEnabled(true);
  sign->runAction(pulse(1.1f, 1));
  // Half as large again as the screen, so the edges stay out of view while the sign pulses and
  // takes the shade along.
  CCLayerColor* shade =
      CCLayerColor::layerWithColor({0, 0, 0, 125}, 1.5f * layout.ScreenWidth, 1.5f * layout.ScreenHeight);
  // A cocos2d layer is placed by its lower left corner, so half its own size is taken off to
  // centre it on the sign.
  place(*sign, shade, sign->contentSize().centre() - shade->contentSize().centre(), -1);
  autoPause.tapToContinue = sign;

  // The selector belongs to `gameEngine`, so the layer handed over as target must be one.
  CCMenuItemImage* button =
      fileButton("autoPauseEnabled.png", &level.layer, SELECTOR(gameEngine, enableTapToContinue));
  button->setPosition(Point(layout.ScreenWidth, layout.ScreenHeight) - layout.scaled(130, 23));
  button->setVisible(false);
  // Above the sign at 10, so the shade does not darken the button.
  level.layer.addChild(menuOf({button}), 12);
  autoPause.tapToContinueButton = button;
}

}  // namespace tib
