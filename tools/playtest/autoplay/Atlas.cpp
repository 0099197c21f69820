/*
 * Surveys a level's tiles and objects and turns them into footings joined by links with costs. The
 * constructor first marks the open cells, then adds footings for tiles, platforms and devices, and
 * links them once all are added, since links hold indices into that list. routeTo() searches the
 * links backwards from a goal, while footingOf() tells which footing the hero is on. Rows count
 * downwards and are negative in the sky, whereas points on the map count upwards.
 */
#include "tools/playtest/autoplay/Atlas.h"

#include <deque>
#include <map>
#include <numbers>
#include <queue>

namespace tib {
namespace {

using Hold = Atlas::Hold;

// In tiles, for a double jump at full run.
constexpr int highestRise = 6;
// On the level. linkLeaps() takes off a tile for every two risen and adds one for every two
// fallen: 6 tiles at a rise of 6, 14 at a drop of 10.
constexpr int furthestLeap = 9;
constexpr int furthestSwing = 12;
constexpr int furthestShot = 26;
constexpr int deepestDrop = 30;
constexpr float costOfBreaking = 15;
/// Of the hero's feet below a rope's ring.
constexpr int ropeLength = 5;

bool carries(const World& world, Cell cell) {
  const Gid gid = world.terrain.itemLayer.at(cell);
  return gid != gid::floorSpikes && world.terrain.carries(gid);
}

bool hurts(const World& world, Cell cell) {
  return isOneOf(world.terrain.itemLayer.at(cell), gid::floorSpikes, gid::ceilingSpikes) ||
         world.terrain.bridgeLayer.at(cell) == bridge::deadly ||
         world.terrain.dekoLayer.at(cell) == mark::spikePlant;
}

// A stroke carries a swimmer two tiles up.
bool isNearHarm(const World& world, Cell cell) {
  for (const int dx : {-1, 0, 1}) {
    // Rows grow downwards, so this runs from two tiles above the cell to one below it.
    for (const int dy : {-2, -1, 0, 1}) {
      if (hurts(world, cell.offset(dx, dy))) return true;
    }
  }
  return false;
}

bool isWater(const World& world, Cell cell) {
  if (world.run.levelType == look::water) return cell.y >= 0;
  return !world.edition.is(1) &&
         isOneOf(world.terrain.bridgeLayer.at(cell), bridge::waterSurface, bridge::waterBody);
}

bool isPathMark(Gid gid) {
  return std::ranges::any_of(std::array{mark::pathPlatformA, mark::pathPlatformB, mark::pathPlatformC},
                             [&](Gid platform) { return gid >= platform && gid <= platform + 4; });
}

// A block that vanishes when it is bumped does not bar the way up.
bool bars(const Terrain& terrain, Cell cell) {
  return terrain.isSolid(cell) && terrain.itemLayer.at(cell) != gid::vanishingBlock;
}

/// The cells of the paths that carry a coin or a saw, and no platform.
std::vector<Cell> pathsOfRiders(const World& world) {
  std::vector<Cell> cells;
  for (const CCSprite& rider : world.objects.animationArray) {
    if (rider.aufPfad && rider.Type == prop::coin)
      cells.push_back({truncated(rider.savePoint.x), truncated(rider.savePoint.y)});
  }
  // The list grows while it is walked, so the search spreads along the whole path. Indices are
  // used because push_back may move the cells.
  for (size_t done = 0; done < cells.size(); ++done) {
    for (int way = 0; way < 9; ++way) {
      const Cell next = cells[done].offset(way / 3 - 1, way % 3 - 1);
      if (isPathMark(world.terrain.dekoLayer.at(next)) && std::ranges::count(cells, next) == 0)
        cells.push_back(next);
    }
  }
  return cells;
}

// The mark that asks for coins on a hub is gone once the level is built, so the objects are asked.
bool carriesPlatforms(const World& world, Cell hub) {
  // The radius plus one and a half tiles: a mark two above the smallest has radius 3 and reaches
  // 4.5 tiles.
  const double reach = (world.terrain.bridgeLayer.at(hub) - bridge::smallestRadius + 2.5) * world.ts();
  for (const CCSprite& object : world.objects.movingArray) {
    const double across = object.position().x - world.terrain.scroll().x - world.terrain.centreOf(hub).x;
    if (object.Type == platform::rotating && std::abs(across) < reach)
      return world.terrain.dekoLayer.at(hub.offset(1, -1)) != mark::flail;
  }
  return false;
}

// Long and high leaps cost more than their length, so that the easy way is tried first.
float costOfLeap(int across, int rise) {
  // 7 across and 4 up costs 1.5 + 7 + 2.8 + 3 + 2.5 = 16.8, but 3 across and 1 up just 5.2. A drop
  // pays for its depth, without the surcharge for height.
  return 1.5f + across + 0.7f * std::abs(rise) + 1.5f * std::max(across - 5, 0) +
         2.5f * std::max(rise - 3, 0);
}

}  // namespace

Atlas::Atlas(const World& world)
    : _columns(world.terrain.columns),
      _rows(world.terrain.rows),
      _tileSize(world.ts()),
      _open(static_cast<size_t>(_rows + skyRows) * _columns),
      _stone(_open.size()),
      _footingAt(_open.size(), nowhere) {
  // Comes first, as it fills _open, and add() refuses a cell that is not open.
  surveyTiles(world);
  surveyPlatforms(world);
  surveyDevices(world);
  for (int index = 0; index < std::ssize(_footings); ++index) {
    const Footing& footing = _footings[index];
    // surveyDevices() has linked these already, and linkNeighbours() would overwrite the reach
    // that they got there.
    if (footing.hold == Hold::cannon || footing.hold == Hold::portal) continue;
    // Must precede linkLeaps(), which appends to the reach that this call sets.
    linkNeighbours(index);
    const int above = footingAt(footing.cell.above());
    const bool isSubmerged =
        footing.hold == Hold::water && above != nowhere && _footings[above].hold == Hold::water;
    if (!isSubmerged) linkLeaps(index, footing.hold == Hold::rope ? furthestSwing : furthestLeap);
  }
}

bool Atlas::contains(Cell cell) const {
  return cell.x >= 0 && cell.x < _columns && cell.y >= -skyRows && cell.y < _rows;
}

Cell Atlas::cellOf(Point onMap) const {
  // With 20 rows and tiles of 32, the point (100, 50) lies in cell (3, 18). Rounding down before
  // truncating puts a point just above the map into row -1 and not row 0.
  return {truncated(std::floor(onMap.x / _tileSize)), truncated(std::floor(_rows - onMap.y / _tileSize))};
}

int Atlas::add(Cell cell, Hold hold, Point offset) {
  if (!isOpen(cell)) return nowhere;
  int& index = _footingAt[indexOf(cell)];
  const bool isDevice = hold == Hold::cannon || hold == Hold::portal || hold == Hold::rope;
  // The first footing in a cell stays, except that a device replaces it and a wall gives way to
  // whatever comes. The index is kept but links would be lost, so footings must be added before
  // they are linked.
  if (index != nowhere && !isDevice && _footings[index].hold != Hold::wall) return index;
  if (index == nowhere) {
    index = static_cast<int>(_footings.size());
    _footings.emplace_back();
  }
  // The aim is the middle of the cell's floor, moved by the offset in tiles: cell (3, 18) of 20
  // rows with tiles of 32 gives (112, 32).
  _footings[index] = {cell, hold, (Point(cell.x + 0.5, _rows - cell.y - 1) + offset) * _tileSize};
  return index;
}

void Atlas::surveyTiles(const World& world) {
  const Terrain& terrain = world.terrain;
  const bool ridesWalls = !world.edition.is(1) && world.hero.outfit.Wallride;
  // Column 0 is off the screen, and the bottom row is outside collision.
  for (int x = 1; x < _columns; ++x) {
    for (int y = -skyRows; y < _rows - 1; ++y) {
      const Cell cell{x, y};
      // The hero is two cells tall, so feet and head both need room; harm is looked for at the
      // feet.
      _open[indexOf(cell)] = !bars(terrain, cell) && !bars(terrain, cell.above()) && !hurts(world, cell);
      _stone[indexOf(cell)] = terrain.itemLayer.at(cell) == gid::stone;
      if (terrain.isSolid(cell)) continue;
      if (isWater(world, cell)) {
        if (!isNearHarm(world, cell)) add(cell, Hold::water);
      } else if (carries(world, cell.below())) {
        add(cell, Hold::ground);
      } else if (ridesWalls && terrain.isSolid(cell.left()) != terrain.isSolid(cell.right()) &&
                 y < _rows - 2) {
        // The aim lies a tile towards the wall; footingOf() shifts the hero's feet alike before it
        // compares them.
        add(cell, Hold::wall, {terrain.isSolid(cell.left()) ? -1.0 : 1.0, 0});
      }
    }
  }
}

void Atlas::surveyPlatforms(const World& world) {
  const Terrain& terrain = world.terrain;
  const std::vector<Cell> riders = pathsOfRiders(world);
  for (int x = 0; x < _columns; ++x) {
    for (int y = 0; y < _rows; ++y) {
      const Cell cell{x, y};
      const Gid gid = terrain.dekoLayer.at(cell);
      const Gid radiusMark = terrain.bridgeLayer.at(cell);
      if (isOneOf(gid, mark::fadingPlatform, mark::sinkingPlatform, mark::fallingPlatform,
                  mark::floatingWood)) {
        for (const int side : {-1, 0, 1}) add(cell.offset(side, -1), Hold::ground);
      } else if (gid == mark::oneTilePlatform) {
        add(cell.above(), Hold::ground);
      } else if (isPathMark(gid) && radiusMark >= bridge::smallestRadius &&
                 radiusMark <= bridge::largestRadius) {
        if (!carriesPlatforms(world, cell)) continue;
        const double radius = radiusMark - bridge::smallestRadius + 1;
        for (double angle = 0; angle < 2 * std::numbers::pi; angle += 0.1) {
          add(cell.offset(std::lround(radius * std::cos(angle)), std::lround(radius * std::sin(angle)) - 1),
              Hold::ride);
        }
      } else if (gid == mark::pathPlatformA && terrain.dekoLayer.at(cell.below()) == mark::fallA) {
        for (const int side : {-1, 0, 1}) add(cell.offset(side, -1), Hold::ground);
      } else if (isPathMark(gid) && std::ranges::count(riders, cell) == 0) {
        add(cell.above(), Hold::ride);
      }
    }
  }
}

void Atlas::surveyDevices(const World& world) {
  const Point scroll = world.terrain.scroll();
  for (const CCSprite& ring : world.objects.ropePointArray) {
    if (world.hero.outfit.Enterhacken) add(cellOf(ring.position()).offset(0, ropeLength), Hold::rope);
  }

  // The nearest open cell, as a portal is set into its wall.
  const auto addDevice = [&](const CCSprite& sprite, Hold hold) {
    const Point place = sprite.position() - scroll - Point(0, hold == Hold::portal ? _tileSize / 2 : 0);
    for (const Cell way : {Cell{0, 0}, {0, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 2}}) {
      const int index = add(cellOf(place).offset(way.x, way.y), hold, {-0.5 * way.x, 0});
      if (index != nowhere) return index;
    }
    return nowhere;
  };
  // Kept until the portals are added too, because linkCannon() looks through the footings that
  // exist by then.
  std::vector<std::pair<int, float>> cannons;
  for (const CCSprite& item : world.objects.itemArray) {
    if (item.Type == kind::cannon) cannons.emplace_back(addDevice(item, Hold::cannon), item.rotation());
  }
  std::map<float, std::vector<int>> pairs;
  for (const CCSprite& portal : world.objects.portalArray) {
    const int index = addDevice(portal, Hold::portal);
    if (index != nowhere) pairs[portal.help].push_back(index);
  }

  for (const auto& [index, degrees] : cannons) {
    if (index != nowhere) linkCannon(index, degrees);
  }
  // A portal leads to wherever a leap from its partner does.
  for (const auto& [number, ends] : pairs) {
    // A number without exactly two placed ends is no pair, and its portals get no links.
    if (ends.size() != 2) continue;
    // Half a leap, 4 tiles. Both ends are linked before the swap, which then gives each the leaps
    // of the other.
    for (const int end : ends) linkLeaps(end, furthestLeap / 2);
    std::swap(_footings[ends[0]].links, _footings[ends[1]].links);
    std::swap(_footings[ends[0]].reach, _footings[ends[1]].reach);
  }
}

void Atlas::linkNeighbours(int index) {
  Footing& from = _footings[index];
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int to = footingAt(from.cell.offset(dx, dy));
      if (to == nowhere || to == index) continue;
      const Hold hold = _footings[to].hold;
      const bool isWalk = from.hold == Hold::ground && hold == Hold::ground && dy == 0;
      // Unlike a walk, which keeps to its row, or a swim, which goes the four straight ways, a
      // ride may also go aslant.
      const bool isRide = from.hold == Hold::ride && hold == Hold::ride;
      const bool isSwim = from.hold == Hold::water && hold == Hold::water && (dx == 0 || dy == 0);
      if (isWalk || isRide || isSwim) from.links.push_back({to, 1});
    }
  }
  // Feet and head touch these without a leap; routeTo() knows by the cost of 0 that none is
  // needed.
  from.reach = {{from.cell, 0}, {from.cell.above(), 0}};
}

