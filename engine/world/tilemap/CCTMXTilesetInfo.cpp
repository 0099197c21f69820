/*
 * Converts global tile ids into pixel rectangles of the tileset image, and tile offsets into
 * fractions of a tile.
 */
#include "engine/world/tilemap/CCTMXTilesetInfo.h"

#include "engine/world/tilemap/TileGID.h"
#include "platform/base/Numbers.h"

namespace tib {

Rect CCTMXTilesetInfo::rectForGID(uint32_t gid) const {
  const Size pitch(tileSize.width + spacing, tileSize.height + spacing);
  if (pitch.width <= 0) return {};
  // The last column has no spacing after it, hence the one added. With 16 pixel tiles, spacing 2
  // and margin 1, a 72 pixel image has 72 / 18 = 4 columns; with firstGid 1, gid 6 is id 5, at
  // (19, 19).
  const auto columns = truncated<uint32_t>((imageSize.width - 2.0 * margin + spacing) / pitch.width);
  if (columns == 0) return {};
  const uint32_t id = (gid & kCCTMXGIDMask) - firstGid;
  return {Point(pitch.width * (id % columns) + margin, pitch.height * (id / columns) + margin), tileSize};
}

void CCTMXTilesetInfo::setTileOffset(Point offset) {
  _tileOffset = offset;
  _tileAnchorPoint = {};
  // Without a tile size the anchor stays at zero instead of being divided by zero.
  if (tileSize.width == 0 || tileSize.height == 0) return;
  _tileAnchorPoint = {static_cast<float>(offset.x / tileSize.width),
                      static_cast<float>(offset.y / tileSize.height)};
}

}  // namespace tib
