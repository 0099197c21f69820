// Where a tile of a `CCTMXLayer` stands and how it looks.

#include "engine/core/director/CCDirector.h"
#include "engine/world/tilemap/CCTMXLayer.h"

namespace tib {
namespace {

/// How dark the sibling edition draws a layer, except for one tile that stays bright.
struct LayerShade {
  std::string_view layerName;
  // Compared with the whole word, flags included, so a flipped copy of this tile is drawn grey.
  uint32_t brightWord;
  uint8_t grey;
};

constexpr LayerShade duskvaleShades[] = {
    {"Waterbridge", 169, 140},
    {"BackCol1", 201, 220},
    {"BackCol2", 201, 185},
    {"BackCol3", 201, 150},
};

// A layer that is not in the table keeps its colour. The bright tile is set to white explicitly,
// because the reused sprite may still carry the grey of the tile before it.
void shadeForDuskvale(CCSprite& sprite, std::string_view layerName, uint32_t word) {
  for (const auto& [name, brightWord, grey] : duskvaleShades) {
    if (name == layerName) sprite.setColor(word == brightWord ? ccWHITE : ccColor3B{grey, grey, grey});
  }
}

}  // namespace

Rect CCTMXLayer::textureRectForGID(uint32_t word) const {
  return _tileset ? _tileset->rectForGID(word) / ccContentScaleFactor : Rect();
}

void CCTMXLayer::placeTileSprite(CCSprite& sprite, Point cell) const {
  sprite.setPosition(positionAt(cell));
  sprite.setVertexZ(static_cast<float>(vertexZForPos(cell)));
  sprite.setOpacity(_opacity);
}

// Sets anchor, rotation and both flips on either path, since the reused sprite comes with those of
// the last tile.
void CCTMXLayer::setupTileSprite(CCSprite& sprite, Point cell, uint32_t word) const {
  placeTileSprite(sprite, cell);
  const bool horizontal = word & kCCTMXTileHorizontalFlag;
  const bool vertical = word & kCCTMXTileVerticalFlag;
  if (word & kCCTMXTileDiagonalFlag) {
    // Mirroring along the diagonal is a quarter turn about the middle, and a flip.
    const Size size = sprite.contentSize();
    sprite.setAnchorPoint({0.5, 0.5});
    // Width and height trade places because the turn swaps the sides: a tile of 32 × 16 then
    // covers 16 × 32, with its middle at (8, 16).
    sprite.setPosition(sprite.position() + Point(size.height / 2, size.width / 2));
    sprite.setRotation(horizontal ? 90 : 270);
    // Horizontal alone turns by 90 and vertical alone by 270, both without a flip. With both flags
    // the turn is 90 and with neither 270, each with a flip.
    sprite.setFlipX(horizontal == vertical);
    sprite.setFlipY(false);
  } else {
    sprite.setAnchorPoint(_tileset ? _tileset->tileAnchorPoint() : Point());
    sprite.setRotation(0);
    sprite.setFlipX(horizontal);
    sprite.setFlipY(vertical);
  }
  if (_duskvaleEnabled) shadeForDuskvale(sprite, _layerName, word);
}

Point CCTMXLayer::positionAt(Point cell) const {
  switch (_layerOrientation) {
    case CCTMXOrientationOrtho: return positionForOrthoAt(cell) / ccContentScaleFactor;
    case CCTMXOrientationIso: return positionForIsoAt(cell) / ccContentScaleFactor;
    case CCTMXOrientationHex: return positionForHexAt(cell) / ccContentScaleFactor;
  }
  return {};
}

Point CCTMXLayer::positionForOrthoAt(Point cell) const {
  // Cells count down from the top but points count up. With 10 rows of height 32, row 0 stands at
  // 288 and row 9 at 0.
  return {cell.x * _mapTileSize.width, (_layerSize.height - cell.y - 1) * _mapTileSize.height};
}

Point CCTMXLayer::positionForIsoAt(Point cell) const {
  // For 10 × 10 cells of 64 × 32, cell (0, 0) stands at (288, 288) and cell (9, 9) at (288, 0).
  return {_mapTileSize.width / 2 * (_layerSize.width + cell.x - cell.y - 1),
          _mapTileSize.height / 2 * (2 * _layerSize.height - cell.x - cell.y - 2)};
}

Point CCTMXLayer::positionForHexAt(Point cell) const {
  const Point square = positionForOrthoAt(cell);
  // Odd columns hang half a tile lower. Columns are three quarters of a tile apart, so a width of
  // 32 gives steps of 24.
  const float drop = truncated(cell.x) % 2 == 1 ? static_cast<float>(_mapTileSize.height / 2) : 0;
  return {square.x * 3 / 4, square.y - drop};
}

Point CCTMXLayer::calculateLayerOffset(Point cells) const {
  switch (_layerOrientation) {
    case CCTMXOrientationOrtho: return {cells.x * _mapTileSize.width, -cells.y * _mapTileSize.height};
    case CCTMXOrientationIso:
      return {_mapTileSize.width / 2 * (cells.x - cells.y), _mapTileSize.height / 2 * (-cells.x - cells.y)};
    default: return {};
  }
}

int64_t CCTMXLayer::vertexZForPos(Point cell) const {
  if (!_useAutomaticVertexZ) return _vertexZvalue;
  switch (_layerOrientation) {
    // With 10 rows the values run from −10 in the top row to −1 in the bottom one, so lower rows
    // get the greater depth value.
    case CCTMXOrientationOrtho: return truncated<int64_t>(cell.y - _layerSize.height);
    case CCTMXOrientationIso:
      return truncated<int64_t>(cell.x + cell.y - truncated<uint32_t>(_layerSize.width + _layerSize.height));
    default: return 0;
  }
}

}  // namespace tib