// A leap first rises and then falls, and moves sideways in both phases. The higher it ends, the less far it
// goes.
void Atlas::linkLeaps(int index, int furthest) {
  struct Flight {
    Cell cell;
    bool isFalling;
    int across;
  };
  Footing& from = _footings[index];
  // A plain leap goes at most 9 + 15 = 24 tiles to either side, which makes 49 columns.
  const int width = 2 * (furthest + deepestDrop / 2) + 1;
  std::vector<uint8_t> seen(static_cast<size_t>(width) * (highestRise + deepestDrop + 1));
  const float extraCost = from.hold == Hold::wall ? 6 : 0;
  const int mostRise = from.hold == Hold::ground || from.hold == Hold::ride ? highestRise : highestRise - 2;

  // A breadth-first search in which moves up and down are free and go to the front, while sideways
  // moves go to the back. A cell is therefore first reached with the fewest tiles across, which is
  // also the cheapest way.
  for (std::deque<Flight> flights{{from.cell, false, 0}}; !flights.empty();) {
    const Flight flight = flights.front();
    flights.pop_front();
    const int rise = from.cell.y - flight.cell.y;
    // This check and the next keep the index into seen within the table, so they must come before
    // it.
    if (!isOpen(flight.cell) || rise > mostRise || rise < -deepestDrop) continue;
    if (flight.across > furthest - rise / 2) continue;
    uint8_t& phases = seen[(rise + deepestDrop) * width + flight.cell.x - from.cell.x + width / 2];
    // One bit for each phase: a cell reached while falling must still be tried while rising, since
    // rising leads further up.
    const uint8_t phase = flight.isFalling ? 2 : 1;
    if (phases & phase) continue;

    const int to = footingAt(flight.cell);
    // The start counts as a wall, so that a leap out of water or a portal is not ended below
    // before it begins.
    const Hold hold = to == nowhere || to == index ? Hold::wall : _footings[to].hold;
    if (phases == 0) {
      const float cost = extraCost + costOfLeap(flight.across, rise);
      from.reach.emplace_back(flight.cell, cost);
      from.reach.emplace_back(flight.cell.above(), cost);
      // What lies on a stone can be had by breaking it and jumping again.
      const Cell overhead = flight.cell.offset(0, -2);
      if (flight.across == 0 && rise + 2 <= mostRise && contains(overhead) && _stone[indexOf(overhead)])
        from.reach.emplace_back(overhead.above(), cost + costOfBreaking);
      if (to != nowhere && to != index) from.links.push_back({to, cost, true});
    }
    phases |= phase;
    if (hold == Hold::water || hold == Hold::cannon || hold == Hold::portal) continue;

    if (!flight.isFalling) flights.push_front({flight.cell, true, flight.across});
    if (!flight.isFalling) flights.push_front({flight.cell.above(), false, flight.across});
    // Ground stops a fall, but a platform may be elsewhere on its path, so the flight also goes on
    // past it.
    const bool isCarried = to != nowhere && _footings[to].hold == Hold::ground;
    if (flight.isFalling && !isCarried) flights.push_front({flight.cell.below(), true, flight.across});
    for (const int side : {-1, 1})
      flights.push_back({flight.cell.offset(side, 0), flight.isFalling, flight.across + 1});
  }
}

