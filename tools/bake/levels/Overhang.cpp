/*
 * Decides which ledges, blocks, flyers and walkers a stretch gets, and tests cells for harm and
 * footing. The dice are seeded from the recipe and the stretch, so the same input repeats its
 * draws; one Overhang object then lays what they call for, walkers last.
 */
#include "tools/bake/levels/Overhang.h"

#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"
#include "tools/bake/levels/Dice.h"
#include "tools/bake/levels/overhang/Overhanging.h"

namespace tib::bake {

bool isBlank(char character) { return character == ' ' || character == '.'; }

bool hurts(const CellContent& content) {
  const auto gidIn = [&](const char* layer) {
    const auto found = content.gids.find(layer);
    return found == content.gids.end() ? 0 : found->second;
  };
  return content.isEnemy ||
         isOneOf(gidIn("Items"), gid::floorSpikes, gid::ceilingSpikes, gid::pathSaw, gid::pathHazard) ||
         gidIn("Info") == mark::flail || content.family == "lava" || content.family == "deadlyWater";
}

int highestFooting(const Drawing& drawing) {
  int height = 0;
  for (int x = 0; x < drawing.columns(); ++x) {
    // Rows below the height found so far cannot raise it: footing in row 3 gives 4, and the next
    // column starts at row 4.
    for (int y = height; y < drawing.rows(); ++y) {
      const CellContent* content = drawing.at(x, y).content;
      if (content && (content->isTerrain() || content->gids.contains("Items"))) height = y + 1;
    }
  }
  return height;
}

Overhung overhang(const LevelRecipe& recipe, Sketch& sketch, const Stretch& stretch, int left,
                  const std::set<std::pair<int, int>>& barredEdges, bool isOwedAWay) {
  Dice dice(recipe.name + recipe.seed + stretch.name + "/overhang");
  // Drawn even when a way is owed, so that the draws for blocks and walkers do not shift.
  const bool isDrawn = dice.unit() < recipe.ledges;
  const bool wantsLedges = isDrawn || (isOwedAWay && recipe.ledges > 0);
  const bool wantsBlocks = dice.unit() < recipe.blocks;
  // More as the levels grow harder: none or one in the first world, two or three in the last.
  // Under a roof there is less room to jump over them, so half as many.
  const double perStep = stretch.isRoofed ? recipe.walkers / 2 : recipe.walkers;
  // The draw decides whether a fraction counts as one more: 1.4 gives 1 with a draw of 0.5, and 2
  // with 0.7.
  const int walkers = static_cast<int>(perStep * recipe.difficulty + dice.unit());
  if (!wantsLedges && !wantsBlocks && walkers == 0 && recipe.flyers.empty()) return {};
  overhanging::Overhang over(recipe, sketch, stretch, left, dice, barredEdges);
  if (wantsLedges) over.layWaysOfLedges(isOwedAWay);
  if (wantsBlocks) over.layRowsOfBlocks();
  if (!recipe.flyers.empty()) over.layFlyers();
  over.layWalkers(walkers);
  return over.laid();
}

}  // namespace tib::bake
