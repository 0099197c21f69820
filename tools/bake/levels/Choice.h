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

// Remembers what the earlier levels were given, so that the library is used evenly and neighbours differ.
class Chooser {
public:
  explicit Chooser(const Library& library) : _library(library) {}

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
  };

  // The stretch that suits the wish best, if any, which `pick` counts as used.
  const Stretch* best(const LevelRecipe& recipe, const Wish& wish);
  const Stretch* pick(const LevelRecipe& recipe, const Wish& wish);
  double costOf(const Stretch& stretch, const LevelRecipe& recipe, const Wish& wish);
  void fill(const LevelRecipe& recipe, std::vector<std::vector<Piece>>& slots, int columns);
  void addSpares(const LevelRecipe& recipe, std::vector<std::vector<Piece>>& slots);
  const Stretch* use(const Stretch& stretch);

  const Library& _library;
  std::map<const Stretch*, Use> _uses;
  int _level = 0;
};

}  // namespace tib::bake
