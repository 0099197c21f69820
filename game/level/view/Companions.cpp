/*
 * Pulls two shamrocks towards points behind and above the hero, by a fraction of the remaining gap
 * on each call. The first one's gap after the move sets the size of both, and the heart count then
 * decides which are visible.
 */
#include "game/level/view/Companions.h"

#include <cmath>

#include "game/common/Nodes.h"
#include "game/level/state/World.h"

namespace tib {
namespace {

constexpr float fullScale = 0.8f;

Point gapOf(const World& world, const CCSprite& shamrock, double behind) {
  const double facing = world.hero.Player->scaleX() > 0 ? 1 : -1;
  return world.hero.position() + world.layout.scaled(-behind * facing, 46) - shamrock.position();
}

void showByHearts(const Hero& hero, int iHerz) {
  const Companions& companions = hero.companions;
  // Beyond three hearts nothing changes here unless the hero is the robot, who then keeps the
  // first shamrock with another picture and loses the second.
  if (iHerz > 3 && hero.outfit.characterType != Costume::robot) return;
  companions.Herz_2->setVisible(iHerz >= 2);
  companions.Herz_3->setVisible(iHerz == 3);
  if (iHerz >= 2)
    showFrame(*companions.Herz_2, iHerz > 3 ? "pickup_shamrock_Bruno.png" : "pickup_shamrock_01a.png");
}

}  // namespace

void steerCompanions(World& world, int iHerz) {
  Companions& companions = world.hero.companions;
  CCSprite& first = *companions.Herz_2;
  CCSprite& second = *companions.Herz_3;
  const Point firstGap = gapOf(world, first, 32);
  const Point secondGap = gapOf(world, second, 42);
  const bool lags = std::abs(firstGap.x) > 20 * world.layout.iPadFactor;
  if (companions.Herz_2Movement) shiftBy(first, {firstGap.x / (lags ? 7 : 4), firstGap.y / 7});
  if (companions.Herz_3Movement) shiftBy(second, {secondGap.x / (lags ? 8 : 5), secondGap.y / 8.5});

  // They shrink while they are far behind.
  const double lag = std::abs(gapOf(world, first, 32).x);
  // Shrinking starts beyond 50 scaled points but ends only when the scale is back at 0.8, at a lag
  // of about 1.6 (0.4 / 1.6 + 0.55). A lag of 0 is handled apart to avoid the division.
  if (lag > 50 * world.tf()) companions.calculateHerzScale = true;
  const float scale = lag == 0 ? fullScale : std::min(static_cast<float>(0.4 / lag + 0.55), fullScale);
  if (scale == fullScale) companions.calculateHerzScale = false;
  for (const auto& [shamrock, trails] :
       {std::pair(&first, companions.Herz_2Movement), {&second, companions.Herz_3Movement}}) {
    if (trails) {
      shamrock->setScale(companions.calculateHerzScale ? scale : fullScale);
    } else {
      shamrock->setPosition(world.hero.position() + world.layout.scaled(-1, 64));
    }
  }
  showByHearts(world.hero, iHerz);
}

}  // namespace tib
