/*
 * A counter kept in the world's objects sends out a wave of rockets, one for each lane. They are
 * wasps added to `itemArray`, which fade in at the edge of the screen while a line shows the path
 * ahead of them.
 */
#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayerColor.h"
#include "game/common/Nodes.h"
#include "game/level/world/Body.h"
#include "game/level/world/Steps.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

constexpr int framesBetweenWaves = 600;
constexpr float rocketSpeed = 3.25f;
constexpr double warningSeconds = 3.5;

/// Heights are shares of the screen's.
constexpr double bandHeight = 0.375;
// The two bands meet at half the screen's height, 0.125 to 0.5 and 0.5 to 0.875, and each is flown
// from both sides.
constexpr struct Lane {
  bool fliesLeft;
  double bandBottom;
} lanes[] = {{true, 0.5}, {false, 0.125}, {true, 0.125}, {false, 0.5}};

// It reaches forwards, and is mirrored with the rocket.
void addWarningLine(const World& world, CCSprite& rocket) {
  const float length = world.layout.ScreenWidth;
  CCLayerColor* line = CCLayerColor::layerWithColor({255, 255, 255, 255}, length, world.tf());
  line->setAnchorPoint({0, 0.5});
  line->setTag(childTag::warningLine);
  // As a child of the rocket the line takes on its scale, so at 1.25 it is longer than the screen
  // is wide.
  place(rocket, line, rocket.contentSize().centre() - Point(length, 0), -1);
}

void addRocket(World& world, const Lane& lane) {
  const LevelLayout& layout = world.layout;
  const float margin = 15 * layout.iPadFactor;
  const int height = randomBelow(truncated(bandHeight * layout.ScreenHeight));

  CCSprite* rocket = frameSprite("Wasp_0001.png");
  rocket->Type = kind::wasp;
  rocket->kreisSaw = true;
  rocket->Move = (lane.fliesLeft ? rocketSpeed : -rocketSpeed) * world.tf();
  // `xSpeed` and `ySpeed` hold the rocket's starting place here, not speeds.
  rocket->xSpeed = lane.fliesLeft ? layout.ScreenWidth - margin : margin;
  rocket->ySpeed = static_cast<float>(lane.bandBottom * layout.ScreenHeight + height);
  rocket->setScale(1.25f);
  faceLeft(*rocket, lane.fliesLeft);
  world.objects.itemArray.addObject(place(world.layer, rocket, {rocket->xSpeed, rocket->ySpeed}, 2));

  rocket->setOpacity(0);
  rocket->runAction(fadeIn(warningSeconds));
  rocket->setCascadeColorEnabled(true);
  addWarningLine(world, *rocket);
}

}  // namespace

void sendRockets(World& world) {
  int& counter = world.objects.specialRocketLevel;
  // A negative counter keeps the rockets off and is not advanced. The old value is compared, so
  // from 0 the wave comes with the 601st call.
  if (counter < 0 || counter++ != framesBetweenWaves) return;
  counter = 0;
  for (int number = 0; const Lane& lane : lanes) {
    addRocket(world, lane);
    logProgress("rocket {}", number++);
  }
}

}  // namespace tib
