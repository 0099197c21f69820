#pragma once

#include <optional>
#include <vector>

#include "game/common/Edition.h"
#include "game/level/state/Terrain.h"
#include "platform/base/Ref.h"

// What the level lays for the water and lava cells of "Waterbridge", in pieces that a picture of the map can
// lay the same way.

namespace tib {

class CCLayerGradient;
class CCSprite;
class gameWater;
struct WaterSetting;

/// A body of water, laid from the first cell of a run of surface cells.
struct WaterRegion {
  int furtherCells = 0;  ///< Surface cells right of the first.
  int depth = 0;         ///< In tiles, the surface's row among them.
  int64_t z = 2;         ///< Of the surface and its shade among the children of the map and the level layer.
};

/// The region that the cell begins: in editions 2 and 3, outside the water look, where a run begins.
std::optional<WaterRegion> waterRegionAt(const TileLayer& bridges, Cell cell, Edition edition, uint32_t look);

/// A band of colour of a water body. The level lays the bands on its layer while the map stands a tile to
/// the left of it, and they move with the map from then on.
struct WaterBand {
  Ref<CCLayerGradient> layer;
  Point at;  ///< In tiles from the top left corner of the region's first cell.
  int64_t z = 0;
};

/// From the deepest band up; the shade only on strong devices.
std::vector<WaterBand> waterBands(const WaterRegion& region, Edition edition, uint32_t look, int performance,
                                  float ts);

/// Where the surface's origin lies on the map, in tiles from the top left corner of the first cell.
inline constexpr Point waterSurfaceAt{0.5, 0};
/// Null where the run is too short to hold a wave. `ts` is the level's tile size, in points.
gameWater* waterSurface(const WaterRegion& region, uint32_t look, float ts, const WaterSetting& setting);

/// In edition 1 each surface cell is a tile of the water sheet: the first picture of its animation, from the
/// sheet's texture, and its place on the map.
Rect waterTileRect(float tf);
Point waterTilePosition(Cell cell, float tf);

/// Over each lava cell of a map of that many rows.
CCSprite* lavaSurface(Edition edition);
Point lavaSurfacePosition(Cell cell, int rows, Edition edition, float ts, float tf);

}  // namespace tib
