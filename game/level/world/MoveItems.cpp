/*
 * Gives each moving thing its turn in a frame and decides when the frame ends early. A visible
 * item is first moved by the step for its kind and only then meets the hero, so contact is judged
 * at its new place. The meeting's answer travels back up to `moveItems`.
 */
#include "game/level/world/MoveItems.h"

#include "game/level/state/Level.h"
#include "game/level/world/Contact.h"
#include "game/level/world/Shots.h"
#include "game/level/world/Steps.h"
#include "platform/base/Numbers.h"

namespace tib {
namespace {

void stepKind(Level& level, CCSprite& item) {
  switch (truncated(item.Type)) {
    case kind::beetle:
    case kind::stingBeetle: return stepBeetle(level, item);
    case kind::redSnail:
    case kind::blueSnail: return stepSnail(level, item);
    case kind::chaser: return stepChaser(level, item);
    case kind::piranha: return stepPiranha(level, item);
    case kind::endEnemy: return stepEndEnemy(level, item);
    case kind::toad:
    case kind::spikeToad: return stepToad(level, item);
    case kind::crawler: return stepCrawler(level, item);
    case kind::wasp: return stepWasp(level, item);
    case kind::pufferFish: return stepPufferFish(level, item);
    case kind::fireball: return stepJumper(level, item);
    case kind::drippingPlant: return stepDrippingPlant(level, item);
    case kind::goblin: return stepGoblin(level, item);
    case kind::bumbleBee:
    case kind::bird:
    case kind::jellyfish:
    case kind::fish: return stepSwinger(level, item);
    case kind::spider: return stepSpider(level, item);
    case kind::rock: return stepRock(level, item);
    case kind::bowlBeetle: return stepBowlBeetle(level, item);
    case kind::plunger: return stepPlunger(level, item);
  }
}

AfterContact takeTurn(Level& level, CCSprite& item) {
  // Defeated items are moved but never meet the hero. This comes before the shell test, which has
  // no upper limit.
  if (item.Type >= kind::onItsBack && item.Type <= kind::lastDefeated) {
    stepDefeated(level, item);
    return AfterContact::goOn;
  }
  // A shell takes this step as well as any step that `stepKind` has for its `Type`.
  if (item.Type >= kind::shell) stepShell(level, item);
  stepKind(level, item);
  return meetHero(level, item);
}

AfterContact passItems(Level& level) {
  // Any answer but `goOn` costs the remaining items their turn; only `endWorldStep` also skips
  // portals and shots.
  for (CCSprite& item : level.objects.itemArray) {
    if (!item.visible()) continue;
    if (const AfterContact next = takeTurn(level, item); next != AfterContact::goOn) return next;
  }
  return AfterContact::goOn;
}

}  // namespace

void moveItems(Level& level) {
  sendRockets(level);
  movePlatforms(level);
  if (passItems(level) == AfterContact::endWorldStep) return;
  passPortals(level);
  moveShots(level);
}

}  // namespace tib
