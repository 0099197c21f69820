#include "tools/bake/levels/Joining.h"

#include <fmt/core.h>

#include "tools/bake/levels/joining/Joiner.h"

namespace tib::bake {
namespace {

using joining::Joiner;
using joining::Mends;

// Whether the stretches before a run of floor end before it, and the finish where the camera goes.
bool fits(const LevelRecipe& recipe, const std::vector<Piece>& pieces, const Legend& legend,
          const Mends& mends) {
  Joiner joiner(recipe, legend, mends);
  for (size_t index = 0; index < pieces.size(); ++index) {
    const Stretch* next = index + 1 < pieces.size() ? pieces[index + 1].stretch : nullptr;
    joiner.setRoofAhead(next && next->isRoofed);
    if (!joiner.add(pieces[index])) return false;
  }
  return joiner.isFinishInReach();
}

// How often the level is joined again, each time without what the last join hid below a drop.
constexpr int mostJoins = 40;

}  // namespace

TileMap joinPieces(const LevelRecipe& recipe, const std::vector<Piece>& pieces, const Legend& legend) {
  Mends mends;
  int ledges = 0;
  for (int join = 1;; ++join) {
    // Of the spares, in turn, those go in with which the level still fits.
    std::vector<bool> isLaid(pieces.size());
    const auto laid = [&] {
      std::vector<Piece> chosen;
      for (size_t index = 0; index < pieces.size(); ++index) {
        if (!pieces[index].isSpare || isLaid[index]) chosen.push_back(pieces[index]);
      }
      return chosen;
    };
    for (size_t index = 0; index < pieces.size(); ++index) {
      if (!pieces[index].isSpare) continue;
      isLaid[index] = true;
      isLaid[index] = fits(recipe, laid(), legend, mends);
    }
    const std::vector<Piece> chosen = laid();
    Joiner joiner(recipe, legend, mends);
    for (size_t index = 0; index < chosen.size(); ++index) {
      const Stretch* next = index + 1 < chosen.size() ? chosen[index + 1].stretch : nullptr;
      joiner.setRoofAhead(next && next->isRoofed);
      if (!joiner.add(chosen[index]))
        throw recipe.fault(fmt::format("it is already past column {}", chosen[index].floorEnd));
    }
    joiner.close();
    if (join == 1) ledges = joiner.ledges();
    if (recipe.isStacked || join == mostJoins || !joiner.findMends(mends, ledges)) return joiner.finish();
  }
}

}  // namespace tib::bake
