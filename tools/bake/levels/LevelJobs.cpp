#include "tools/bake/levels/LevelJobs.h"

#include <memory>

#include "game/level/state/Gids.h"
#include "tools/bake/Support.h"
#include "tools/bake/levels/Joining.h"
#include "tools/bake/levels/Scenery.h"

namespace tib::bake {
namespace {

// What all the jobs draw on.
struct Sources {
  explicit Sources(Plan& plan)
      : legend(Legend::read(plan.sources / "levels/legend.toml")),
        library(readLibrary(plan, legend)),
        scenery(plan, legend) {
    for (const auto& file : filesBelow(plan.sources / "levels", ".toml"))
      fingerprint = digest(fingerprint + readFile(file));
  }

  Legend legend;
  Library library;
  Scenery scenery;
  // One stretch more can change the choice for every level.
  std::string fingerprint;
};

// The parts of a daily run need the same layers, and an empty one would have no tile set. A tile behind the
// ground does no harm.
void completeLayers(TileMap& map) {
  for (const char* layer : {"Waterbridge", "BackCol1", "BackCol2"})
    map.set(layer, map.columns() - 1, map.rows() - 1, gid::fill);
}

std::vector<std::string> bakeLevel(const Sources& sources, const LevelRecipe& recipe,
                                   const std::vector<Piece>& pieces) {
  TileMap map = joinPieces(recipe, pieces, sources.legend);
  sources.scenery.dress(map, recipe);
  if (recipe.isPart) completeLayers(map);
  return {map.tmx(recipe.look, 1), map.tmx(recipe.look, 2)};
}

}  // namespace

void planLevels(Plan& plan) {
  if (!std::filesystem::exists(plan.sources / "levels")) return;
  const auto sources = std::make_shared<const Sources>(plan);
  // The campaigns' beginnings: a level's is new to its world, to the same level of the editions before it,
  // and to the beginning that any campaign names for that level.
  Openings openings;
  std::vector<std::vector<LevelRecipe>> campaigns;
  for (const auto& file : filesBelow(plan.sources / "levels/campaigns", ".toml")) {
    try {
      campaigns.push_back(readRecipes(file));
    } catch (const SourceError& error) {
      plan.errors.emplace_back(error.what());
    }
  }
  std::vector<Chooser> choosers;
  for (const std::vector<LevelRecipe>& recipes : campaigns) {
    choosers.emplace_back(sources->library, &openings).reserveOpenings(recipes);
  }
  for (size_t campaign = 0; campaign < campaigns.size(); ++campaign) {
    try {
      for (const LevelRecipe& recipe : campaigns[campaign]) {
        const std::string stem = editionFolder(recipe.edition) + "/" + recipe.name;
        plan.jobs.push_back({{stem + ".tmx", stem + "-hd.tmx"},
                             sources->fingerprint + stem,
                             [=, pieces = choosers[campaign].choose(recipe)] {
                               return bakeLevel(*sources, recipe, pieces);
                             }});
      }
    } catch (const SourceError& error) {
      plan.errors.emplace_back(error.what());
    }
  }
}

}  // namespace tib::bake
