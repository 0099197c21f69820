/*
 * A spider drops and climbs as a `Plummet` with speeds of its own. Its thread is stretched after
 * the step, so that it fits the new height.
 */
#include "game/common/Sounds.h"
#include "game/level/world/Plummet.h"
#include "game/level/world/Steps.h"

namespace tib {
namespace {

// `ySpeed` is the height on the map from which it hangs.
void stretchThread(const World& world, CCSprite& spider) {
  CCNode* thread = spider.getChildByTag(childTag::thread);
  // The scroll is taken off to compare heights on the map: hung from 200 and now at 100, with
  // tiles of 27, it needs 73 points of thread.
  const double length = spider.ySpeed - (spider.position().y - world.terrain.scroll().y) - world.ts();
  if (thread) thread->setScaleY(static_cast<float>(length / world.tf() / (world.edition.dusk() ? 1.35 : 1)));
}

}  // namespace

void stepSpider(World& world, CCSprite& spider) {
  Plummet plummet = narrowPlummet(world, 0, 23);
  plummet.settingOff = plummet.falling = 1;
  plummet.liftingOff = world.edition.dusk() ? 1.0 / 3 : 1;

  const double y = spider.position().y, height = spider.contentSize().height;
  const bool isInSight = y > -height && y < world.layout.ScreenHeight + height;
  const PlummetEvent event = stepPlummet(world, spider, plummet);
  if (event == PlummetEvent::setsOff) playEffect("SpiderGoesDown.caf");
  if (event == PlummetEvent::liftsOff && isInSight) playEffect("SpiderGoesUp.caf");
  stretchThread(world, spider);
}

}  // namespace tib
