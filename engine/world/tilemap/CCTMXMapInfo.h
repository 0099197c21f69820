#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/tilemap/CCTMXObjectGroup.h"
#include "engine/world/tilemap/CCTMXTilesetInfo.h"
#include "platform/base/Ref.h"

namespace tib {

enum CCTMXOrientation : int32_t { CCTMXOrientationOrtho, CCTMXOrientationHex, CCTMXOrientationIso };

/// The record of one tile layer of a file.
class CCTMXLayerInfo : public Object {
public:
  std::string name;
  Size layerSize;  ///< In cells.
  /// One word for each cell, in rows from the top. The layer that is built from the record takes them over.
  std::vector<uint32_t> tiles;
  bool visible = false;
  uint8_t opacity = 0;
  uint32_t minGID = 100000;
  uint32_t maxGID = 0;
  Value properties = ValueMap();
  Point offset;  ///< In cells.
};

/// What a TMX file says, as plain records. Tile data must be base64, plain or compressed; objects and
/// properties are not read. A file that is missing or breaks off gives as much as could be read.
class CCTMXMapInfo : public Object {
public:
  /// For all layers together. A layer that would go beyond it is left out.
  static constexpr int64_t maxCells = 1 << 22;

  static CCTMXMapInfo* formatWithTMXFile(std::string_view file);
  /// Tilesets and images are looked for in `resourcePath`.
  static CCTMXMapInfo* formatWithXML(std::string_view text, std::string_view resourcePath);
  bool initWithTMXFile(std::string_view file);
  bool initWithXML(std::string_view text, std::string_view resourcePath);

  std::string filename;
  std::string resources;
  CCTMXOrientation orientation = CCTMXOrientationOrtho;
  Size mapSize;   ///< In cells.
  Size tileSize;  ///< In pixels.
  std::vector<Ref<CCTMXLayerInfo>> layers;
  std::vector<Ref<CCTMXTilesetInfo>> tilesets;
  std::vector<Ref<CCTMXObjectGroup>> objectGroups;
  Value properties = ValueMap();
  /// An empty map for each GID that has a tile element.
  std::map<uint32_t, Value> tileProperties;
};

}  // namespace tib
