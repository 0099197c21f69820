/*
 * Moves, shrinks or hides the tiles of a mesh in which each has four corners of its own. Most
 * updates hand `displace` a function that changes one tile, given its cell; the one that turns
 * tiles off sets them directly. The random order and the window's size are taken when an action
 * starts, so the updates that use them must come after that.
 */
#include "engine/world/grids/TileEffects.h"

#include "platform/base/Numbers.h"

namespace tib {
namespace {

/// A tile without area draws nothing.
constexpr ccQuad3 hiddenTile{};
/// The higher, the narrower the front in which tiles shrink.
constexpr float frontSteepness = 6;

void shift(ccVertex3F& corner, double x, double y, double z = 0) {
  corner = {static_cast<float>(corner.x + x), static_cast<float>(corner.y + y),
            static_cast<float>(corner.z + z)};
}

void shift(ccQuad3& tile, double x, double y, double z = 0) {
  for (ccVertex3F* corner : {&tile.bl, &tile.br, &tile.tl, &tile.tr}) shift(*corner, x, y, z);
}

void inset(ccQuad3& tile, double x, double y) {
  shift(tile.bl, x, y);
  shift(tile.br, -x, y);
  shift(tile.tl, x, -y);
  shift(tile.tr, -x, -y);
}

/// Which colour the cell has on a chessboard.
bool isOdd(Point cell) { return truncated(cell.x + cell.y) % 2 != 0; }

// A zero divisor counts as a whole tile. Otherwise the power makes a quotient of 0.9 a share of
// 0.53, and one of 0.5 only 0.016.
float shareAtFront(double dividend, double divisor) {
  return divisor == 0 ? 1 : std::pow(static_cast<float>(dividend / divisor), frontSteepness);
}

}  // namespace

void CCShakyTiles3D::update(double) {
  displace([&](ccQuad3& tile, Point) { shake({&tile.bl, &tile.br, &tile.tl, &tile.tr}); });
}

void CCShatteredTiles3D::update(double) {
  if (std::exchange(_once, true)) return;
  displace([&](ccQuad3& tile, Point) { shake({&tile.bl, &tile.br, &tile.tl, &tile.tr}); });
}

void CCWavesTiles3D::update(double progress) {
  displace([&](ccQuad3& tile, Point) {
    // One height, taken at the bottom left corner, serves all four, so each tile stays level.
    tile.bl.z = tile.br.z = tile.tl.z = tile.tr.z = swing(progress, (tile.bl.y + tile.bl.x) * phasePerPoint);
  });
}

void CCJumpTiles3D::update(double progress) {
  // Half a turn apart, the two are opposite: one jump with amplitude 20 gives 20 and -20 at
  // progress 0.25.
  const float even = swing(progress, 0), odd = swing(progress, std::numbers::pi);
  displace([&](ccQuad3& tile, Point cell) { shift(tile, 0, 0, isOdd(cell) ? odd : even); });
}

bool TileOrderAction::initWithDuration(double duration, Size gridSize, uint32_t seed) {
  _seed = seed;
  return CCGridAction::initWithDuration(duration, gridSize);
}

void TileOrderAction::startWithTarget(Object* target) {
  CCTiledGrid3DAction::startWithTarget(target);
  _tilesOrder.clear();
  const CCTiledGrid3D* mesh = tiles();
  for (int x = 0; mesh && x < mesh->columns(); ++x) {
    // A seed repeats its order only while the cells are listed in the same sequence, here column
    // by column.
    for (int y = 0; y < mesh->rows(); ++y) _tilesOrder.emplace_back(x, y);
  }

  Random seeded(_seed);
  Random& random = _seed == noSeed ? Random::shared() : seeded;
  // Shuffles from the back: each step swaps the last open entry with a random open one, perhaps
  // itself, so a tile may keep its place.
  for (auto left = static_cast<int>(_tilesOrder.size()); left > 0; --left) {
    std::swap(_tilesOrder[left - 1], _tilesOrder[random.below(left)]);
  }
}

void CCShuffleTiles::update(double progress) {
  if (!tiles()) return;
  const Point step = tiles()->step();
  size_t number = 0;
  displace([&](ccQuad3& tile, Point cell) {
    if (number == tilesOrder().size()) return;
    // Half way from cell (1,0) to (4,2) the offset is (1.5, 1) cells; with a step of 25 the tile
    // moves by 37 and 25 points.
    const Point offset = (tilesOrder()[number++] - cell) * progress;
    shift(tile, truncated(offset.x * step.x), truncated(offset.y * step.y));
  });
}

void CCTurnOffTiles::update(double progress) {
  CCTiledGrid3D* mesh = tiles();
  const std::span<const Point> order = tilesOrder();
  const auto hidden = truncated<size_t>(static_cast<double>(order.size()) * progress);
  // Sets both states at every update, so that tiles come back if progress falls.
  for (size_t i = 0; mesh && i < order.size(); ++i)
    mesh->setTile(order[i], i < hidden ? hiddenTile : mesh->originalTile(order[i]));
}

void CCFadeOutTRTiles::update(double progress) {
  if (!tiles()) return;
  const Point half = tiles()->step() / 2;
  displace([&](ccQuad3& tile, Point cell) {
    const float share = testFunc(cell, progress);
    if (share == 0) {
      tile = hiddenTile;
    } else if (share < 1) {
      // At a share of 0.5, a tile 32 points high loses 8 at the top and 8 at the bottom.
      inset(tile, shrinksSideways() ? half.x * (1 - share) : 0, half.y * (1 - share));
    }
  });
}

float CCFadeOutTRTiles::testFunc(Point cell, double progress) const {
  return shareAtFront(cell.x + cell.y, (gridSize().width + gridSize().height) * progress);
}

float CCFadeOutBLTiles::testFunc(Point cell, double progress) const {
  // With progress in the dividend, far cells shrink first: half way on a 10 by 10 grid, (5,5) is
  // whole and (6,6) is at (10/12)^6, about 0.33.
  return shareAtFront((gridSize().width + gridSize().height) * (1 - progress), cell.x + cell.y);
}

float CCFadeOutUpTiles::testFunc(Point cell, double progress) const {
  return shareAtFront(cell.y, gridSize().height * progress);
}

float CCFadeOutDownTiles::testFunc(Point cell, double progress) const {
  return shareAtFront(gridSize().height * (1 - progress), cell.y);
}

void SplitAction::startWithTarget(Object* target) {
  CCTiledGrid3DAction::startWithTarget(target);
  _winSize = CCDirector::sharedDirector()->winSizeInPixels();
}

void SplitAction::slideStrips(Point windows) {
  displace([&](ccQuad3& tile, Point cell) {
    // In a grid of strips one coordinate of the cell is 0, so neighbours alternate. In a window
    // 480 wide, progress 0.5 moves odd rows by 240 and even ones by -240.
    const Point way = isOdd(cell) ? windows : -windows;
    shift(tile, way.x * _winSize.width, way.y * _winSize.height);
  });
}

bool CCSplitRows::initWithDuration(double duration, uint64_t rows) {
  _rows = rows;
  return CCGridAction::initWithDuration(duration, {1, static_cast<double>(rows)});
}

bool CCSplitCols::initWithDuration(double duration, uint64_t cols) {
  _cols = cols;
  return CCGridAction::initWithDuration(duration, {static_cast<double>(cols), 1});
}

}  // namespace tib
