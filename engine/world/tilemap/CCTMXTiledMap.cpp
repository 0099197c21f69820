/*
 * Turns the records of a parsed TMX map into a node with one child layer for each visible layer
 * record. Both init methods parse first and then share buildWithMapInfo, which copies the map's
 * own data and creates, fills and adds the layers in file order. The lookups then search those
 * children and copies, so they need no map info.
 */
#include "engine/world/tilemap/CCTMXTiledMap.h"

#include <algorithm>

namespace tib {
namespace {

/// One image serves a whole layer: that of the last tileset which its largest GID reaches.
CCTMXTilesetInfo* tilesetForLayer(const CCTMXLayerInfo& layer, const CCTMXMapInfo& map) {
  // Optional, so that a layer of empty cells stays apart from a largest id of 0 and gets no
  // tileset, even where a firstGid is 0.
  std::optional<uint32_t> largestGID;
  for (const uint32_t word : layer.tiles) {
    if (word != 0) largestGID = std::max(largestGID.value_or(0), word & kCCTMXGIDMask);
  }
  CCTMXTilesetInfo* chosen = nullptr;
  for (CCTMXTilesetInfo* tileset : map.tilesets) {
    // Later matches replace earlier ones, so the list must be in rising order of firstGid. With
    // tilesets from 1 and 101, a largest id of 150 chooses the second and 40 the first.
    if (largestGID && tileset->firstGid <= *largestGID) chosen = tileset;
  }
  return chosen;
}

CCTMXLayer* parseLayer(CCTMXLayerInfo& info, const CCTMXMapInfo& map, size_t earlierCells) {
  // The tileset is chosen from the record's tiles before the layer takes them over.
  CCTMXLayer* layer = CCTMXLayer::layerWithTilesetInfo(tilesetForLayer(info, map), &info, &map, earlierCells);
  if (layer) layer->setupTiles();
  return layer;
}

}  // namespace

CCTMXTiledMap* CCTMXTiledMap::tiledMapWithTMXFile(std::string_view file) {
  return TIB_CREATE(CCTMXTiledMap, initWithTMXFile(file));
}

CCTMXTiledMap* CCTMXTiledMap::tiledMapWithXML(std::string_view text, std::string_view resourcePath) {
  return TIB_CREATE(CCTMXTiledMap, initWithXML(text, resourcePath));
}

bool CCTMXTiledMap::initWithTMXFile(std::string_view file) {
  return CCNode::init() && buildWithMapInfo(*CCTMXMapInfo::formatWithTMXFile(file));
}

bool CCTMXTiledMap::initWithXML(std::string_view text, std::string_view resourcePath) {
  return CCNode::init() && buildWithMapInfo(*CCTMXMapInfo::formatWithXML(text, resourcePath));
}

bool CCTMXTiledMap::buildWithMapInfo(const CCTMXMapInfo& info) {
  _mapSize = info.mapSize;
  _tileSize = info.tileSize;
  _mapOrientation = info.orientation;
  _objectGroups = info.objectGroups;
  _properties = info.properties;
  _tileProperties = info.tileProperties;

  // Read once before the loop, since building the layer "Info" changes the host's count and all
  // layers of this map must be shifted by the same number of columns.
  const size_t earlierCells = cellsOfEarlierParts();
  int64_t index = 0;
  for (CCTMXLayerInfo* layerInfo : info.layers) {
    // A hidden layer uses up no index: if the second of three is hidden, the third gets tag 1. It
    // is no child either, so layerNamed cannot find it.
    if (!layerInfo->visible) continue;
    CCTMXLayer* layer = parseLayer(*layerInfo, info, earlierCells);
    if (!layer) return false;
    addChild(layer, index, index);
    // Width and height grow separately: layers of 320x480 and 640x240 give 640x480.
    setContentSize({std::max(contentSize().width, layer->contentSize().width),
                    std::max(contentSize().height, layer->contentSize().height)});
    ++index;
  }
  return true;
}

CCTMXLayer* CCTMXTiledMap::layerNamed(std::string_view name) const {
  for (size_t i = 0; i < childCount(); ++i) {
    // Children of other kinds may have been added to the map; the cast passes over them.
    auto* layer = dynamic_cast<CCTMXLayer*>(childAt(i));
    if (layer && layer->layerName() == name) return layer;
  }
  return nullptr;
}

CCTMXObjectGroup* CCTMXTiledMap::objectGroupNamed(std::string_view name) const {
  for (CCTMXObjectGroup* group : _objectGroups) {
    if (group->groupName == name) return group;
  }
  return nullptr;
}

const Value* CCTMXTiledMap::propertiesForGID(uint32_t gid) const {
  // The id is compared as it stands, so a cell's flip flags must be masked off first. The answer
  // points into this map's own table.
  const auto entry = _tileProperties.find(gid);
  return entry == _tileProperties.end() ? nullptr : &entry->second;
}

}  // namespace tib