// Whatever lies the way that it points.
void Atlas::linkCannon(int index, float degrees) {
  Footing& from = _footings[index];
  const double radians = degrees * std::numbers::pi / 180;
  // 1 to the right, -1 to the left, and 0 for a cannon that points mostly up or down: 0 degrees
  // gives 1, 90 gives 0, 180 gives -1.
  const int way = static_cast<int>(std::lround(std::cos(radians)));
  // Negative degrees point up: -90 allows a rise of 12, 0 one of 3, and 90 just footings at least
  // 6 below.
  const int mostRise = static_cast<int>(3 - 9 * std::sin(radians));
  for (int to = 0; to < std::ssize(_footings); ++to) {
    const int across = _footings[to].cell.x - from.cell.x;
    const int rise = from.cell.y - _footings[to].cell.y;
    const bool isInLine = way == 0 ? std::abs(across) <= 4 : across * way > 0 && across * way <= furthestShot;
    if (to != index && isInLine && rise <= mostRise && rise > -deepestDrop / 2)
      from.links.push_back({to, 1 + 0.9f * static_cast<float>(std::abs(across) + std::abs(rise)), true});
  }
  for (int along = 1; along <= furthestShot; ++along) {
    // A rough band whose cells are not checked for being open. It costs 21 or more, so that a
    // surer way to the goal is preferred.
    for (int rise = -2; rise <= mostRise; ++rise)
      from.reach.push_back({from.cell.offset(way * along, -rise), 20.f + along});
  }
}

