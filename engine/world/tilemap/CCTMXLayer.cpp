/*
 * Keeps three views of a layer in step: the word of GID and flags for each cell, the quads in the
 * atlas, and the child sprites made on request. `_atlasIndexArray` links the first two by naming
 * the cell of each quad, and a child's tag is the index of its cell. `setupTiles` builds the quads
 * once from the cells. Later edits find a quad by binary search, change the array and the atlas at
 * the same index, and then renumber the sprites behind it.
 */
#include "engine/world/tilemap/CCTMXLayer.h"

#include <algorithm>

#include "engine/core/director/CCDirector.h"
#include "engine/render/shaders/CCShaderCache.h"
#include "engine/render/textures/CCTextureAtlas.h"
#include "engine/render/textures/CCTextureCache.h"
#include "engine/world/tilemap/TileMapHost.h"

namespace tib {
namespace {

/// The share of a layer's cells that its atlas has room for at first.
constexpr float expectedFill = 0.35f;

}  // namespace

CCTMXLayer* CCTMXLayer::layerWithTilesetInfo(CCTMXTilesetInfo* tileset, CCTMXLayerInfo* layerInfo,
                                             const CCTMXMapInfo* mapInfo, size_t earlierCells) {
  return TIB_CREATE(CCTMXLayer, initWithTilesetInfo(tileset, layerInfo, mapInfo, earlierCells));
}

bool CCTMXLayer::initWithTilesetInfo(CCTMXTilesetInfo* tileset, CCTMXLayerInfo* layerInfo,
                                     const CCTMXMapInfo* mapInfo, size_t earlierCells) {
  const TileMapHost& host = TileMapHost::current();
  const auto cells = static_cast<float>(layerInfo->tiles.size() + (host.inGame() ? earlierCells : 0));
  // A layer of 1000 cells asks for 351 quads. The added one keeps an empty layer from asking for
  // none.
  const size_t capacity = std::min(truncated<size_t>(cells * expectedFill + 1), CCTextureAtlas::maxQuads);
  CCTexture2D* texture =
      tileset ? CCTextureCache::sharedTextureCache()->addImage(tileset->sourceImage) : nullptr;
  if (!initWithTexture(texture, capacity)) return false;

  _duskvaleEnabled = host.duskvaleEnabled();
  _layerName = layerInfo->name;
  _layerSize = layerInfo->layerSize;
  // Empties the record's vector, so the capacity above has to be worked out first.
  _tiles = std::move(layerInfo->tiles);
  _opacity = layerInfo->opacity;
  _properties = layerInfo->properties;
  _tileset = tileset;
  _mapTileSize = mapInfo->tileSize;
  _layerOrientation = mapInfo->orientation;
  // Comes before the content size is worked out, so that a layer size changed by the joining
  // counts there.
  if (host.mergeTileMaps()) joinToEarlierParts(_layerName, earlierCells, _layerSize, _tiles);

  // The offset depends on the tile size and the orientation, which must both be set by now.
  setPosition(calculateLayerOffset(layerInfo->offset) / ccContentScaleFactor);
  const Size pixels(_layerSize.width * _mapTileSize.width, _layerSize.height * _mapTileSize.height);
  setContentSize(pixels / ccContentScaleFactor);
  return true;
}

CCTMXLayer::~CCTMXLayer() {
  // The tile points back to this layer without being its child, so the pointer is cleared in case
  // the sprite outlives the layer.
  if (_reusedTile) _reusedTile->setBatchNode(nullptr);
}

void CCTMXLayer::setupTiles() {
  if (_tileset && texture()) {
    _tileset->imageSize = texture()->contentSizeInPixels();
    texture()->setAliasTexParameters();
  }
  // Must run before the loop, since placing a tile reads the vertex z settings.
  parseInternalProperties();

  const auto width = truncated<size_t>(_layerSize.width);
  // A width of 0 would divide by zero below. With a width of 10, index 23 becomes cell (3, 2).
  for (size_t z = 0; z < _tiles.size() && width > 0; ++z) {
    if (_tiles[z] == 0) continue;
    const Point cell(static_cast<double>(z % width), static_cast<double>(z / width));
    // Once a quad finds no room the rest are not tried. Their cells keep their words but have no
    // quad.
    if (!insertTileForGID(_tiles[z], cell, z)) return;
  }
}

void CCTMXLayer::parseInternalProperties() {
  const Value& vertexZ = propertyNamed("cc_vertexz");
  // The property is either the word "automatic", which gives each tile its own depth, or one
  // number for the whole layer.
  if (vertexZ.asText() != "automatic") {
    _vertexZvalue = vertexZ.asInteger();
    return;
  }
  _useAutomaticVertexZ = true;
  CCGLProgram* program =
      CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColorAlphaTest);
  setShaderProgram(program);
  // A uniform is written to the program in use, so this one has to be made current first.
  program->use();
  program->setUniformLocationWithF1(program->uniformLocationForName(kCCUniformAlphaTestValue),
                                    propertyNamed("cc_alpha_func").asFloat());
}

