#include "game/level/effects/Clouds.h"

#include <cmath>

#include "game/level/state/World.h"

namespace tib {
namespace {

/// Whatever leaves by one edge comes back at the other.
double wrapped(double value, double margin, double extent) {
  const double span = extent + 2 * margin;
  return value < -margin ? value + span : value > extent + margin ? value - span : value;
}

}  // namespace

void Wolken(World& world) {
  const LevelLayout& layout = world.layout;
  for (CCSprite& cloud : world.backdrop.cloudArray) {
    // Flames, eyes and snowflakes hang on the near background and go where it goes.
    if (cloud.parent() == world.backdrop.BG_2a || cloud.parent() == world.backdrop.BG_2b) continue;

    const bool isSpeck = cloud.xSpeed != 0;
    const double margin = cloud.contentSize().width * cloud.scaleX();
    Point position = cloud.position();
    position.x = wrapped(position.x - (isSpeck ? cloud.xSpeed : 0.12 * cloud.scaleX() * world.tf()), margin,
                         layout.ScreenWidth);
    if (isSpeck) {
      const double sway = std::sin(position.x / cloud.ySpeed) * cloud.xSpeed;
      position.y = wrapped(position.y + sway, margin, layout.ScreenHeight);
    }
    cloud.setPosition(position);
  }
}

}  // namespace tib
