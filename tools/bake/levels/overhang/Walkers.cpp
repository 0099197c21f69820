/*
 * Places walkers one at a time, collecting the columns and rows where one may stand and dicing for
 * one of them. Each is drawn on the canvas before the search for the next, so the walkers already
 * laid keep the new one at a distance. Aloft, the rows from 1 to `_highest` are tried; otherwise
 * only the top of level ground.
 */
#include <cstdlib>
#include <string_view>

#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"
#include "tools/bake/levels/overhang/Overhanging.h"

namespace tib::bake::overhanging {

void Overhang::layWalkers(int walkers) {
  const bool hasTougher = _recipe.cast.contains('2') && _recipe.difficulty >= 4;
  for (int walker = 0; walker < walkers && _recipe.cast.contains('1'); ++walker) {
    std::vector<int> places;
    for (int x = roomToMeetAlone; x < _columns - roomToMeetAlone; ++x)
      _recipe.isAloft ? placesAloft(x, places) : placeOnTheGround(x, places);
    const int place = pickOne(places);
    // The next search would meet the same canvas and fail too.
    if (place < 0) break;
    // In a stretch of 40 columns, 132 stands for column 12 in row 3; the second, fourth and so on
    // may be the tougher kind.
    lay(place % _columns, place / _columns, hasTougher && walker % 2 == 1 ? '2' : '1');
  }
}

void Overhang::placesAloft(int x, std::vector<int>& places) const {
  for (int y = 1; y <= _highest; ++y) {
    if (isWalkersPlace(x, y, "#X=I", roomFromAnEdgeAloft)) places.push_back(y * _columns + x);
  }
}

void Overhang::placeOnTheGround(int x, std::vector<int>& places) const {
  const int height = _ground.heights[x];
  if (_ground.heights[x - 1] == height && _ground.heights[x + 1] == height &&
      isWalkersPlace(x, height, "#X=", roomFromAnEdge))
    places.push_back(height * _columns + x);
}

bool Overhang::isWalkersPlace(int x, int y, std::string_view footing, int edgeRoom) const {
  if (y <= 0 || !mayWalk(x)) return false;
  for (int column = x - 1; column <= x + 1; ++column) {
    if (footing.find(_canvas.at(column, y - 1)) == std::string_view::npos || !mayWalkAmong(column, y) ||
        !mayWalkAmong(column, y + 1))
      return false;
  }
  for (int near = x - roomToMeetAlone; near <= x + roomToMeetAlone; ++near) {
    // On the ground, a walker in column 10 needs columns 8 to 12 free of pits and pots, but 7 to
    // 13 free of what hurts.
    if (std::abs(near - x) <= edgeRoom && (isPit(near, y) || holdsPot(near, y))) return false;
    // The rows begin at his footing: for a walker in row 3 they are 2 to 6.
    for (int row = y - 1; row < y + rowsOfAJumpOverHim; ++row) {
      if (hurts(_canvas.at(near, row))) return false;
    }
  }
  return true;
}

bool Overhang::mayWalkAmong(int x, int y) const {
  const char character = _canvas.at(x, y);
  if (isBlank(character)) return true;
  const auto found = _legend.cells.find(character);
  if (found == _legend.cells.end()) return false;
  const CellContent& content = found->second;
  if (content.isLiquid()) return content.family == "earth";
  // A cell that holds a second thing besides a pickup is refused.
  if (content.isEnemy || content.gids.size() != 1) return false;
  if (content.gids.contains("Waterbridge")) return content.family.empty();
  const auto info = content.gids.find("Info");
  return info != content.gids.end() &&
         isOneOf(info->second, mark::coin, mark::fiveCoin, mark::pineCone, mark::shamrock, mark::extraTime,
                 mark::magnet, mark::gravity, mark::runFaster, mark::jumpHigher, mark::invincible);
}

bool Overhang::holdsPot(int x, int y) const {
  for (int row = y; row < y + 3; ++row) {
    if (_canvas.at(x, row) == cell::pot) return true;
  }
  return false;
}

}  // namespace tib::bake::overhanging
