#include "game/common/Sounds.h"
#include "game/level/effects/AnimationSteps.h"
#include "game/level/effects/Cycle.h"
#include "game/level/state/World.h"
#include "platform/base/Numbers.h"

namespace tib {
namespace {

/// The enemies that only loop. Those that are missing here have no frames, or choose their own.
constexpr struct Loop {
  int type;
  Cycle cycle;
  bool hasNightPicture = false;
} loops[] = {
    {kind::beetle, {"Beetle_", 8}},
    {kind::redSnail, {"Snail_red_Move_", 8}},
    {kind::blueSnail, {"Snail_blue_Move_", 8}},
    {kind::bowlBeetle, {"TreeBeetle_", 8}},
    {kind::stingBeetle, {"StingBeetle_", 8}},
    {kind::wasp, {"Wasp_", 8}},
    {kind::fireball, {"fireball_", 6, 2}, true},
    {kind::bird, {"Bird_", 8}, true},
    {kind::bumbleBee, {"BumbleBee_", 8}},
    {kind::fish, {"Fish_", 8}},
    {kind::jellyfish, {"JellyFish_", 8}},
    {kind::piranha, {"Piranha_", 8}},
    {kind::spider, {"Spider_", 4}},
    {kind::crawler, {"SpikeBeetle_", 8}},
    {kind::pufferFish, {"PufferFish_", 8}},
    {kind::chaser, {"Special_Beetle_", 8}},
};

/// The loop of the kind whose pictures this enemy has; null when it has none.
const Loop* loopOf(const CCSprite& enemy) {
  int type = truncated(enemy.Type);
  if (type == kind::fireball && enemy.slopy) type = kind::fish;
  if (type == kind::chaser && enemy.kreisSaw) type = kind::crawler;
  const bool isRolling = isOneOf(type, kind::redSnail, kind::blueSnail) && enemy.goldtopf == 1;
  const Loop* loop = std::ranges::find(loops, type, &Loop::type);
  return loop == std::end(loops) || isRolling || enemy.aufPfad ? nullptr : loop;
}

// In the air the hop shows its own frames.
void animateToad(const World& world, CCSprite& toad) {
  const bool isSpiked = toad.Type == kind::spikeToad;
  if (toad.help <= (isSpiked ? 100 : 50)) return;
  Cycle{isSpiked ? "SpikeToad_" : "Toad_", 7}.laterIf(world.edition.dusk()).show(toad, toad.animationVar++);
}

// Duskvale's plant drops at step 31. Elsewhere `Move` counts up to the drop, and the picture follows it.
void animateDrippingPlant(const World& world, CCSprite& plant) {
  const Cycle swelling = Cycle{"DrippingPlant_", 12}.laterIf(world.edition.dusk());
  if (!world.edition.dusk()) {
    const int frames = truncated(plant.Move);
    return swelling.show(plant, frames < 16 ? 10 + frames / 8 : std::max(frames - 190, 0) / 6);
  }
  plant.animationVar = (plant.animationVar + 1) % 36;
  if (plant.animationVar == 18) playEffect("blobCreateDrop.caf");
  swelling.show(plant, plant.animationVar / 3);
}

// It is out, and harmful, from step 5 to step 24. After its last picture it rests in its hole.
void animateNightBowlBeetle(CCSprite& beetle) {
  constexpr Cycle emerging{"TreeBeetle_", 30};
  beetle.animationVar = beetle.animationVar % (emerging.frames + 20) + 1;
  emerging.show(beetle, std::min(beetle.animationVar, emerging.frames) - 1);
}

}  // namespace

void animateEnemy(World& world, CCSprite& enemy) {
  const bool dusk = world.edition.dusk();
  const int step = world.ticks + static_cast<int>(enemy.tag());
  if (isOneOf(enemy.Type, kind::toad, kind::spikeToad)) return animateToad(world, enemy);
  if (enemy.Type == kind::drippingPlant) return animateDrippingPlant(world, enemy);
  if (dusk && enemy.Type == kind::bowlBeetle) return animateNightBowlBeetle(enemy);
  if (dusk && enemy.Type == kind::crawler) return;  // The saw spins as it crawls.
  if (dusk && enemy.Type == kind::wasp && enemy.slopy) return Cycle{"Rocket_", 4, 2}.show(enemy, step);
  if (const Loop* loop = loopOf(enemy)) {
    loop->cycle.laterIf(dusk && loop->hasNightPicture)
        .show(enemy, enemy.Type == kind::spider ? enemy.animationVar++ : step);
  }
}

}  // namespace tib
