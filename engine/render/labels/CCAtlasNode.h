#pragma once

#include <string_view>

#include "engine/core/nodes/CCNodeRGBA.h"
#include "engine/render/sprites/CCTextureProtocol.h"

namespace tib {

class CCTextureAtlas;

/// Draws equally sized tiles of one texture in one call and one colour. A subclass decides which tile
/// each quad shows. Tile sizes are in points.
class CCAtlasNode : public CCNodeRGBA, public CCTextureProtocol {
public:
  static CCAtlasNode* atlasWithTileFile(std::string_view file, size_t tileWidth, size_t tileHeight,
                                        size_t itemsToRender);

  /// An atlas node cannot do without its tiles.
  bool init() override { return false; }
  /// Both fail without a texture, and unless a row of it holds at least one tile.
  bool initWithTileFile(std::string_view file, size_t tileWidth, size_t tileHeight, size_t itemsToRender);
  bool initWithTexture(CCTexture2D* texture, size_t tileWidth, size_t tileHeight, size_t itemsToRender);

  /// Fills the quads. Raises an `Exception` unless it is overridden.
  virtual void updateAtlasValues();
  void draw() override;

  ccColor3B color() const override;
  void setColor(ccColor3B color) override;
  void setOpacity(uint8_t opacity) override;
  bool doesOpacityModifyRGB() const override { return _opacityModifyRGB; }
  void setOpacityModifyRGB(bool modify) override;

  CCTexture2D* texture() const override;
  void setTexture(CCTexture2D* texture) override;
  ccBlendFunc blendFunc() const override { return _blendFunc; }
  void setBlendFunc(ccBlendFunc blend) override { _blendFunc = blend; }
  CCTextureAtlas* textureAtlas() const;
  void setTextureAtlas(CCTextureAtlas* atlas);
  size_t quadsToDraw() const { return _quadsToDraw; }
  void setQuadsToDraw(size_t count) { _quadsToDraw = count; }

  size_t itemWidth() const { return _itemWidth; }
  size_t itemHeight() const { return _itemHeight; }
  size_t itemsPerRow() const { return _itemsPerRow; }
  size_t itemsPerColumn() const { return _itemsPerColumn; }

protected:
  /// The quad that shows tile number `tile`, counted in rows from the texture's top left, in the cell
  /// that lies `column` tiles right of and `row` tiles above the node's origin.
  ccV3F_C4B_T2F_Quad quadForTile(size_t tile, size_t column, size_t row) const;

private:
  void calculateMaxItems();
  void updateBlendFunc();
  void updateOpacityModifyRGB();

  Ref<CCTextureAtlas> _textureAtlas;
  size_t _itemsPerRow = 0;
  size_t _itemsPerColumn = 0;
  size_t _itemWidth = 0;
  size_t _itemHeight = 0;
  size_t _quadsToDraw = 0;
  ccBlendFunc _blendFunc = blendPremultiplied;
  ccColor3B _colorUnmodified = ccWHITE;
  bool _opacityModifyRGB = true;
  int _uniformColor = 0;
};

}  // namespace tib