int Atlas::nearestTo(Point onMap, std::optional<Hold> hold, double mostTiles) const {
  // Feet on the floor lie exactly on the border to the row below: with 20 rows and tiles of 32, a
  // height of 32 gives row 19. Half a tile more gives row 18, where the footing is.
  const Cell middle = cellOf(onMap + Point(0, _tileSize / 2));
  // The default of 99 tiles is cut to 12 cells each way, so footings further off are not found.
  const int range = std::min(static_cast<int>(mostTiles) + 1, 12);
  int nearest = nowhere;
  double least = mostTiles * _tileSize;
  for (int dx = -range; dx <= range; ++dx) {
    for (int dy = -range; dy <= range; ++dy) {
      const int index = footingAt(middle.offset(dx, dy));
      if (index == nowhere || (hold && _footings[index].hold != *hold)) continue;
      const Point offset = _footings[index].aim - onMap;
      if (const double distance = std::hypot(offset.x, offset.y); distance < least) {
        least = distance;
        nearest = index;
      }
    }
  }
  return nearest;
}

int Atlas::footingOf(const World& world) const {
  const Hero& hero = world.hero;
  const Point feet = heroOnMap(world);
  if (hero.rope.Schwingen) {
    const Point ring = world.objects.ropePointArray[hero.rope.selectedRope].position();
    return footingAt(cellOf(ring).offset(0, ropeLength));
  }
  if (hero.OnPlatForm) return nearestTo(feet, {}, 2.5);
  if (hero.isSwimming != 0) return nearestTo(feet, Hold::water, 1.5);
  if (hero.ridesWall())
    return nearestTo(feet + Point(hero.wallRidingLeft ? -_tileSize : _tileSize, 0), Hold::wall, 1.2);
  return hero.isAirborne() ? nowhere : nearestTo(feet, Hold::ground, 1.5);
}

