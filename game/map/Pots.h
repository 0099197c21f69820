#pragma once

#include "game/map/MapScene.h"

// The pots of gold that have been found.

namespace tib::worldmap {

/// What has been won in one level.
struct Haul {
  int potCode = 0;
  bool hasMedal = false;

  /// `pot` is 0 to 2, from the left.
  bool has(int pot) const;
};

Haul haulOf(int level, bool isAlternative);

/// The pots that open a bonus level, and those found towards it.
int potsNeeded(const MapScene& map, int bonus);
int potsFound(int bonus);
/// A level marks its bonus as played with a count beyond the possible.
bool isBonusPlayed(const MapScene& map, int bonus);

/// Recounts them, and notes what the gain since the last visit has unlocked.
void countPots(MapScene& map);
void addPotCounter(MapScene& map);

inline constexpr int tournamentPots = 25;
/// Of a pot or medal that has not been won.
inline constexpr uint8_t dimmed = 100;

}  // namespace tib::worldmap
