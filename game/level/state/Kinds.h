#pragma once

#include "engine/core/support/Types.h"

// The codes in the game fields of world objects. `Type` is a float that also counts frames, and the same
// number means different things in different lists, so each list has a namespace of its own.

namespace tib {

/// `Type` in `itemArray`.
namespace kind {

inline constexpr int inert = 1;
inline constexpr int beetle = 2;
inline constexpr int redSnail = 3;
inline constexpr int blueSnail = 4;
inline constexpr int goblin = 5;
inline constexpr int bowlBeetle = 6;
inline constexpr int stingBeetle = 7;
inline constexpr int wasp = 8;
inline constexpr int fireball = 9;
inline constexpr int bird = 10;
inline constexpr int bumbleBee = 11;
inline constexpr int fish = 12;
inline constexpr int jellyfish = 13;
inline constexpr int endEnemy = 14;
inline constexpr int cannon = 15;
inline constexpr int puff = 16;
inline constexpr int spikePlant = 17;
inline constexpr int acidSplash = 17;
inline constexpr int piranha = 18;
inline constexpr int spider = 19;
inline constexpr int toad = 20;
inline constexpr int spikeToad = 21;
inline constexpr int crawler = 22;
inline constexpr int drippingPlant = 23;
inline constexpr int pufferFish = 24;
inline constexpr int puddle = 25;
inline constexpr int plunger = 26;
inline constexpr int neverCulled = 27;  ///< Shown while its `help` is 0, wherever it is.
inline constexpr int chaser = 28;
inline constexpr int rock = 29;

/// From here on `Type` counts the frames of a defeat. These are the values at which its courses begin.
inline constexpr int onItsBack = 30;
inline constexpr int fallingAway = 100;
inline constexpr int lastFalling = 200;
inline constexpr int knockedUp = 215;
inline constexpr int lastDefeated = 400;
/// And from here on those of a snail in its shell.
inline constexpr int shell = 1000;
inline constexpr int closedShell = 1040;

}  // namespace kind

/// `help` of a goblin's three sprites, which share a tag: the order in which they are made, and each names
/// the picture that it shows.
namespace goblinPart {

inline constexpr int body = 0;
inline constexpr int head = 1;
inline constexpr int arm = 2;

}  // namespace goblinPart

/// How high up its picture a goblin's body has its hips, from which it leans towards the hero.
inline constexpr double goblinHips = 0.35;

/// `itemVar` of a falling rock.
namespace rockSize {

inline constexpr int small = 2;
inline constexpr int big = 3;

}  // namespace rockSize

/// `help` of a red snail, also in its shell.
inline constexpr int redSnailMark = 1;
/// `help` of a guardian, the wizard or a boss once the bar is empty.
inline constexpr int endEnemyBeaten = 10;
/// `help` of a plunger that is all the way down.
inline constexpr int plungerPressed = 11;

/// `Type` in `animationArray`.
namespace prop {

inline constexpr int stone = 0;
inline constexpr int itemBlock = 1;
inline constexpr int coin = 2;
inline constexpr int pineCone = 3;
inline constexpr int pot = 4;
inline constexpr int liquid = 5;
inline constexpr int candle = 6;
inline constexpr int powerUp = 7;
inline constexpr int signPost = 8;
inline constexpr int gem = 9;
inline constexpr int collected = 14;
inline constexpr int ice = 15;
inline constexpr int circlingCoin = 23;

/// `goldtopf` of a coin that is a mini-game's letter or bird.
inline constexpr int miniGamePrize = 3;
/// `taubenVar` of duskvale's extra time, which has the `Type` of a coin.
inline constexpr int timeAsCoin = 2;
/// `help` of a power-up that is still inside its block.
inline constexpr int hiddenInBlock = -1;

}  // namespace prop

/// `help` of a stone or an item block.
namespace block {

inline constexpr int plain = 0;
inline constexpr int stone1 = 1;
inline constexpr int stone2 = 2;
inline constexpr int stone3 = 3;
inline constexpr int random = 4;
inline constexpr int crumbling = 5;
inline constexpr int door = 6;
inline constexpr int stone4 = 7;
inline constexpr int vanishing = 8;

/// `goldtopf` of a crumbling stone that is whole. It counts down while the hero stands on it.
inline constexpr int uncrumbled = 91;

/// `itemVar` of a door that was open from the start.
inline constexpr int doorOpen = 6;
/// `itemVar` of one whose plunger has just been pressed.
inline constexpr int doorOpening = 1;

}  // namespace block

/// `itemVar` of a power-up.
namespace powerUp {

inline constexpr int shamrock = 1;
inline constexpr int extraTime = 2;
inline constexpr int runFaster = 3;
inline constexpr int jumpHigher = 4;
inline constexpr int invincible = 5;
inline constexpr int extraLife = 6;
inline constexpr int magnet = 7;
inline constexpr int gravity = 8;
inline constexpr int key = 9;

/// As their pictures name them, from 1.
inline constexpr const char* names[] = {"shamrock", "extratime", "runfaster", "jumphigher", "invincible",
                                        "life",     "magnet",    "gravity",   "key"};

}  // namespace powerUp

/// `Type` in `movingArray`.
namespace platform {

inline constexpr int path = 1;
inline constexpr int falling = 3;
inline constexpr int floating = 5;
inline constexpr int fading = 6;
inline constexpr int rotating = 7;
inline constexpr int sinkingLily = 8;
inline constexpr int sinking = 9;
inline constexpr int fence = 15;

/// `help` of what is in the list only to scroll with it, and is no `gamePlatform`.
inline constexpr int sceneryOnly = 1000;

}  // namespace platform

/// Duskvale's four switch colours, as the pictures of doors and plungers name them.
inline constexpr const char* colourWords[] = {"Red", "Green", "Blue", "Purpur"};

/// Node tags by which a child is found again.
namespace childTag {

inline constexpr int bubble = 10;
inline constexpr int helicopterRope = 21;
inline constexpr int sawBolt = 56;
inline constexpr int thread = 250;
inline constexpr int warningLine = 250;

}  // namespace childTag

/// `levelType`.
namespace look {

inline constexpr unsigned meadow = 1;
inline constexpr unsigned snow = 2;
inline constexpr unsigned desert = 3;
inline constexpr unsigned castle = 4;
inline constexpr unsigned cave = 5;
inline constexpr unsigned water = 6;
inline constexpr unsigned sky = 7;
inline constexpr unsigned swamp = 8;
inline constexpr unsigned iceCave = 9;

}  // namespace look

/// What the water look does to the hero and the pickups.
inline constexpr ccColor3B underWaterTint{221, 227, 230};

/// `isOneOf(sprite.Type, kind::toad, kind::spikeToad)`
template <class T, class... Candidates>
constexpr bool isOneOf(T value, Candidates... candidates) {
  return ((value == static_cast<T>(candidates)) || ...);
}

}  // namespace tib
