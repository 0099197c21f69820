#pragma once

#include "game/level/world/Body.h"

// The steps of which every walking enemy is made. `Move` is subtracted from x, so a positive one walks left.

namespace tib {

/// In points at tile size 27: how far inside a tile's width the probes stand.
inline constexpr double usualInset = 2.7;

/// Whether a tile turns a walker, and carries it.
bool isWall(const World& world, Gid tile);

struct WallProbe {
  bool isBlocked = false;
  bool leftIsSolid = false;
  bool rightIsSolid = false;
};

/// A walker on a slope is never blocked.
WallProbe probeWalls(const World& world, const CCSprite& walker, double inset = usualInset);
/// Reverses, and takes one step.
void turnRound(CCSprite& walker);
void turnAtWalls(const World& world, CCSprite& walker, double inset = usualInset);

/// The tiles under a walker, and the one above it.
struct Footing {
  Gid left = 0;
  Gid right = 0;
  Gid centre = 0;
  Gid head = 0;

  bool isOnGround(const World& world) const { return isWall(world, left) || isWall(world, right); }
};

Footing probeFeet(World& world, const CCSprite& walker, double inset = usualInset);

/// How far a tile's surface rises over its width, going left: 1, 0.5, −0.5 or −1, and 0 for no slope.
double riseToTheLeft(const World& world, Gid tile);
/// Walks and tilts along the slope under the walker's centre. Answers false where there is none.
bool followSlope(const World& world, CCSprite& walker, const Footing& footing, bool atFullSpeed = false);
void relaxTilt(CCSprite& walker);

inline void stepForward(CCSprite& walker, double rise = 0) { shiftBy(walker, {-walker.Move, rise}); }
void stepAndFall(const World& world, CCSprite& walker);
/// Puts the walker `restingLine` tiles above the bottom of its cell, and answers how far down that was.
double snapToGround(const World& world, CCSprite& walker, double restingLine = 0.17);

/// All that follows the probes for a plain walker: slope, level ground, or a fall.
void walk(const World& world, CCSprite& walker, const Footing& footing);

}  // namespace tib
