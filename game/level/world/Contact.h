#pragma once

namespace tib {

class CCSprite;
struct Level;
struct World;

/// How much of the frame's world step is still to run.
enum class AfterContact { goOn, endItemPass, endWorldStep };

/// If an object of `itemArray` touches the hero, it hurts him, is defeated, or is pressed or entered.
AfterContact meetHero(Level& level, CCSprite& item);

// What a stomp and a pine cone do alike.

/// The sound of this kind's defeat.
void playDefeatSound(const CCSprite& enemy);
/// It lies on its back and leaves a drop; in duskvale it is gone at once.
void flattenBeetle(const World& world, CCSprite& beetle);
/// All three parts, by any one of them.
void defeatGoblin(const World& world, const CCSprite& part);

}  // namespace tib
