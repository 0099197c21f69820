#include "game/level/world/Steps.h"
#include "game/level/world/Walker.h"

// The spike beetle, and duskvale's saw, which go round blocks. `taubenVar` is its angle, and `goldtopf` what
// a turn adds to that in every frame.

namespace tib {
namespace {

/// The way it crawls at an angle. Its head is a quarter turn clockwise from that.
Point headingAt(int degrees) {
  switch (degrees) {
    case 0: return {-1, 0};
    case 90: return {0, 1};
    case 180: return {1, 0};
    default: return {0, -1};
  }
}

void crawl(const World& world, CCSprite& crawler) {
  const bool dusk = world.edition.dusk();
  const Point ahead = headingAt(crawler.taubenVar);
  const Point up(ahead.y, -ahead.x);
  const Point front = crawler.position() + ahead * (dusk ? 0.04 : 0.5) * world.ts();
  const int turnSpeed = dusk ? 90 : 2;

  if (isWall(world, probeGid(world, front + up * (dusk ? 0.5 : 1) * world.ts()))) {
    crawler.goldtopf = turnSpeed;
  } else if (isWall(world, probeGid(world, front - up * (dusk ? 15 : 5) * world.tf()))) {
    shiftBy(crawler, ahead * 0.5 * world.tf());
  } else {
    crawler.goldtopf = -turnSpeed;
  }
}

// Round an outer corner it pivots on its feet. Through an inner one it also moves a tile on each axis.
void turn(const World& world, CCSprite& crawler) {
  int& angle = crawler.taubenVar;
  angle += crawler.goldtopf;
  if (crawler.goldtopf > 0 && angle > -90) {
    shiftBy(crawler, Point(angle > 90 ? 1 : -1, angle > 0 && angle <= 180 ? 1 : -1) * world.ts() / 45);
  }
  if (angle % 90 != 0) return;
  crawler.goldtopf = 0;
  if (angle == -180) angle = 180;
  if (angle == 270) angle = -90;
}

}  // namespace

void stepCrawler(World& world, CCSprite& crawler) {
  if (crawler.goldtopf == 0) crawl(world, crawler);
  if (crawler.goldtopf != 0) turn(world, crawler);

  if (!world.edition.dusk()) return crawler.setRotation(static_cast<float>(crawler.taubenVar));
  turnBy(crawler, -3.5);
  if (CCNode* bolt = crawler.getChildByTag(childTag::sawBolt)) bolt->setRotation(-crawler.rotation());
}

}  // namespace tib
