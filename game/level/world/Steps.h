#pragma once

// One frame of each kind in `itemArray`, and of the world's other lists. Each is in the file of its name.

namespace tib {

class CCSprite;
struct Level;
struct World;

void sendRockets(World& world);
void movePlatforms(Level& level);
void passPortals(Level& level);

void stepDefeated(Level& level, CCSprite& enemy);
void stepShell(World& world, CCSprite& shell);

/// Also the sting beetle.
void stepBeetle(World& world, CCSprite& beetle);
void stepSnail(World& world, CCSprite& snail);
void stepChaser(World& world, CCSprite& chaser);
void stepPiranha(World& world, CCSprite& piranha);
void stepEndEnemy(Level& level, CCSprite& enemy);
/// Also the spike toad.
void stepToad(World& world, CCSprite& toad);
void stepCrawler(World& world, CCSprite& crawler);

void stepWasp(World& world, CCSprite& wasp);
void stepPufferFish(World& world, CCSprite& fish);
/// A fireball or a leaping fish.
void stepJumper(World& world, CCSprite& jumper);
void stepDrippingPlant(World& world, CCSprite& plant);
void stepGoblin(World& world, CCSprite& part);
/// A bumble bee, a bird, a jellyfish or a fish.
void stepSwinger(World& world, CCSprite& swinger);
void stepSpider(World& world, CCSprite& spider);
void stepRock(Level& level, CCSprite& rock);
void stepBowlBeetle(World& world, CCSprite& beetle);
void stepPlunger(Level& level, CCSprite& plunger);

/// Makes the blocks of a duskvale switch's colour solid, for good.
void switchColourOn(Level& level, const CCSprite& plunger);
/// Takes the hero in and fires him at once.
void fireCannon(World& world, CCSprite& cannon);

}  // namespace tib
