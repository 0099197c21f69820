/*
 * Draws a tile grid from the pixels of a TGA map, with one atlas quad for each pixel whose red
 * byte is not 0. The map is loaded and its tiles counted before the atlas is made, and then the
 * quads are filled in. _posToAtlasIndex links a cell to its quad, so that setTile can later
 * rewrite one quad without rebuilding the others.
 */
#include "engine/world/tilemap/CCTileMapAtlas.h"

#include "engine/render/files/CCFileUtils.h"
#include "engine/render/textures/CCTextureAtlas.h"
#include "platform/base/Exception.h"

namespace tib {
namespace {

constexpr size_t bytesPerCell = 3;

}  // namespace

CCTileMapAtlas* CCTileMapAtlas::tileMapAtlasWithTileFile(std::string_view tileFile, std::string_view mapFile,
                                                         size_t tileWidth, size_t tileHeight) {
  return TIB_CREATE(CCTileMapAtlas, initWithTileFile(tileFile, mapFile, tileWidth, tileHeight));
}

bool CCTileMapAtlas::initWithTileFile(std::string_view tileFile, std::string_view mapFile, size_t tileWidth,
                                      size_t tileHeight) {
  // Must come first: the atlas capacity is counted from this image.
  loadTGAfile(mapFile);
  if (!CCAtlasNode::initWithTileFile(tileFile, tileWidth, tileHeight, calculateItemsToRender())) return false;
  updateAtlasValues();
  setContentSize(Size(_tgaInfo.width * itemWidth(), _tgaInfo.height * itemHeight()));
  return true;
}

void CCTileMapAtlas::loadTGAfile(std::string_view file) {
  _tgaInfo = ccTGALoadFile(CCFileUtils::sharedFileUtils()->fullPathForFilename(file));
  // All the index arithmetic here assumes three bytes for each pixel, so any other depth is
  // refused.
  if (_tgaInfo.status != TGAStatus::ok || _tgaInfo.pixelDepth != 8 * bytesPerCell) {
    throw Exception("TileMapAtlasLoadTGA", "TileMapAtas cannot load TGA file");
  }
}

size_t CCTileMapAtlas::calculateItemsToRender() const {
  size_t count = 0;
  for (size_t red = 0; red < _tgaInfo.imageData.size(); red += bytesPerCell)
    count += _tgaInfo.imageData[red] != 0;
  return count;
}

void CCTileMapAtlas::releaseMap() {
  _tgaInfo = sImageTGA();
  // Assigning a new vector gives its memory back, which clear() need not do.
  _posToAtlasIndex = std::vector<size_t>();
}

std::optional<size_t> CCTileMapAtlas::indexOfCell(Point cell) const {
  if (!Rect(0, 0, _tgaInfo.width, _tgaInfo.height).contains(cell)) return std::nullopt;
  // Cells are numbered row by row: in a map 10 wide, cell (3, 2) is 23 and its red byte is at 69.
  return truncated(cell.x) + truncated(cell.y) * _tgaInfo.width;
}

ccColor3B CCTileMapAtlas::tileAt(Point cell) const {
  const std::optional<size_t> index = indexOfCell(cell);
  if (!index) return ccBLACK;
  const uint8_t* pixel = &_tgaInfo.imageData[*index * bytesPerCell];
  return {pixel[0], pixel[1], pixel[2]};
}

void CCTileMapAtlas::setTile(ccColor3B value, Point cell) {
  // An empty cell has no quad to rewrite. A cell outside the map reads as black and stops here
  // too, so the index below always has a value.
  if (tileAt(cell).r == 0) return;
  const size_t index = *indexOfCell(cell);
  uint8_t* pixel = &_tgaInfo.imageData[index * bytesPerCell];
  pixel[0] = value.r;
  pixel[1] = value.g;
  pixel[2] = value.b;
  updateAtlasValueAt(index, _posToAtlasIndex[index]);
}

void CCTileMapAtlas::updateAtlasValues() {
  _posToAtlasIndex.resize(_tgaInfo.imageData.size() / bytesPerCell);
  size_t atlasIndex = 0;
  // Quads are numbered column by column, while cells are numbered by row. The test for red must
  // agree with calculateItemsToRender, or the quads would not match the capacity.
  for (int x = 0; x < _tgaInfo.width; ++x) {
    for (int y = 0; y < _tgaInfo.height; ++y) {
      if (tileAt(Point(x, y)).r == 0) continue;
      const size_t index = *indexOfCell(Point(x, y));
      updateAtlasValueAt(index, atlasIndex);
      _posToAtlasIndex[index] = atlasIndex++;
    }
  }
}

void CCTileMapAtlas::updateAtlasValueAt(size_t cellIndex, size_t atlasIndex) {
  const auto width = static_cast<size_t>(_tgaInfo.width);
  const uint8_t tile = _tgaInfo.imageData[cellIndex * bytesPerCell];
  // Undoes indexOfCell: cell 23 in a map 10 wide is column 3, row 2.
  textureAtlas()->updateQuad(quadForTile(tile, cellIndex % width, cellIndex / width), atlasIndex);
}

}  // namespace tib
