/*
 * Turns the marks around a path platform into a list of offsets from its own cell, and hangs the
 * swinging sign where a platform will fall. The tracer walks from cell to cell, one path entry per
 * step, and its current cell and path are used up by the walk, so a tracer serves for one trace.
 * Reading an end-and-fall mark also hangs the sign, so each further trace would hang another.
 */
#include "game/level/build/PlatformPaths.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

/// Counted from the platform's own mark.
enum class PathMark : Gid { path = 1, crossing, end, endAndFall };

constexpr Cell neighbours[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

class PathTracer {
public:
  explicit PathTracer(const Site& site) : _site(site), _current(site.cell) {}

  std::optional<PlatformPath> trace() {
    size_t index = 1;
    while (index < _path.size() && stepTo(index)) ++index;
    // Entry 0 stays zero and stands for the platform's own cell, so a path exists only once entry
    // 1 has been filled.
    return index > 1 ? std::optional(_path) : std::nullopt;
  }

private:
  bool stepTo(size_t index) {
    // The first neighbour that qualifies wins, in table order: left column first, and within a
    // column from top to bottom.
    for (const Cell direction : neighbours) {
      const Cell cell = _current.offset(direction.x, direction.y);
      // Rows grow downwards but points grow upwards, so one column right and one row up gives (1,
      // 1) tiles.
      const Point offset = Point(cell.x - _site.cell.x, _site.cell.y - cell.y) * _site.ts();
      const size_t copies = copiesOf(cell, offset);
      if (copies == 0) continue;
      std::fill_n(_path.begin() + index, std::min(copies, _path.size() - index), offset);
      _current = cell;
      return true;
    }
    return false;
  }

  /// How often the cell goes into the path; 0 when it is no way on.
  size_t copiesOf(Cell cell, Point offset) const {
    switch (static_cast<PathMark>(_site.terrain.dekoLayer.at(cell) - _site.info)) {
      // Unfilled entries are zero, so the start cell counts as visited too.
      case PathMark::path: return std::ranges::count(_path, offset) == 0 ? 1 : 0;
      case PathMark::crossing: return 1;
      case PathMark::end: logProgress("Ende mit E"); return 2;
      case PathMark::endAndFall:
        placeFallSign(_site, cell);
        logProgress("Ende mit Runter");
        return 3;
    }
    return 0;
  }

  const Site& _site;
  Cell _current;
  PlatformPath _path = {};
};

}  // namespace

std::optional<PlatformPath> tracePath(const Site& site) { return PathTracer(site).trace(); }

void placeFallSign(const Site& site, Cell cell) {
  const Terrain& terrain = site.terrain;
  const bool hasSupport = terrain.bridgeLayer.at(cell) || terrain.itemLayer.at(cell) ||
                          terrain.Back1Layer.at(cell) || terrain.Back2Layer.at(cell) ||
                          terrain.Back3Layer.at(cell);
  if (!site.dusk() || !hasSupport) return;

  CCSprite* sign = place(*terrain.Level_1, fileSprite("platformEndeAnimatin.png"), terrain.centreOf(cell), 3);
  sign->setAnchorPoint({0.5, 0.9});
  if (CCSprite* tile = terrain.bridgeLayer.tileAt(cell)) {
    constexpr ccColor3B shade{140, 140, 140};
    tile->setColor(shade);
    sign->setColor(shade);
  }
  // Turning by 30 and back from here swings the sign between -15 and 15 degrees.
  sign->setRotation(-15);
  sign->runAction(
      forever(sequence(easeInOut(rotateBy(1.25, 30), 1.5f), easeInOut(rotateBy(1.25, -30), 1.5f))));
}

}  // namespace tib
