// Turns the plans of a campaign into stretches.
#pragma once

#include "tools/bake/levels/Recipe.h"
#include "tools/bake/levels/Stretch.h"

namespace tib::bake {

struct Piece {
  // Null for plain floor, which goes on until `floorEnd`.
  const Stretch* stretch = nullptr;
  int floorEnd = 0;
  bool keepsPot = false;
  // One of the level's own pool that goes in before a run of floor as far as the joining finds room for it.
  bool isSpare = false;
};

// The stretch that each level of a campaign begins with, where its plan leaves that to a pool: none that
// began another level of the same world, or the same level of another edition, if the pool has another as
// wide. Levels count by the number that the game plays them as, and a duskvale level's later parts by part;
// the bonus levels of an edition, and runs of a tier's daily parts, count as worlds.
class Openings {
public:
  void take(const LevelRecipe& recipe, const Stretch& stretch);
  bool isTaken(const LevelRecipe& recipe, const Stretch& stretch) const;

private:
  std::map<std::string, std::set<const Stretch*>> _taken;
};

// Remembers what the earlier levels were given, so that the library is used evenly and neighbours differ.
class Chooser {
public:
  explicit Chooser(const Library& library, Openings* openings = nullptr)
      : _library(library), _openings(openings) {}

  // Counts the beginnings that the recipes name, so that no pool gives another level the same.
  void reserveOpenings(const std::vector<LevelRecipe>& recipes);

  // Throws a SourceError.
  std::vector<Piece> choose(const LevelRecipe& recipe);

private:
  struct Use {
    int count = 0;
    int lastLevel = -99;
  };
  struct Wish {
    std::string pool;
    int mostColumns = 0;
    double difficulty = 0;
    bool isThemed = false;
    const Stretch* previous = nullptr;
    bool isOpening = false;
  };

  // The stretch that suits the wish best, if any, which `pick` counts as used.
  const Stretch* best(const LevelRecipe& recipe, const Wish& wish);
  const Stretch* pick(const LevelRecipe& recipe, const Wish& wish);
  double costOf(const Stretch& stretch, const LevelRecipe& recipe, const Wish& wish);
  void fill(const LevelRecipe& recipe, std::vector<std::vector<Piece>>& slots, int columns);
  void addSpares(const LevelRecipe& recipe, std::vector<std::vector<Piece>>& slots);
  const Stretch* use(const Stretch& stretch);
  const Stretch* open(const LevelRecipe& recipe, const std::string& pool);

  const Library& _library;
  Openings* _openings = nullptr;
  std::map<const Stretch*, Use> _uses;
  int _level = 0;
};

}  // namespace tib::bake
