/*
 * Keeps one picture's rectangle and trimming in points and in pixels side by side. The factories
 * lead through the init methods to the five-argument initWithTexture, which takes pixels and
 * derives the points with ccContentScaleFactor. A frame gets its texture either directly or as a
 * file name that texture() looks up on request.
 */
#include "engine/render/sprites/CCSpriteFrame.h"

#include "engine/core/director/CCDirector.h"
#include "engine/render/textures/CCTextureCache.h"
#include "platform/base/Log.h"

namespace tib {

CCSpriteFrame* CCSpriteFrame::frameWithTexture(CCTexture2D* texture, Rect rect) {
  return TIB_CREATE(CCSpriteFrame, initWithTexture(texture, rect));
}

CCSpriteFrame* CCSpriteFrame::frameWithTextureFilename(std::string_view file, Rect rect) {
  return TIB_CREATE(CCSpriteFrame, initWithTextureFilename(file, rect));
}

CCSpriteFrame* CCSpriteFrame::frameWithTexture(CCTexture2D* texture, Rect rectInPixels, bool rotated,
                                               Point offset, Size originalSize) {
  return TIB_CREATE(CCSpriteFrame, initWithTexture(texture, rectInPixels, rotated, offset, originalSize));
}

CCSpriteFrame* CCSpriteFrame::frameWithTextureFilename(std::string_view file, Rect rectInPixels, bool rotated,
                                                       Point offset, Size originalSize) {
  return TIB_CREATE(CCSpriteFrame,
                    initWithTextureFilename(file, rectInPixels, rotated, offset, originalSize));
}

// The rectangle is taken as an untrimmed, upright picture: no offset, and its own size as the
// original size. At a scale factor of 2, a size of 20 by 30 points is stored as 40 by 60 pixels.
bool CCSpriteFrame::initWithTexture(CCTexture2D* texture, Rect rect) {
  const Rect pixels = rect * ccContentScaleFactor;
  return initWithTexture(texture, pixels, false, {}, pixels.size);
}

bool CCSpriteFrame::initWithTextureFilename(std::string_view file, Rect rect) {
  // The init below sets a null texture but leaves the name alone, so texture() falls back on the
  // name.
  _textureFilename = file;
  return initWithTexture(nullptr, rect);
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* texture, Rect rectInPixels, bool rotated, Point offset,
                                    Size originalSize) {
  setTexture(texture);
  setRectInPixels(rectInPixels);
  setOffsetInPixels(offset);
  _originalSizeInPixels = originalSize;
  _originalSize = originalSize / ccContentScaleFactor;
  _rotated = rotated;
  return true;
}

bool CCSpriteFrame::initWithTextureFilename(std::string_view file, Rect rectInPixels, bool rotated,
                                            Point offset, Size originalSize) {
  _textureFilename = file;
  return initWithTexture(nullptr, rectInPixels, rotated, offset, originalSize);
}

// Works for both kinds of frame: the name may be empty, and the texture, which the factory leaves
// null, is handed over afterwards. The points are derived anew from the pixels, so an original
// size set in points alone does not carry over.
CCSpriteFrame* CCSpriteFrame::copy() const {
  CCSpriteFrame* frame = frameWithTextureFilename(_textureFilename, _rectInPixels, _rotated, _offsetInPixels,
                                                  _originalSizeInPixels);
  frame->setTexture(_texture);
  return frame;
}

// The rectangle is printed in points, the offset in pixels.
std::string CCSpriteFrame::description() const {
  return fmt::format(
      "<{} | Texture={}, Rect = ({:.2f},{:.2f},{:.2f},{:.2f})> rotated:{:d} offset=({:.2f},{:.2f})",
      classAndAddress(), _textureFilename.empty() ? "(null)" : _textureFilename, _rect.origin.x,
      _rect.origin.y, _rect.size.width, _rect.size.height, _rotated, _offsetInPixels.x, _offsetInPixels.y);
}

CCTexture2D* CCSpriteFrame::texture() const {
  // A texture that was set wins over the name. With neither, the answer is null.
  if (_texture || _textureFilename.empty()) return _texture;
  return CCTextureCache::sharedTextureCache()->addImage(_textureFilename);
}

void CCSpriteFrame::setTexture(CCTexture2D* texture) { _texture = texture; }

void CCSpriteFrame::setRect(Rect rect) {
  _rect = rect;
  _rectInPixels = rect * ccContentScaleFactor;
}

void CCSpriteFrame::setRectInPixels(Rect rect) {
  _rectInPixels = rect;
  _rect = rect / ccContentScaleFactor;
}

void CCSpriteFrame::setOffset(Point offset) {
  _offset = offset;
  _offsetInPixels = offset * ccContentScaleFactor;
}

void CCSpriteFrame::setOffsetInPixels(Point offset) {
  _offsetInPixels = offset;
  _offset = offset / ccContentScaleFactor;
}

}  // namespace tib