Atlas::Route Atlas::routeTo(Point goal, int tilesAround) const {
  const size_t count = _footings.size();
  Route route{goal, std::vector(count, unreachable), std::vector(count, Link{nowhere, 0, true})};
  const Cell target = cellOf(goal);
  // The links turned round, since the search goes from the goal outwards.
  std::vector<std::vector<Link>> arrivals(count);
  std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> open;
  for (int index = 0; index < std::ssize(_footings); ++index) {
    for (const Link& link : _footings[index].links)
      arrivals[link.to].push_back({index, link.cost, link.isLeap});
    for (const auto& [cell, cost] : _footings[index].reach) {
      if (cell.x != target.x || std::abs(cell.y - target.y) > tilesAround || cost >= route.distance[index])
        continue;
      route.distance[index] = cost;
      route.next[index].isLeap = cost > 0;
      open.emplace(cost, index);
    }
  }
  while (!open.empty()) {
    const auto [distance, index] = open.top();
    open.pop();
    // The queue cannot lower an entry, so a shorter way is pushed anew and the outdated one is
    // skipped here.
    if (distance > route.distance[index]) continue;
    for (const Link& back : arrivals[index]) {
      if (distance + back.cost >= route.distance[back.to]) continue;
      route.distance[back.to] = distance + back.cost;
      // Following next from footing to footing leads to the goal: if this one is 8 away and the
      // link costs 1, the other becomes 9 away.
      route.next[back.to] = {index, back.cost, back.isLeap};
      open.emplace(route.distance[back.to], back.to);
    }
  }
  return route;
}

}  // namespace tib
