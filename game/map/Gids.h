#pragma once

#include <cstdint>

/// The tiles of "WorldMap.tmx" that mean something. A number, such as a level's, is the gid in the same cell
/// of "Information". The scenery that moves is listed in Scenery.cpp.
namespace tib::worldmap::gid {

// "Levels". Any other tile there is a level.
inline constexpr uint32_t firstStorySign = 28;
inline constexpr uint32_t storySignStep = 32;
inline constexpr uint32_t storySigns = 6;
inline constexpr uint32_t fogSource = 264;
inline constexpr uint32_t bonusPath = 1001;

// "GoldPot".
inline constexpr uint32_t bonus = 329;
inline constexpr uint32_t firstDifficulty = 609;
inline constexpr uint32_t lastDifficulty = 611;
inline constexpr uint32_t promotionSigns = 674;

// "Deko".
inline constexpr uint32_t lake = 300;
inline constexpr uint32_t waymark = 321;
inline constexpr uint32_t cave = 327;
inline constexpr uint32_t castle = 360;

// "BG": what carries a path, and vanishes with it.
inline constexpr uint32_t pathSupports[] = {545, 546, 547, 577};

// "City Layer".
inline constexpr uint32_t alternativeRoute = 297;

/// The comic, 1 to 6, of a story sign; 0 for any other tile.
constexpr int comicOf(uint32_t tile) {
  const uint32_t index = (tile - firstStorySign) / storySignStep;
  return tile == firstStorySign + index * storySignStep && index < storySigns ? static_cast<int>(index) + 1
                                                                              : 0;
}

}  // namespace tib::worldmap::gid
