#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/world/tilemap/CCTMXMapInfo.h"
#include "engine/world/tilemap/LayerJoining.h"
#include "engine/world/tilemap/TileGID.h"

namespace tib {

/// Draws one layer of a tile map as a batch: a quad for each cell that is not empty, and no sprite until
/// somebody asks for one. A cell is a point with y counted down from the top row. Its index is
/// x + y × width, truncated only as a whole. Outside the layer, reads answer nothing and writes do nothing.
class CCTMXLayer : public CCSpriteBatchNode {
public:
  /// Takes the cells out of `layerInfo`. Without a tileset the layer draws nothing. `setupTiles` must follow.
  static CCTMXLayer* layerWithTilesetInfo(CCTMXTilesetInfo* tileset, CCTMXLayerInfo* layerInfo,
                                          const CCTMXMapInfo* mapInfo,
                                          size_t earlierCells = cellsOfEarlierParts());
  bool initWithTilesetInfo(CCTMXTilesetInfo* tileset, CCTMXLayerInfo* layerInfo, const CCTMXMapInfo* mapInfo,
                           size_t earlierCells);
  ~CCTMXLayer() override;
  void setupTiles();
  /// Frees the cells. The layer goes on drawing, but every cell is outside it from now on.
  void releaseMap();

  // Cells.

  /// Without its flags, which go to `flags` for a cell inside the layer.
  uint32_t tileGIDAt(Point cell, uint32_t* flags = nullptr) const;
  /// GID 0 removes the tile.
  void setTileGID(uint32_t gid, Point cell, uint32_t flags = 0);
  void removeTileAt(Point cell);
  /// The tile as a child sprite, made on first use and without the tile's tint and flips. Removing it
  /// empties the cell.
  CCSprite* tileAt(Point cell);
  /// The cell's bottom left corner, in points.
  Point positionAt(Point cell) const;
  int64_t vertexZForPos(Point cell) const;

  // As a node. Only its own tiles can be its children, and they keep the order of their cells.

  using CCNode::addChild;
  using CCNode::removeChild;
  void addChild(CCNode*, int64_t, int64_t) override {}
  void removeChild(CCNode* child, bool cleanup) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void sortAllChildren() override { reorderBatch(false); }

  const std::string& layerName() const { return _layerName; }
  void setLayerName(std::string name) { _layerName = std::move(name); }
  /// In cells.
  Size layerSize() const { return _layerSize; }
  void setLayerSize(Size size) { _layerSize = size; }
  /// In pixels.
  Size mapTileSize() const { return _mapTileSize; }
  void setMapTileSize(Size size) { _mapTileSize = size; }
  const std::vector<uint32_t>& tiles() const { return _tiles; }
  void setTiles(std::vector<uint32_t> tiles) { _tiles = std::move(tiles); }
  CCTMXTilesetInfo* tileset() const { return _tileset; }
  void setTileset(CCTMXTilesetInfo* tileset) { _tileset = tileset; }
  CCTMXOrientation layerOrientation() const { return _layerOrientation; }
  void setLayerOrientation(CCTMXOrientation orientation) { _layerOrientation = orientation; }
  const Value& properties() const { return _properties; }
  void setProperties(ValueMap properties) { _properties = std::move(properties); }
  const Value& propertyNamed(std::string_view name) const { return _properties[name]; }
  /// For each quad, the index of its cell; ascending.
  const std::vector<size_t>& atlasIndexArray() const { return _atlasIndexArray; }

private:
  void parseInternalProperties();

  std::optional<size_t> indexOfCell(Point cell) const;
  /// Nothing for a cell without a quad: an empty one, or one for which the atlas had no room.
  std::optional<size_t> atlasIndexForExistantZ(size_t z) const;
  size_t atlasIndexForNewZ(size_t z) const;
  CCSprite* spriteOfCell(size_t z) const;
  void shiftSprites(size_t firstAtlasIndex, int step);
  void forgetQuad(size_t atlasIndex);

  bool insertTileForGID(uint32_t word, Point cell, size_t z);
  void updateTileForGID(uint32_t word, Point cell, size_t atlasIndex);
  CCSprite* reusedTileFor(uint32_t word, Point cell);
  void setupTileSprite(CCSprite& sprite, Point cell, uint32_t word) const;
  void placeTileSprite(CCSprite& sprite, Point cell) const;
  Rect textureRectForGID(uint32_t word) const;

  // In pixels.
  Point calculateLayerOffset(Point cells) const;
  Point positionForOrthoAt(Point cell) const;
  Point positionForIsoAt(Point cell) const;
  Point positionForHexAt(Point cell) const;

  Ref<CCTMXTilesetInfo> _tileset;
  std::string _layerName;
  Size _layerSize;
  Size _mapTileSize;
  std::vector<uint32_t> _tiles;
  CCTMXOrientation _layerOrientation = CCTMXOrientationOrtho;
  Value _properties;
  uint8_t _opacity = 0;
  bool _duskvaleEnabled = false;
  int64_t _vertexZvalue = 0;
  bool _useAutomaticVertexZ = false;
  /// Every quad is made through this one sprite.
  Ref<CCSprite> _reusedTile;
  std::vector<size_t> _atlasIndexArray;
};

}  // namespace tib
