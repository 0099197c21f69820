#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/labels/CCAtlasNode.h"
#include "engine/render/textures/TGAImage.h"

namespace tib {

/// A grid of tiles laid out by a 24-bit TGA image: each pixel is a cell, and its red value the number of the
/// tile, or 0 for none. Row 0 is the bottom row.
class CCTileMapAtlas : public CCAtlasNode {
public:
  /// Raises an `Exception` when the map does not load or has another depth.
  static CCTileMapAtlas* tileMapAtlasWithTileFile(std::string_view tileFile, std::string_view mapFile,
                                                  size_t tileWidth, size_t tileHeight);
  bool initWithTileFile(std::string_view tileFile, std::string_view mapFile, size_t tileWidth,
                        size_t tileHeight);

  /// Black outside the map.
  ccColor3B tileAt(Point cell) const;
  /// Only a cell that is not empty can change.
  void setTile(ccColor3B value, Point cell);
  void updateAtlasValues() override;

  /// Frees the image. The tiles go on being drawn, but every cell is outside the map from now on.
  void releaseMap();
  const sImageTGA& tgaInfo() const { return _tgaInfo; }

private:
  void loadTGAfile(std::string_view file);
  size_t calculateItemsToRender() const;
  std::optional<size_t> indexOfCell(Point cell) const;
  void updateAtlasValueAt(size_t cellIndex, size_t atlasIndex);

  sImageTGA _tgaInfo;
  /// For each cell; only those with a tile have an entry that means anything.
  std::vector<size_t> _posToAtlasIndex;
};

}  // namespace tib
