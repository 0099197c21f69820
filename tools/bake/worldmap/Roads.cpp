// The paths from level to level. They find their own way, and become bridges where they cross water.
#include <algorithm>
#include <queue>

#include "tools/bake/worldmap/Canvas.h"

namespace tib::bake::worldmap {
namespace {

struct Step {
  Cell cell;
  int side = -1;  // towards which it was taken

  auto operator<=>(const Step&) const = default;
};

// Between islands a road runs straight, for its bridge's sake; on one it likes to wind.
double costOf(const Canvas& canvas, Step last, Step next, bool isCrossing) {
  const auto isBusy = [&](Cell cell) { return canvas.isTaken[cell] || canvas.roads[cell].exits != 0; };
  const double crowding = 1.5 * static_cast<double>(std::ranges::count_if(around(next.cell), isBusy));
  const bool turns = last.side >= 0 && last.side != next.side;
  return 1 + crowding + (isCrossing ? turns * 5.0 : turns * 0.2 + chance(next.cell, 1));
}

// The steps from the goal back to the start.
std::vector<Step> findWay(const Canvas& canvas, Cell start, Cell goal, bool isCrossing) {
  using Candidate = std::tuple<double, Step, Step>;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
  std::map<Step, Step> cameFrom;
  open.push({0, {start}, {start}});
  while (!open.empty()) {
    const auto [cost, step, before] = open.top();
    open.pop();
    if (!cameFrom.emplace(step, before).second) continue;
    if (step.cell == goal) {
      std::vector<Step> way;
      for (Step back = step; back.side >= 0; back = cameFrom.at(back)) way.push_back(back);
      return way;
    }
    for (int side = 0; side < 4; ++side) {
      const Step next{step.cell + sides[side], side};
      const bool isFree =
          next.cell.isOnMap() && !canvas.isTaken[next.cell] && canvas.roads[next.cell].exits == 0;
      if (isFree || next.cell == goal) open.push({cost + costOf(canvas, step, next, isCrossing), next, step});
    }
  }
  throw std::runtime_error("no path leads to [" + std::to_string(goal.x) + ", " + std::to_string(goal.y) +
                           "]");
}

void addExit(Canvas& canvas, Cell cell, int side) {
  Road road = canvas.roads[cell];
  road.exits |= 1 << side;
  canvas.roads.set(cell, road);
}

class Router {
public:
  Router(const Chart& chart, Canvas& canvas) : _canvas(canvas) {
    for (const Island& island : chart.islands) {
      for (const Stop& level : island.levels) _levels[level.number] = {&island, level.at};
    }
  }

  // A side road has a `sign` on every cell, by which the game knows its kind.
  void connect(const Island& island, const Stop& stop, Cell goal, const Stamp* sign = nullptr) {
    if (stop.from == 0) return;
    const auto origin = _levels.find(stop.from);
    if (origin == _levels.end()) throw std::runtime_error("there is no level " + std::to_string(stop.from));
    const auto [home, start] = origin->second;
    const std::vector<Step> way = findWay(_canvas, start, goal, home != &island);
    for (const Step& step : way) {
      _canvas.roads.set(step.cell, {0, stop.number, sign == nullptr});
      _canvas.set("Information", step.cell, stop.number);
      if (sign) _canvas.put(*sign, step.cell);
      if (home == &island) _canvas.cores[&island].push_back(step.cell);
    }
    for (const Step& step : way) {
      const int back = (step.side + 2) % 4;
      addExit(_canvas, step.cell, back);
      addExit(_canvas, step.cell + sides[back], step.side);
    }
  }

private:
  Canvas& _canvas;
  std::map<int, std::pair<const Island*, Cell>> _levels;
};

}  // namespace

void routeRoads(const Chart& chart, Canvas& canvas) {
  Router router(chart, canvas);
  for (const Island& island : chart.islands) {
    for (const Stop& level : island.levels) router.connect(island, level, level.at);
  }
  for (const Island& island : chart.islands) {
    for (const Stop& level : island.alternatives)
      router.connect(island, level, level.at, &chart.stamp("alternative"));
    if (island.bonus)
      router.connect(island, *island.bonus, island.bonus->at + Cell{0, 1}, &chart.stamp("bonusPath"));
  }
}

void paveRoads(const Chart& chart, Canvas& canvas) {
  for (const Cell cell : allCells()) {
    const int exits = canvas.roads[cell].exits;
    if (exits == 0) continue;
    const bool isDry = canvas.ground[cell] != nullptr;
    canvas.set(isDry ? "Pfad" : "Bridge", cell, chart.stamp(isDry ? "path" : "bridge").gid + exits - 1);
    canvas.isKeptClear.set(cell, true);
    if (isDry) continue;
    // The game hides a bridge together with the cell above it, so no fog may lie there.
    canvas.isTaken.set(cell, true);
    canvas.isTaken.set(cell + sides[0], true);
  }
}

}  // namespace tib::bake::worldmap
