#pragma once

// What the ways of setting the hero down somewhere share: the rewind, the bubble, a flag and the helicopter.

namespace tib {

class CCSprite;
struct Hero;
struct World;

/// Of the action with which a dead hero hops off the screen.
inline constexpr int deathHopTag = 7;

/// Lets him live, and die, again.
void revive(Hero& hero);
/// Turns him round and back `turns` times, and then gives the camera back its usual spot.
void twirl(Hero& hero, int turns, double halfTurnSeconds);

/// Whether an object of `itemArray` is too close to a hero who has just been set down.
bool isCloseToHero(const World& world, const CCSprite& item);
/// Takes it out of play with everything that shares its tag, as a goblin's limbs do.
void parkWithItsParts(const World& world, CCSprite& item);
/// Whether a clearing leaves it alone.
bool isFixture(const CCSprite& item);
/// A leaping fish moves as a fireball does, but has to burst as what it is.
void unmaskFish(CCSprite& item);

}  // namespace tib
