#pragma once

#include <cstdint>

namespace tib {

/// A tile's number in the tile set; 0 is an empty cell. A number means different things in different layers.
using Gid = uint32_t;

/// The layer "Items": terrain, and marks that other things read.
namespace gid {

inline constexpr Gid plainTop = 3;
inline constexpr Gid ornateTop = 4;
inline constexpr Gid stone = 6;
inline constexpr Gid variantMarkA = 7;  ///< Kept only in the plain variant.
inline constexpr Gid finish = 13;
inline constexpr Gid fill = 21;
inline constexpr Gid fillVariantA = 22;
inline constexpr Gid itemBlock = 24;
inline constexpr Gid variantMarkB = 25;
inline constexpr Gid doorFiller = 27;
inline constexpr Gid tutorialStop = 31;
inline constexpr Gid fillVariantB = 39;
inline constexpr Gid damagedStone = 42;
inline constexpr Gid duskHint = 43;
inline constexpr Gid ledge = 44;  ///< Carries from above only, but turns enemies and stops shots.
inline constexpr Gid waitForHero = 51;
inline constexpr Gid randomBlock = 60;
inline constexpr Gid slantedTrunk = 61;
inline constexpr Gid pathCoin = 69;
inline constexpr Gid trunk = 80;
inline constexpr Gid pathFiveCoin = 105;
inline constexpr Gid floorSpikes = 116;
inline constexpr Gid ceilingSpikes = 117;
inline constexpr Gid firstHiddenBlock = 121;  ///< A colour block whose switch is off.
inline constexpr Gid lastHiddenBlock = 124;
inline constexpr Gid vanishingBlock = 125;
inline constexpr Gid pathSaw = 138;
inline constexpr Gid firstLateLedge = 146;  ///< Not in edition 1.
inline constexpr Gid lastLateLedge = 148;
inline constexpr Gid arenaGate = 161;
inline constexpr Gid candle = 166;
inline constexpr Gid ropePoint = 190;
inline constexpr Gid miniGameDoor = 206;
inline constexpr Gid pathHazard = 213;
inline constexpr Gid waitForHeroOnPath = 230;
/// Hints 1 to 5.
inline constexpr Gid hintSigns[] = {243, 261, 279, 297, 315};

}  // namespace gid

/// The layer "Info", which is never shown: where objects start.
namespace mark {

inline constexpr Gid start = 14;
inline constexpr Gid fixedZone = 15;
inline constexpr Gid cameraTop = 16;
inline constexpr Gid shadowPoint = 17;
inline constexpr Gid erase = 18;  ///< In the layer "Bonus".
inline constexpr Gid checkpoint = 32;
inline constexpr Gid followingZone = 33;
inline constexpr Gid speedLevel = 34;
inline constexpr Gid helpSign = 35;
inline constexpr Gid groupWaits = 49;
inline constexpr Gid groupStartSide = 50;
inline constexpr Gid groupOfThree = 52;
inline constexpr Gid largestGroup = 54;
inline constexpr Gid oneTilePlatform = 63;
inline constexpr Gid magnet = 67;
inline constexpr Gid pineCone = 68;
inline constexpr Gid coin = 69;
inline constexpr Gid pot = 70;
inline constexpr Gid gravity = 71;
inline constexpr Gid key = 72;
inline constexpr Gid extraLife = 85;
inline constexpr Gid extraTime = 86;
inline constexpr Gid runFaster = 87;
inline constexpr Gid jumpHigher = 88;
inline constexpr Gid invincible = 89;
inline constexpr Gid shamrock = 90;
inline constexpr Gid fiveCoin = 105;
inline constexpr Gid bubbleBelow = 106;
inline constexpr Gid specialBeetle = 121;  ///< In edition 1.
inline constexpr Gid firstColour = 121;    ///< In duskvale.
inline constexpr Gid lastColour = 124;
inline constexpr Gid beetle = 139;
inline constexpr Gid blueSnail = 140;
inline constexpr Gid redSnail = 141;
inline constexpr Gid stingBeetle = 142;
inline constexpr Gid wasp = 143;
inline constexpr Gid treeBeetle = 144;
inline constexpr Gid rocketLevel = 156;
inline constexpr Gid fireball = 157;
inline constexpr Gid bird = 158;
inline constexpr Gid bumbleBee = 159;
inline constexpr Gid goblin = 160;
inline constexpr Gid endEnemy = 161;
inline constexpr Gid rocket = 162;
inline constexpr Gid redPortal2 = 170;
inline constexpr Gid bluePortal2 = 171;
inline constexpr Gid ice = 172;
inline constexpr Gid spikeBeetle = 174;
inline constexpr Gid jellyfish = 175;
inline constexpr Gid fish = 176;
inline constexpr Gid secondFireball = 177;
inline constexpr Gid thirdFireball = 178;
inline constexpr Gid piranha = 179;
inline constexpr Gid spikePlant = 180;
inline constexpr Gid shrubA = 181;
inline constexpr Gid shrubB = 182;
inline constexpr Gid tree = 183;
inline constexpr Gid bushA = 184;
inline constexpr Gid bushB = 185;
inline constexpr Gid shrubC = 186;
inline constexpr Gid redPortal1 = 188;
inline constexpr Gid bluePortal1 = 189;
inline constexpr Gid spider = 193;
inline constexpr Gid toad = 194;
inline constexpr Gid spikeToad = 195;
inline constexpr Gid wallSaw = 196;
inline constexpr Gid drippingPlant = 197;
inline constexpr Gid pufferFish = 198;
inline constexpr Gid flowerA = 199;  ///< In the castle, a candelabra.
inline constexpr Gid flowerB = 200;
inline constexpr Gid flowerC = 201;
inline constexpr Gid candle = 202;
inline constexpr Gid fence = 203;
inline constexpr Gid miniGamePrize = 207;
inline constexpr Gid cannon = 208;
inline constexpr Gid cannonAim = 209;
inline constexpr Gid rock = 211;
inline constexpr Gid smallRock = 212;
inline constexpr Gid bigRock = 213;
inline constexpr Gid highLeapingFish = 214;
inline constexpr Gid leapingFish = 215;
inline constexpr Gid flail = 216;
inline constexpr Gid plunger = 224;
inline constexpr Gid fadingPlatform = 227;
inline constexpr Gid sinkingPlatform = 228;
/// Each path platform is followed by four marks of its own: path, crossing, end, and end with a fall.
inline constexpr Gid pathPlatformA = 229;
inline constexpr Gid pathA = 230;
inline constexpr Gid crossingA = 231;
inline constexpr Gid fallA = 233;
inline constexpr Gid fallingPlatform = 246;
inline constexpr Gid pathPlatformB = 247;
inline constexpr Gid floatingWood = 264;
inline constexpr Gid pathPlatformC = 265;

}  // namespace mark

/// The layer "Waterbridge": liquids and what lies in front.
namespace bridge {

inline constexpr Gid smallestRadius = 50;  ///< Of a rotating group: one tile, and up to five.
inline constexpr Gid largestRadius = 54;
inline constexpr Gid swayingPlanks[] = {55, 73, 91};
inline constexpr Gid waterfall = 132;
inline constexpr Gid waterSurface = 150;
inline constexpr Gid lavaSurface = 151;
inline constexpr Gid waterBody = 168;
inline constexpr Gid deadly = 169;

}  // namespace bridge

}  // namespace tib
