/*
 * Holds the small steps that the bubble ride and the rewind share when they bring the hero back:
 * resetting his state, turning him about, and picking out the objects near him that must go.
 * Closeness is measured from his current position, so he has to be moved first.
 */
#include "game/level/rules/Revival.h"

#include <cmath>

#include "engine/core/actions/Storyboard.h"
#include "game/level/state/World.h"

namespace tib {

void revive(Hero& hero) {
  hero.isDead = false;
  hero.Player->stopActionByTag(deathHopTag);
  hero.left = hero.right = 0;
  hero.isJumping = false;
  // His death may have cut a fade or a twirl short.
  hero.Player->setOpacity(255);
  hero.kanonenBoosterEnabled = false;
}

void twirl(Hero& hero, int turns, double halfTurnSeconds) {
  const float x = hero.Player->scaleX();
  const float y = hero.Player->scaleY();
  hero.Player->runAction(
      sequence(repeat(sequence(scaleTo(halfTurnSeconds, -x, y), scaleTo(halfTurnSeconds, x, y)), turns),
               call([&hero, x] {
                 hero.Player->setScaleX(x);
                 hero.kanonenBoosterEnabled = false;
               })));
}

bool isCloseToHero(const World& world, const CCSprite& item) {
  const Point gap = item.position() - world.hero.position();
  // A square reaching less than seven tiles each way, not a circle.
  return std::max(std::abs(gap.x), std::abs(gap.y)) < 7 * world.ts();
}

void parkWithItsParts(const World& world, CCSprite& item) {
  constexpr Point outOfPlay{-999999, -999999};
  item.setPosition(outOfPlay);
  // An untagged item has no parts, and matching on this tag would park every other untagged object
  // too.
  if (item.tag() == kCCNodeTagInvalid) return;
  for (CCSprite& part : world.objects.itemArray) {
    if (part.tag() == item.tag()) part.setPosition(outOfPlay);
  }
}

bool isFixture(const CCSprite& item) {
  return isOneOf(item.Type, kind::inert, kind::endEnemy, kind::cannon, kind::plunger, kind::rock);
}

void unmaskFish(CCSprite& item) {
  if (item.Type == kind::fireball && item.slopy) item.Type = kind::fish;
}

}  // namespace tib
