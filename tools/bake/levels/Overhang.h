#pragma once

#include <set>

#include "tools/bake/levels/Recipe.h"
#include "tools/bake/levels/Stretch.h"

namespace tib::bake {

// The most rows by which the joining raises a stretch above the one before it.
inline constexpr int highestLift = 2;
// From any higher, a jump leaves the screen.
inline constexpr int highestFootingInView = 8;
// Where a level or a part begins, the player meets nothing that the joining adds. The widest screen, the wide
// phone's, shows the map up to column 27 while the hero stands at the start in column 5; one more column
// keeps a walker from turning up at its edge.
inline constexpr int firstScreenColumns = 29;

bool isBlank(char character);
// An enemy, spikes, a saw or a flail, or a deadly liquid.
bool hurts(const CellContent& content);
// The row above a drawing's highest terrain or item.
int highestFooting(const Drawing& drawing);

// A cell of a sketch: its column, and its row counted from the bottom.
struct Place {
  int x = 0;
  int y = 0;
};

// A way of ledges as laid over a stretch: its first column and its row, and how many columns it runs.
struct Way {
  int from = 0;
  int row = 0;
  int length = 0;
};

// What the joining laid over a stretch: its ways of ledges, and where its walkers and flyers are.
struct Overhung {
  std::vector<Way> ways;
  std::vector<Place> cast;
};

// Lays over a stretch of the land, as the recipe asks, ways of ledges, rows of item blocks, flyers over its
// pits and walkers, into its sketch; `left` is the column of the level at which the stretch begins. No way
// ends in one of `barredEdges`, by column and row: from each of those a ledge was found to overhang a drop
// whose depths the screen hides, and the way is laid elsewhere, or at another length, where there is room.
// A stretch `isOwedAWay` gets ways even where its dice would have given it none.
Overhung overhang(const LevelRecipe& recipe, Sketch& sketch, const Stretch& stretch, int left,
                  const std::set<std::pair<int, int>>& barredEdges = {}, bool isOwedAWay = false);

}  // namespace tib::bake
