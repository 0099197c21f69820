/*
 * Cuts a texture into a grid of equal tiles and draws quads that show them. Initialisation creates
 * the atlas, counts the tiles and derives the blending from the texture; a subclass then fills the
 * atlas in updateAtlasValues with quads from quadForTile, and draw sends them off together.
 * Whether the texture has premultiplied alpha also decides if the opacity is multiplied into the
 * stored colour, so the colour and opacity setters depend on each other.
 */
#include "engine/render/labels/CCAtlasNode.h"

#include "engine/core/director/CCDirector.h"
#include "engine/render/shaders/NodeProgram.h"
#include "engine/render/sprites/Quads.h"
#include "engine/render/textures/CCTextureAtlas.h"
#include "engine/render/textures/CCTextureCache.h"
#include "platform/base/Exception.h"

namespace tib {

CCAtlasNode* CCAtlasNode::atlasWithTileFile(std::string_view file, size_t tileWidth, size_t tileHeight,
                                            size_t itemsToRender) {
  return TIB_CREATE(CCAtlasNode, initWithTileFile(file, tileWidth, tileHeight, itemsToRender));
}

bool CCAtlasNode::initWithTileFile(std::string_view file, size_t tileWidth, size_t tileHeight,
                                   size_t itemsToRender) {
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file);
  return initWithTexture(texture, tileWidth, tileHeight, itemsToRender);
}

bool CCAtlasNode::initWithTexture(CCTexture2D* texture, size_t tileWidth, size_t tileHeight,
                                  size_t itemsToRender) {
  // The tile sizes are divisors in calculateMaxItems, so zero is refused before anything is set.
  if (!texture || tileWidth == 0 || tileHeight == 0 || !CCNodeRGBA::init()) return false;
  _itemWidth = tileWidth;
  _itemHeight = tileHeight;
  _textureAtlas = CCTextureAtlas::textureAtlasWithTexture(texture, itemsToRender);
  if (!_textureAtlas) return false;

  // This call and the two after it reach the texture through the atlas, which must exist by now.
  updateBlendFunc();
  updateOpacityModifyRGB();
  calculateMaxItems();
  _quadsToDraw = itemsToRender;
  setBuiltinProgram(*this, kCCShader_PositionTexture_uColor);
  // The location belongs to the program set just above; another program would need a new lookup.
  _uniformColor = shaderProgram()->uniformLocationForName("u_color");
  // quadForTile divides by this count, so a tile wider than the texture makes initialisation fail.
  return _itemsPerRow > 0;
}

void CCAtlasNode::calculateMaxItems() {
  const Size size = texture()->contentSize();
  // Counts whole tiles only: a width of 100 with tiles of 16 gives 6, and the last 4 points are
  // not used.
  _itemsPerRow = truncated<size_t>(size.width) / _itemWidth;
  _itemsPerColumn = truncated<size_t>(size.height) / _itemHeight;
}

void CCAtlasNode::updateAtlasValues() {
  throw Exception("CCAtlasNode:Abstract", "updateAtlasValue not overriden");
}

// The cell's place uses `column` and `row`, the texture part only `tile`. With 10 tiles a row,
// tile 23 lies in column 3 of row 2; at 16x16 points that is (48, 32), or (96, 64) in pixels at a
// content scale of 2.
ccV3F_C4B_T2F_Quad CCAtlasNode::quadForTile(size_t tile, size_t column, size_t row) const {
  const auto cell = [this](size_t x, size_t y) {
    return Rect(static_cast<double>(x * _itemWidth), static_cast<double>(y * _itemHeight),
                static_cast<double>(_itemWidth), static_cast<double>(_itemHeight));
  };
  ccV3F_C4B_T2F_Quad quad;
  setQuadCorners(quad, cell(column, row));
  const Rect pixels = cell(tile % _itemsPerRow, tile / _itemsPerRow) * ccContentScaleFactor;
  if (texture()) setQuadTexture(quad, insetBounds(pixels, *texture()));
  const ccColor3B color = displayedColor();
  setQuadColor(quad, {color.r, color.g, color.b, displayedOpacity()});
  return quad;
}

void CCAtlasNode::draw() {
  useProgramOf(*this);
  glCacheBlendFunc(_blendFunc);
  const ccColor3B color = displayedColor();
  // The shader takes channels from 0 to 1, hence the division of the bytes by 255.
  shaderProgram()->setUniformLocationWithF4(_uniformColor, color.r / 255.0f, color.g / 255.0f,
                                            color.b / 255.0f, displayedOpacity() / 255.0f);
  _textureAtlas->drawNumberOfQuads(_quadsToDraw, 0);
}

// With premultiplied alpha the base class holds the scaled colour, so the one that was set comes
// from its own field.
ccColor3B CCAtlasNode::color() const { return _opacityModifyRGB ? _colorUnmodified : CCNodeRGBA::color(); }

// Keeps the colour as given and hands the base class one scaled by the opacity if that is to
// modify it. A channel of 200 at opacity 128 becomes 200 * 128 / 255 = 100; with 255 it stays as
// it is.
void CCAtlasNode::setColor(ccColor3B color) {
  _colorUnmodified = color;
  const int alpha = _opacityModifyRGB ? displayedOpacity() : 255;
  const auto scaled = [alpha](uint8_t channel) { return static_cast<uint8_t>(channel * alpha / 255); };
  CCNodeRGBA::setColor({scaled(color.r), scaled(color.g), scaled(color.b)});
}

void CCAtlasNode::setOpacity(uint8_t opacity) {
  CCNodeRGBA::setOpacity(opacity);
  // Runs after the opacity is stored, since setColor reads it. Starting from the unmodified colour
  // keeps repeated changes from darkening it further.
  if (_opacityModifyRGB) setColor(_colorUnmodified);
}

void CCAtlasNode::setOpacityModifyRGB(bool modify) {
  // Must be read before the flag changes, because color() picks its source by that flag.
  const ccColor3B unmodified = color();
  _opacityModifyRGB = modify;
  setColor(unmodified);
}

CCTexture2D* CCAtlasNode::texture() const { return _textureAtlas->texture(); }

void CCAtlasNode::setTexture(CCTexture2D* texture) {
  _textureAtlas->setTexture(texture);
  updateBlendFunc();
  updateOpacityModifyRGB();
}

void CCAtlasNode::updateBlendFunc() {
  if (!isPremultiplied(texture())) _blendFunc = blendStraightAlpha;
}

// Premultiplied texels already contain their alpha, so a tint has to carry the opacity in its
// colour channels as well.
void CCAtlasNode::updateOpacityModifyRGB() { _opacityModifyRGB = isPremultiplied(texture()); }

CCTextureAtlas* CCAtlasNode::textureAtlas() const { return _textureAtlas; }

void CCAtlasNode::setTextureAtlas(CCTextureAtlas* atlas) { _textureAtlas = atlas; }

}  // namespace tib
