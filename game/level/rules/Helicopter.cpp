/*
 * Starts a run with the hero already carried forward under a helicopter. activateBoostE moves him
 * or the world to the drop point, credits the pots he passed, runs movement and camera ahead until
 * they settle, and only then hangs the rope and helicopter over him. It finally leaves a flag
 * owed, which plantPendingFlag in Boosts.cpp pays.
 */
#include "game/level/rules/Helicopter.h"

#include <cmath>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/rules/Revival.h"
#include "game/level/rules/TileContact.h"
#include "game/level/state/Level.h"
#include "game/level/view/Camera.h"
#include "game/level/view/WorldShift.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

void hangFromHelicopter(World& world) {
  CCSprite& hero = *world.hero.Player;
  const LevelLayout& layout = world.layout;
  twirl(world.hero, 6, 0.25);
  hero.runAction(fadeIn(1.5));

  const Point middle(hero.contentSize().width / 2, 0);
  // A child of the hero, drawn behind him, so it moves with him; the tag lets plantPendingFlag
  // remove it.
  CCSprite* rope = place(hero, fileSprite("canonBoostRope.png"), middle + layout.scaled(0, 79), -1);
  rope->setTag(childTag::helicopterRope);
  rope->runAction(sequence(delay(2.75), fadeOut(0.25)));

  // Faded out, it stays in the level.
  const Point above = hero.position() + Point(middle.x, 0) + layout.scaled(25, layout.isTablet ? 149 : 129);
  CCSprite* helicopter = place(world.layer, frameSprite("Helicopter_01.png"), above, hero.zOrder());
  helicopter->setScale(0.8f);
  helicopter->runAction(sequence(
      delay(2.9), layout.isTablet ? moveBy(0.85, layout.scaled(0, 220)) : moveBy(0.9, layout.scaled(0, 150)),
      fadeOut(0.25)));
}

void flyToSign(World& world) {
  CCSprite& hero = *world.hero.Player;
  const double unit = world.layout.iPadFactor;
  // Adding the scroll turns the sign's place on the map into a place on the screen.
  const Point drop = world.terrain.scroll() + world.hero.goToCanonBoost;
  // With a unit of 1, a drop at x 500 and the hero at 100, distance.x is 500 - (100 - 152) = 552,
  // which puts him at 652, 152 past the drop.
  Point distance(std::round(drop.x - (hero.position().x - 152 * unit)), std::round(drop.y - 15 * unit));
  if (!shiftsWorld(world, distance.x)) return hero.setPosition({hero.position().x + distance.x, distance.y});

  hero.setPosition({hero.position().x + 200 * unit, 0});
  // The hero covers 200 units himself and the world the rest. In the same example he goes to 300
  // and the world moves by -352, which brings the drop to 148, again 152 behind him.
  distance.x -= 200 * unit;
  shiftWorld(world, -distance);
  shiftFarBackground(world, -distance.x, 0.017);
  world.backdrop.shiftNear({-0.1 * distance.x, -0.27 * distance.y});
}

void creditPotsBehind(const Level& level) {
  for (CCSprite& pot : level.objects.animationArray) {
    if (pot.Type != prop::pot || pot.position().x >= level.heroOnMap().x) continue;
    level.gui().addGoldTopf(pot.goldtopf);
    // The new type keeps a pot from being credited twice, and the far position takes it out of
    // reach.
    pot.Type = prop::collected;
    pot.setPosition({pot.position().x, 999999999.9});
  }
}

}  // namespace

void activateBoostE(Level& level) {
  logProgress("activateBoostE");
  playEffect("helicopter_long.caf");
  const Point drop = level.hero.goToCanonBoost;
  const Point map = level.terrain.scroll();
  const Point hero = level.hero.position();
  const Point corner = hero - level.layout.scaled(76, 55);
  logProgress("CheckFlag {:f} {:f} {:f} {:f}", drop.x, drop.y, map.x, map.y);
  logProgress("CheckFlag2 {:f} {:f} {:f} {:f}", hero.x, hero.y, corner.x, corner.y);
  // On a map without a sign he is set down where he is.
  if (drop != Point()) flyToSign(level);
  // Comes after the flight because it compares the pots with his new place on the map.
  creditPotsBehind(level);

  level.view.offSetPlayer = static_cast<float>(level.terrain.scroll().y);
  // Runs 251 steps of movement and camera within this one call, so he has come down and the view
  // has settled before the helicopter is placed by his position.
  for (int i = 0; i < 251; ++i) {
    Bewegen(level);
    Camera(level);
  }
  // He starts to the left of where the camera brings him to rest: the helicopter hangs above the place
  // where he comes down.
  hangFromHelicopter(level);
  // Boss levels owe no flag, as isFlagForbidden would refuse it there each time.
  level.checkpoints.makeBoostDasap = !level.edition.isBossLevel(level.gui().iLevel());
}

}  // namespace tib
