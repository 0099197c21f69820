// What is strewn by chance: banks of fog over the levels, and trees, rocks and boats.
#include <algorithm>
#include <functional>

#include "tools/bake/worldmap/Canvas.h"

namespace tib::bake::worldmap {
namespace {

using Cells = std::vector<Cell>;

// Tries each stamp on every cell, in an order that favours no direction.
void strew(const Scatter& scatter, const std::function<bool(const Stamp&, Cell)>& attempt) {
  for (const auto& [stamp, likelihood, most] : scatter) {
    const int seed = static_cast<int>(stamp.gid);
    std::vector<std::pair<double, Cell>> draws;
    for (const Cell cell : allCells()) {
      if (chance(cell, seed) < likelihood) draws.emplace_back(chance(cell, seed), cell);
    }
    std::ranges::sort(draws);
    int count = 0;
    for (const auto& draw : draws) count += count < most && attempt(stamp, draw.second);
  }
}

// The level with which a bank of fog lifts: that of the path below it, or else the nearest. 0 where
// none may lie.
int levelUnder(const Canvas& canvas, const Cells& cells) {
  const Cell middle = cells[cells.size() / 2];
  const Island* island = canvas.ground[middle];
  if (!island || island->levels.empty()) return 0;
  int level = 0;
  for (const Cell cell : cells) {
    const Road road = canvas.roads[cell];
    if (!cell.isOnMap() || canvas.isTaken[cell] || canvas.cloud[cell] != 0) return 0;
    if (road.exits == 0) continue;
    if (!road.isMain || (level != 0 && level != road.number)) return 0;
    level = road.number;
  }
  const auto away = [&](const Stop& stop) { return distance(stop.at, middle); };
  return level != 0 ? level : std::ranges::min(island->levels, {}, away).number;
}

// Fog replaces the scenery of its cells, so nothing may lie half under it.
bool plant(Canvas& canvas, const Stamp& stamp, Cell at, const std::function<bool(Cell)>& suits) {
  const Cells cells = stamp.cellsAt(at);
  const auto fits = [&](Cell cell) {
    return suits(cell) && !canvas.isTaken[cell] && !canvas.isKeptClear[cell] &&
           canvas.cloud[cell] == canvas.cloud[at];
  };
  if (!std::ranges::all_of(cells, fits)) return false;
  canvas.put(stamp, at);
  for (const Cell cell : cells) canvas.isTaken.set(cell, true);
  return true;
}

// A lantern that lights up with its level.
void addWaymark(const Chart& chart, Canvas& canvas, const Stop& level) {
  for (const Cell step : {Cell{-1, -1}, Cell{-2, 0}, Cell{2, 0}}) {
    const Cell cell = level.at + step;
    if (!canvas.ground[cell] || canvas.isTaken[cell] || canvas.roads[cell].exits != 0 ||
        canvas.cloud[cell] != 0)
      continue;
    canvas.put(chart.stamp("waymark"), cell);
    canvas.set("Information", cell, level.number);
    return canvas.isTaken.set(cell, true);
  }
}

}  // namespace

void gatherFog(const Chart& chart, Canvas& canvas) {
  constexpr int firstTutorialLevel = 800;
  int banks = 0;
  strew(chart.fog, [&](const Stamp& stamp, Cell at) {
    const Cells cells = stamp.cellsAt(at);
    const int level = levelUnder(canvas, cells);
    if (level <= 1 || level >= firstTutorialLevel) return false;
    canvas.put(stamp, at);
    ++banks;
    for (const Cell cell : cells) {
      canvas.cloud.set(cell, banks);
      canvas.set("Information", cell, level);
    }
    return true;
  });
}

void scatterScenery(const Chart& chart, Canvas& canvas) {
  for (const Island& island : chart.islands) {
    for (const Stop& level : island.levels) {
      if (chart.isDusk) addWaymark(chart, canvas, level);
    }
    strew(island.scatter, [&](const Stamp& stamp, Cell at) {
      return plant(canvas, stamp, at, [&](Cell cell) { return canvas.ground[cell] == &island; });
    });
  }
  strew(chart.seaScatter, [&](const Stamp& stamp, Cell at) {
    return plant(canvas, stamp, at, [&](Cell cell) { return canvas.isOpenSea[cell]; });
  });
}

}  // namespace tib::bake::worldmap
