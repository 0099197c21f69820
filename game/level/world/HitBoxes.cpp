/*
 * Works out the rectangles in which the hero, the objects and the pine cones meet. Each lookup
 * first picks a box in points relative to the object, by kind, rotation, animation and edition,
 * with special cases before the default; `around` then scales it and moves it to the object.
 * Contact and target boxes are chosen separately, so an enemy can be hit over another area than
 * the one that touches the hero. Nothing is changed or stored here, so an answer holds only for
 * the positions and states at the time of the call.
 */
#include "game/level/world/HitBoxes.h"

#include "game/gui/gameGUI.h"
#include "game/level/fights/Fighters.h"
#include "game/level/state/Level.h"
#include "game/level/world/Body.h"

// The boxes here are measured from the object's position, in points at tile size 27.

namespace tib {
namespace {

using Box = std::optional<Rect>;

constexpr double tile = 27;
// The origin is the lower left corner: this one reaches 11 points to either side and from 5 to 27
// above the position.
constexpr Rect usualBox{-11, 5, 22, 22};
// Met by a falling hero: it starts 11 points higher than the usual box and is a little narrower,
// 20.25 points.
constexpr Rect usualStompBox{-0.375 * tile, 16, 0.75 * tile, 22};
constexpr Rect wizardBox{-tile, 5, 2 * tile, 4 * tile};
constexpr Rect guardianBodyBox{-2 * tile / 3, 5, 1.5 * tile, 3 * tile};

// Only the box is scaled; the position is already in the layer's space.
Rect around(const World& world, Point position, const Rect& box) {
  return {position + box.origin * world.tf(), box.size * world.tf()};
}

Box around(const World& world, const CCSprite& item, const Box& box) {
  return box ? Box(around(world, item.position(), *box)) : std::nullopt;
}

/// `hangsLow`: under a ceiling, duskvale's longer neck is added at the lower end.
Rect bowlBeetleBox(const World& world, const CCSprite& beetle, bool hangsLow) {
  const double neck = world.edition.dusk() ? 20 : 0;
  const double length = 37 + neck;
  // Rotations are compared exactly, and whatever is not 0, 90 or 180 gets the last box, which
  // reaches to the left.
  if (beetle.rotation() == 0) return {-11, 5, 22, length};
  if (beetle.rotation() == 90) return {-11 + 0.4 * tile, 5 - 0.5 * tile, length, 22};
  // Without a neck it spans −42.25 to −5.25. Duskvale's 20 points lengthen it upwards to 14.75,
  // unless `hangsLow` moves the whole box down to −62.25.
  if (beetle.rotation() == 180) return {-11, 5 - 1.75 * tile - (hangsLow ? neck : 0), 22, length};
  return {-11 - tile - neck, 5 - 0.5 * tile, length, 22};
}

/// Its box lies on the side of its back.
Box crawlerBox(float degrees, const Rect& upright) {
  // Tested from the largest angle down, so the order matters. For contact the caller adds 45,
  // which centres the ranges on the quarter turns: a rotation of 30 gives 75 and stays upright, 60
  // gives 105 and takes the box on the right.
  if (degrees >= 180) return Rect(-11, -27, 22, 22);
  if (degrees >= 90) return Rect(5, -11, 22, 22);
  if (degrees >= 0) return upright;
  if (degrees >= -90) return Rect(-27, -11, 22, 22);
  return std::nullopt;
}

Rect rockBox(const CCSprite& rock, double bigWidth) {
  if (rock.itemVar == rockSize::small) return {-0.45 * tile, 8, 0.9 * tile, 16};
  if (rock.itemVar == rockSize::big) return {-bigWidth / 2, 13, bigWidth, 110};
  return {-0.85 * tile, 13, 1.7 * tile, 29};
}

/// Lower for a hero on a platform.
double duskvaleWaspHeight(const World& world) { return world.hero.OnPlatForm ? 14 : 20; }

Rect endEnemyContactBox(const Level& level, const CCSprite& enemy) {
  const Edition edition = level.edition;
  const int number = level.gui().iLevel();
  // It grows with the level's number, by the same few points on every device.
  const auto grown = [&](double leftShare, double sizeShare) {
    // `around` multiplies by `tf()` again, so the division cancels out: number 40 with a share of
    // 80 adds 0.5 in the layer's space at any scale.
    const double points = number / double{level.tf()};
    // Of the 3.5 tiles, 2.25 lie on the side it faces and 1.25 behind it.
    return Rect(-(facesLeft(enemy) ? 2.25 : 1.25) * tile - points / leftShare, 5,
                3.5 * tile + points / sizeShare, 2 * tile + points / sizeShare);
  };
  if (edition.is(2)) return number == wizardLevel ? wizardBox : grown(80, 80);

  const int which = bossOfLevel(edition, number);
  // Asked before the toadstool's animation, so its spread box counts only for a hero who is not
  // falling.
  if (level.hero.isFalling || isOneOf(which, boss::baron, boss::beetleQueen)) {
    if (level.hero.isFalling && number == level.run.endLevel) return wizardBox;
    return edition.dusk() ? grown(40, 100) : grown(80, 200);
  }
  const bool isSpread = which == boss::toadstool && enemy.animationVar >= 80 && enemy.animationVar <= 95;
  if (isSpread) return {-3.5 * tile, edition.dusk() ? 0.0 : 5.0, 7 * tile, 3.5 * tile};
  return {-0.9 * tile, 5, 1.8 * tile, 3.5 * tile};
}

/// Only for the kinds whose box differs there.
Box duskvaleContactBox(const World& world, const CCSprite& item) {
  const bool isFalling = world.hero.isFalling;
  if (item.Type == kind::wasp) {
    if (item.slopy) return Rect(-81, -25, 132, 54);
    const double height = duskvaleWaspHeight(world);
    return isFalling ? Rect(-0.375 * tile, -5, 0.75 * tile, height + 2) : Rect(-11, -5, 22, height);
  }
  if (item.Type == kind::crawler) {
    // Half the sprite's size in both directions, centred on the position and the same at every
    // rotation: 80 by 60 with `tf()` 2 gives 20 by 15 points, which `around` makes 40 by 30.
    const Size half = item.contentSize() / (2 * world.tf());
    return Rect(-half.centre(), half);
  }
  if (item.Type == kind::rock) return rockBox(item, 4.5 * tile);
  if (item.Type == kind::drippingPlant && !isFalling) return Rect(-11, 15, 22, 22);
  return std::nullopt;
}

Box laterContactBox(const Level& level, const CCSprite& item) {
  const bool isFalling = level.hero.isFalling;
  // Empty means here that duskvale has no box of its own for the kind, and the common rules go on.
  if (const Box box = level.edition.dusk() ? duskvaleContactBox(level, item) : std::nullopt) return box;
  // The lower end of the neck counts only for a hero who is not falling.
  if (item.Type == kind::bowlBeetle) return bowlBeetleBox(level, item, !isFalling);
  if (item.Type == kind::endEnemy) return endEnemyContactBox(level, item);
  if (item.Type == kind::crawler) return crawlerBox(item.rotation() + 45, usualBox);
  if (isFalling) return item.Type == kind::beetle ? Rect(-tile / 2, 5, tile, tile) : usualStompBox;
  const bool hovers = isOneOf(item.Type, kind::wasp, kind::bird, kind::bumbleBee, kind::fish);
  return hovers ? Rect(-11, 10, 22, 22) : usualBox;
}

Rect endEnemyTargetBox(const Level& level) {
  if (level.edition.is(2)) return level.gui().iLevel() == wizardLevel ? wizardBox : guardianBodyBox;
  // Once the green bar is down to `emptyBar`, the box shrinks from three tiles in height to one.
  const bool isStanding = level.gui().Balken_Green()->scaleX() > emptyBar;
  return {-tile / 2, 5, 2 * tile / 3, isStanding ? 3 * tile : tile};
}

Box ownTargetBox(const Level& level, const CCSprite& item) {
  const bool dusk = level.edition.dusk();
  // Asked first, since the bowl beetle would otherwise get its box below.
  if (isInItsHole(level, item)) return std::nullopt;
  if (item.Type == kind::bowlBeetle) return bowlBeetleBox(level, item, false);
  if (item.Type == kind::endEnemy) return endEnemyTargetBox(level);
  if (item.Type == kind::crawler) return crawlerBox(item.rotation(), {-11, 10, 22, 22});
  if (item.Type == kind::goblin) {
    // Measured from the body's feet, below the hips that it hangs from.
    const double feet = (footOf(item).y - item.position().y) / level.tf();
    return item.help == goblinPart::body ? Box(Rect(-10 / level.tf(), 5 + feet, 20, 2 * tile)) : std::nullopt;
  }
  if (isOneOf(item.Type, kind::fish, kind::piranha, kind::pufferFish)) {
    return Rect(-10, dusk && item.Type == kind::piranha ? 8 : 0, 20, tile);
  }
  if (isOneOf(item.Type, kind::bird, kind::bumbleBee)) return Rect(-10, -5, 20, 22);
  if (dusk && item.Type == kind::wasp) return Rect(-10, -5, 20, duskvaleWaspHeight(level));
  if (dusk && item.Type == kind::rock) return rockBox(item, 5 * tile);
  // Two points narrower than the usual contact box, and as high.
  return Rect(-10, 5, 20, 22);
}

}  // namespace

Rect heroContactBox(const World& world) {
  const Hero& hero = world.hero;
  const double width = hero.isFalling ? 19 : 23;
  Rect box(-width / 2, 4, width, world.edition.is(1) ? 37 : 2 * tile);
  // In water his box starts higher, at 17.55 points instead of 4, and is shorter: 27 points while
  // falling, otherwise 40.5.
  if (hero.isSwimming != 0 && !world.edition.is(1)) {
    box.origin.y = 0.65 * tile;
    box.size.height = hero.isFalling ? tile : 1.5 * tile;
  }
  return around(world, hero.position(), box);
}

std::optional<Rect> contactBox(const Level& level, const CCSprite& item) {
  // The first edition has one rule for all kinds, and only the bowl beetle is taller.
  if (level.edition.is(1)) {
    const double width = level.hero.isFalling ? 16 : 22;
    return around(level, item.position(),
                  {-width / 2, 5, width, item.Type == kind::bowlBeetle ? 37.0 : 22.0});
  }
  // The bounding box is already scaled and placed, so it must not go through `around`.
  if (item.Type == kind::plunger) return item.boundingBox();
  return around(level, item, laterContactBox(level, item));
}

std::optional<Rect> targetBox(const Level& level, const CCSprite& item) {
  return around(level, item, ownTargetBox(level, item));
}

Rect weakSpot(const Level& level, const CCSprite& enemy) {
  constexpr Rect head{-tile / 2, 58, tile, tile};
  const bool isWholeBody =
      level.edition.dusk() || bossOfLevel(level.edition, level.gui().iLevel()) == boss::badger;
  return around(level, enemy.position(), isWholeBody ? guardianBodyBox : head);
}

bool isInItsHole(const World& world, const CCSprite& item) {
  // It is out of its hole from frame 5 to frame 24, both included.
  return world.edition.dusk() && item.Type == kind::bowlBeetle &&
         (item.animationVar < 5 || item.animationVar > 24);
}

}  // namespace tib