void CCTMXLayer::releaseMap() {
  // Assigning a new vector gives the memory back, where `clear` would keep the capacity.
  _tiles = std::vector<uint32_t>();
  _atlasIndexArray = std::vector<size_t>();
}

std::optional<size_t> CCTMXLayer::indexOfCell(Point cell) const {
  const bool inside = cell.x >= 0 && cell.x < _layerSize.width && cell.y >= 0 && cell.y < _layerSize.height;
  // A fraction in y carries over into the column: with a width of 10, cell (0.5, 1.5) gives 15.5
  // and so index 15. The test against the size of `_tiles` also covers a vector that is shorter
  // than the layer, as after `releaseMap`.
  const double index = cell.x + cell.y * _layerSize.width;
  if (!inside || index >= static_cast<double>(_tiles.size())) return std::nullopt;
  return static_cast<size_t>(index);
}

uint32_t CCTMXLayer::tileGIDAt(Point cell, uint32_t* flags) const {
  const std::optional<size_t> z = indexOfCell(cell);
  if (!z) return 0;
  if (flags) *flags = _tiles[*z] & kCCTMXFlagsMask;
  return _tiles[*z] & kCCTMXGIDMask;
}

void CCTMXLayer::setTileGID(uint32_t gid, Point cell, uint32_t flags) {
  const std::optional<size_t> z = indexOfCell(cell);
  const uint32_t word = gid | flags;
  if (!z || _tiles[*z] == word) return;
  if (gid == 0) return removeTileAt(cell);

  _tiles[*z] = word;
  // A cell with a child sprite is changed through that sprite, one with only a quad has the quad
  // rewritten in place, and one with neither gets a new quad.
  if (CCSprite* sprite = spriteOfCell(*z)) {
    sprite->setTextureRect(textureRectForGID(word));
    if (flags != 0) setupTileSprite(*sprite, cell, word);
  } else if (const std::optional<size_t> atlasIndex = atlasIndexForExistantZ(*z)) {
    updateTileForGID(word, cell, *atlasIndex);
  } else {
    insertTileForGID(word, cell, *z);
  }
}

void CCTMXLayer::removeTileAt(Point cell) {
  // A GID other than 0 also proves that the cell is inside the layer, so the index below has a
  // value.
  if (tileGIDAt(cell) == 0) return;
  const size_t z = *indexOfCell(cell);
  _tiles[z] = 0;
  // `removeChild` drops the quad's entry itself, so the steps below are only for a quad without a
  // sprite.
  if (CCSprite* sprite = spriteOfCell(z)) return removeChild(sprite, true);
  if (const std::optional<size_t> atlasIndex = atlasIndexForExistantZ(z)) {
    forgetQuad(*atlasIndex);
    textureAtlas()->removeQuadAtIndex(*atlasIndex);
    shiftSprites(*atlasIndex, -1);
  }
}

CCSprite* CCTMXLayer::tileAt(Point cell) {
  const uint32_t gid = tileGIDAt(cell);
  if (gid == 0) return nullptr;
  const size_t z = *indexOfCell(cell);
  if (CCSprite* sprite = spriteOfCell(z)) return sprite;
  const std::optional<size_t> atlasIndex = atlasIndexForExistantZ(z);
  if (!atlasIndex) return nullptr;

  const Ref<CCSprite> sprite = allocate<CCSprite>();
  sprite->initWithTexture(texture(), textureRectForGID(gid));
  sprite->setBatchNode(this);
  placeTileSprite(*sprite, cell);
  sprite->setAnchorPoint({0, 0});
  // The cell has its quad already, so the sprite takes over that index. The cell index becomes the
  // tag by which `spriteOfCell` finds it.
  addSpriteWithoutQuad(sprite, *atlasIndex, static_cast<int64_t>(z));
  return sprite;
}

