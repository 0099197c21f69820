#pragma once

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

// Lays over a stretch of the land, as the recipe asks, ways of ledges, rows of item blocks, flyers over its
// pits and walkers, into its sketch; `left` is the column of the level at which the stretch begins. Answers
// where it laid the walkers and flyers.
std::vector<Place> overhang(const LevelRecipe& recipe, Sketch& sketch, const Stretch& stretch, int left);

}  // namespace tib::bake
