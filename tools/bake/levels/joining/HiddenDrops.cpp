#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"
#include "tools/bake/levels/Drops.h"
#include "tools/bake/levels/joining/Joiner.h"

namespace tib::bake::joining {

namespace {

// Whether the hero lands on a cell: terrain, a block, a ledge or water to swim in.
bool carries(const Drawing& drawing, int x, int y) {
  const CellContent* content = drawing.at(x, y).content;
  if (!content) return false;
  if (content->isTerrain() || content->family == "water") return true;
  const auto item = content->gids.find("Items");
  return item != content->gids.end() && !isOneOf(item->second, gid::finish, gid::pathCoin, gid::pathFiveCoin,
                                                 gid::pathSaw, gid::pathHazard, gid::ropePoint);
}

// The nearest column to `x`, one to the right and then one to the left by turns, up to `reach` away, that
// `accepts`.
std::optional<int> nearestColumn(int x, int reach, const std::function<bool(int)>& accepts) {
  for (int step = 1; step <= 2 * reach; ++step) {
    const int column = step % 2 == 1 ? x + (step + 1) / 2 : x - step / 2;
    if (accepts(column)) return column;
  }
  return std::nullopt;
}

// The highest row at or below `y` in which a column carries the hero; -1 over a pit.
int landingBelow(const Drawing& drawing, int x, int y) {
  for (; y >= 0; --y) {
    if (carries(drawing, x, y)) return y;
  }
  return -1;
}

}  // namespace

std::vector<Edition> editionsOf(const LevelRecipe& recipe) {
  if (recipe.edition == "duskvale") return {{3, true}};
  if (recipe.edition.size() == 1) return {{recipe.edition[0] - '0', false}};
  return {{1, false}, {2, false}, {3, false}, {3, true}};
}

void Joiner::close() {
  _roomUnderRoof = 0;
  if (_recipe.isPart) climbTo(floorHeight);
  keepCastInSight();
  keepOwnWalkersInSight();
}

bool Joiner::findMends(Mends& mends, int ledgesToMatch) const {
  TileMap map = _level.tiled(_legend, usualRows);
  markZones(map);
  // What the screen hides, and what the phone's controls hide besides or a walker patrols into: of those
  // the joining moves only the walkers of its cast.
  std::vector<std::pair<HiddenDrop, bool>> drops;
  // For a walker that the controls hide, or that patrols into what they hide, every cell of its patrol, which
  // it leaves.
  std::map<int, std::vector<std::pair<int, int>>> walks;
  bool isNew = false;
  for (const Edition& edition : editionsOf(_recipe)) {
    const DropMap view(edition, map.columns(), map.rows(),
                       [&](const char* layer, int x, int y) { return map.at(layer, x, y); });
    for (HiddenDrop& drop : hiddenDrops(view)) drops.emplace_back(std::move(drop), false);
    for (HiddenDrop& drop : hiddenDrops(view, {.controls = true, .patrols = true})) {
      for (int y = 0; y < map.rows(); ++y) {
        if (!view.isWalker(view.at("Info", drop.column, y))) continue;
        for (const auto& [x, row] : view.walkOf(drop.column, y))
          walks[drop.column].emplace_back(x, map.rows() - 1 - row);
      }
      drops.emplace_back(std::move(drop), true);
    }
  }
  for (const auto& [drop, isUnderInterface] : drops) {
    const int footing = map.rows() - 1 - drop.surface;
    bool isWalker = false;
    for (const Place cell : _castLaid) {
      // What the rules count as a hazard may be a walker of the cast: a spike beetle crawls round walls.
      if (cell.x != drop.column || !(drop.what.starts_with("enemy") || drop.what.starts_with("hazard (Info")))
        continue;
      isWalker = true;
      std::set<std::pair<int, int>>& barred = isUnderInterface ? mends.castIfRoom : mends.cast;
      isNew = barred.insert({cell.x, cell.y}).second || isNew;
      if (const auto walk = walks.find(cell.x); isUnderInterface && walk != walks.end()) {
        for (const auto& walked : walk->second) isNew = barred.insert(walked).second || isNew;
      }
    }
    // Under the controls a way of ledges is not laid where a fall from its end meets what kills outright.
    if (isWalker || (isUnderInterface && !killsOutright(drop))) continue;
    // A block that ends a way is stood on as the way's end.
    const int endColumn = isBlockTile(map.at("Items", drop.edge, drop.surface))
                              ? drop.edge + (drop.reached < drop.edge ? 1 : -1)
                              : drop.edge;
    if (const auto way = _ledges.find({endColumn, footing}); way != _ledges.end()) {
      const auto& [stretch, end] = way->second;
      if (isUnderInterface && mends.waysKept.contains({stretch, end})) continue;
      const bool isBarred = mends.ways[stretch].insert(end).second;
      if (isBarred && isUnderInterface) mends.waysUnderControls.insert({stretch, end});
      isNew = isBarred || isNew;
      continue;
    }
    const Laid* edge = laidAt(drop.edge);
    const Laid* below = laidAt(drop.reached);
    if (isUnderInterface) {
      // What kills outright beyond the cliff down from a stretch is kept in sight over the controls by
      // stepping down from it instead.
      if (edge && below && edge != below && drop.edge < drop.reached)
        isNew = mends.stepsDown.insert(edge->name).second || isNew;
      continue;
    }
    if (!edge || !below || !edge->hasClimbed || edge->lift <= below->lift ||
        drop.depth - (edge->lift - below->lift) > drop.shown) {
      // Nothing mends what the screen hides here: the ways barred for the controls around it come back.
      for (auto barred = mends.waysUnderControls.begin(); barred != mends.waysUnderControls.end();) {
        const auto& [stretch, end] = *barred;
        if ((!edge || stretch != edge->name) && (!below || stretch != below->name)) {
          ++barred;
          continue;
        }
        mends.ways[stretch].erase(end);
        if (mends.ways[stretch].empty()) mends.ways.erase(stretch);
        mends.waysKept.insert(*barred);
        barred = mends.waysUnderControls.erase(barred);
        isNew = true;
      }
      continue;
    }
    const int lift = edge->lift - (drop.depth - drop.shown);
    const auto [highest, isFirst] = mends.lifts.try_emplace(edge->name, lift);
    if (isFirst || lift < highest->second) {
      highest->second = lift;
      isNew = true;
    }
  }
  isNew = findTopRowMends(map, mends) || isNew;
  // The ways laid elsewhere, or shorter, may leave the level with fewer ledges than it had before any
  // was barred: then the stretches nearest to those that lost one, of those that the joining lays ways
  // over, try once more to lay a way, about one for each six ledges missing.
  const int missing = ledgesToMatch - static_cast<int>(_ledges.size());
  for (int wanted = (missing + 5) / 6, step = 0; !isNew && wanted > 0 && step < std::ssize(_laid); ++step) {
    for (int index = 0; index < std::ssize(_laid) && wanted > 0; ++index) {
      if (!mends.ways.contains(_laid[index].name)) continue;
      for (const int other : {index + step, index - step}) {
        if (wanted == 0 || other < 0 || other >= std::ssize(_laid) || !_laid[other].isOverhung ||
            !mends.extraWays.insert(_laid[other].name).second)
          continue;
        --wanted;
      }
    }
    isNew = wanted < (missing + 5) / 6;
  }
  return isNew;
}

void Joiner::keepCastInSight() {
  for (const auto& [cell, from, to] : _castOnLevel) {
    const bool mustMove = _mends.cast.contains({cell.x, cell.y});
    if (!mustMove && !_mends.castIfRoom.contains({cell.x, cell.y})) {
      _castLaid.push_back(cell);
      continue;
    }
    const Drawing::Cell walker = _level.at(cell.x, cell.y);
    _level.set(cell.x, cell.y, {});
    // One that must move takes a place that the controls hide rather than none. One that need not moves
    // only onto land, never over water, in which the joining lets a walker land.
    const auto isOverWater = [&](int x) {
      for (int column = x - 1; column <= x + 1; ++column) {
        const CellContent* below = _level.at(column, cell.y - 1).content;
        if (below && below->family == "water") return true;
      }
      return false;
    };
    std::optional<int> place;
    for (const bool isPicky : {true, false}) {
      if (!carries(_level, cell.x, cell.y - 1)) break;
      place = nearestColumn(cell.x, farthestMove, [&](int x) {
        return x - 1 >= from && x + 1 < to && mayWalkAt(x, cell.y) && !_mends.cast.contains({x, cell.y}) &&
               !(isPicky && _mends.castIfRoom.contains({x, cell.y})) && !(!mustMove && isOverWater(x));
      });
      if (place || !mustMove) break;
    }
    if (place) {
      _level.set(*place, cell.y, walker);
      _castLaid.push_back({*place, cell.y});
      continue;
    }
    if (mustMove) continue;
    _level.set(cell.x, cell.y, walker);
    _castLaid.push_back(cell);
  }
}

void Joiner::keepOwnWalkersInSight() {
  if (_recipe.isStacked) return;
  TileMap map = _level.tiled(_legend, usualRows);
  markZones(map);
  // The cells that the screen or its controls hide below a drop in any edition, with rows from the bottom,
  // and the marks that make a walker in every one of them.
  std::set<std::pair<int, int>> hidden;
  std::set<uint32_t> walkers;
  bool isFirst = true;
  for (const Edition& edition : editionsOf(_recipe)) {
    const DropMap view(edition, map.columns(), map.rows(),
                       [&](const char* layer, int x, int y) { return map.at(layer, x, y); });
    for (const bool controls : {false, true}) {
      for (const auto& [x, row] : hiddenBelowDrops(view, controls)) hidden.emplace(x, map.rows() - 1 - row);
    }
    std::set<uint32_t> walking;
    for (const uint32_t info :
         {mark::beetle, mark::blueSnail, mark::redSnail, mark::stingBeetle, mark::specialBeetle}) {
      if (view.isWalker(info) && (isFirst || walkers.contains(info))) walking.insert(info);
    }
    walkers = std::move(walking);
    isFirst = false;
  }
  std::set<std::pair<int, int>> cast;
  for (const Place cell : _castLaid) cast.emplace(cell.x, cell.y);
  // Its own ground, which it walks along: footing that is not water, with nothing over it that carries.
  const auto isGround = [&](int x, int y) {
    const CellContent* footing = _level.at(x, y - 1).content;
    return carries(_level, x, y - 1) && footing && footing->family != "water" && !carries(_level, x, y);
  };
  for (const Laid& laid : _laid) {
    // A stretch that brings in something new shows it as drawn.
    if (laid.name.starts_with("meet-")) continue;
    for (int x = laid.from; x < laid.to; ++x) {
      for (int y = 1; y < _level.rows(); ++y) {
        const Drawing::Cell walker = _level.at(x, y);
        if (!walker.content || !walker.content->isEnemy || walker.content->gids.contains("Items") ||
            !walker.content->gids.contains("Info") || !walkers.contains(walker.content->gids.at("Info")) ||
            cast.contains({x, y}) || !hidden.contains({x, y}))
          continue;
        // The stretch's own ground under him, as far as a wall or its end. One kept on a few columns of it,
        // a guard on an island or one shut in a pen, walks all of it anyway: he stays as the stretch has him.
        int left = x;
        int right = x;
        while (left - 1 >= laid.from && isGround(left - 1, y)) --left;
        while (right + 1 < laid.to && isGround(right + 1, y)) ++right;
        if (right - left + 1 <= keptGround) continue;
        _level.set(x, y, {});
        const std::optional<int> place = nearestColumn(x, right - left, [&](int to) {
          return to - 1 >= left && to + 1 <= right && !hidden.contains({to, y}) && mayWalkAt(to, y, true);
        });
        _level.set(place.value_or(x), y, walker);
      }
    }
  }
}

bool Joiner::mayWalkAt(int x, int y, bool amongPickups) const {
  if (x < firstScreenColumns || x + 3 >= _level.columns()) return false;
  const auto isFree = [&](int column, int row) {
    const CellContent* content = _level.at(column, row).content;
    return !content || (amongPickups && (column != x || row != y) && !content->isTerrain() &&
                        !content->isLiquid() && !hurts(*content) && !carries(_level, column, row));
  };
  for (int column = x - 1; column <= x + 1; ++column) {
    if (!carries(_level, column, y - 1) || !isFree(column, y) || !isFree(column, y + 1)) return false;
  }
  const CheckpointScreen screen = checkpointScreen(_recipe);
  for (int column = 0; column < _level.columns(); ++column) {
    for (int row = 0; row < _level.rows(); ++row) {
      const CellContent* content = _level.at(column, row).content;
      if (!content || !content->gids.contains("Info")) continue;
      const uint32_t info = content->gids.at("Info");
      if (info == mark::checkpoint && x >= column - screen.behind && x <= column + screen.ahead) return false;
      if (info == mark::pot && std::abs(column - x) <= 2 && std::abs(row - y) <= 2) return false;
    }
  }
  for (int column = x - 3; column <= x + 3; ++column) {
    if (std::abs(column - x) <= 2 && landingBelow(_level, column, _level.rows()) < 0) return false;
    for (int row = y - 1; row < y + 4; ++row) {
      const CellContent* content = _level.at(column, row).content;
      if (content && hurts(*content)) return false;
    }
  }
  return true;
}

const Joiner::Laid* Joiner::laidAt(int x) const {
  const Laid* found = nullptr;
  for (const Laid& laid : _laid) {
    if (laid.from <= x) found = &laid;
  }
  return found;
}

}  // namespace tib::bake::joining