void CCTMXLayer::removeChild(CCNode* child, bool cleanup) {
  if (!child || child->parent() != this) return;
  const uint64_t atlasIndex = static_cast<CCSprite*>(child)->atlasIndex();
  if (atlasIndex < _atlasIndexArray.size()) {
    // The cell has to be looked up before `forgetQuad` erases the entry that names it.
    if (const size_t z = _atlasIndexArray[atlasIndex]; z < _tiles.size()) _tiles[z] = 0;
    forgetQuad(atlasIndex);
  }
  CCSpriteBatchNode::removeChild(child, cleanup);
}

void CCTMXLayer::removeAllChildrenWithCleanup(bool cleanup) {
  _atlasIndexArray.clear();
  CCSpriteBatchNode::removeAllChildrenWithCleanup(cleanup);
}

std::optional<size_t> CCTMXLayer::atlasIndexForExistantZ(size_t z) const {
  const size_t after = atlasIndexForNewZ(z);
  // With entries {2, 5, 9}, cell 5 gives `after` = 2 and entry 1 matches. Cell 6 also gives 2, but
  // entry 1 is 5, so it has no quad.
  if (after == 0 || _atlasIndexArray[after - 1] != z) return std::nullopt;
  return after - 1;
}

size_t CCTMXLayer::atlasIndexForNewZ(size_t z) const {
  // The place just behind the last smaller cell, which keeps the array ascending, as the binary
  // search requires.
  return static_cast<size_t>(std::ranges::upper_bound(_atlasIndexArray, z) - _atlasIndexArray.begin());
}

CCSprite* CCTMXLayer::spriteOfCell(size_t z) const {
  return static_cast<CCSprite*>(getChildByTag(static_cast<int64_t>(z)));
}

void CCTMXLayer::shiftSprites(size_t firstAtlasIndex, int step) {
  for (CCSprite* sprite : descendants()) {
    if (sprite->atlasIndex() >= firstAtlasIndex) sprite->setAtlasIndex(sprite->atlasIndex() + step);
  }
}

void CCTMXLayer::forgetQuad(size_t atlasIndex) {
  _atlasIndexArray.erase(_atlasIndexArray.begin() + static_cast<ptrdiff_t>(atlasIndex));
}

bool CCTMXLayer::insertTileForGID(uint32_t word, Point cell, size_t z) {
  const size_t atlasIndex = atlasIndexForNewZ(z);
  // The quad goes first: if it fails, the array and the sprites are still as they were.
  if (!insertQuadFromSprite(reusedTileFor(word, cell), atlasIndex)) return false;
  _atlasIndexArray.insert(_atlasIndexArray.begin() + static_cast<ptrdiff_t>(atlasIndex), z);
  shiftSprites(atlasIndex, 1);
  return true;
}

void CCTMXLayer::updateTileForGID(uint32_t word, Point cell, size_t atlasIndex) {
  CCSprite* tile = reusedTileFor(word, cell);
  tile->setAtlasIndex(atlasIndex);
  // Marks the tile as changed so that `updateTransform` writes its quad again.
  tile->setDirty(true);
  tile->updateTransform();
}

// Hands out the same sprite each time, so the result holds only until the next call.
CCSprite* CCTMXLayer::reusedTileFor(uint32_t word, Point cell) {
  if (_reusedTile) {
    // Leaving the batch drops the last tile's atlas index, through which a change of colour would write.
    _reusedTile->setBatchNode(nullptr);
    _reusedTile->setTextureRect(textureRectForGID(word));
  } else {
    _reusedTile = allocate<CCSprite>();
    _reusedTile->initWithTexture(texture(), textureRectForGID(word));
  }
  _reusedTile->setBatchNode(this);
  setupTileSprite(*_reusedTile, cell, word);
  return _reusedTile;
}

}  // namespace tib
