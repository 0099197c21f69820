#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

namespace tib {

/// The record of how one image is cut into tiles. All lengths are in pixels.
class CCTMXTilesetInfo : public Object {
public:
  /// From the image's top left corner; the flags are ignored. Empty when the image holds no whole column.
  Rect rectForGID(uint32_t gid) const;

  Point tileOffset() const { return _tileOffset; }
  /// Needs the tile size.
  void setTileOffset(Point offset);
  Point tileAnchorPoint() const { return _tileAnchorPoint; }

  std::string name;
  uint32_t firstGid = 0;
  Size tileSize;
  uint32_t spacing = 0;
  uint32_t margin = 0;
  std::string sourceImage;
  Size imageSize;  ///< Set by the layer that loads the image.

private:
  Point _tileOffset;
  Point _tileAnchorPoint;
};

}  // namespace tib
