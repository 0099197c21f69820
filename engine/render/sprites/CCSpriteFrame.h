#pragma once

#include <string>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace tib {

class CCTexture2D;

/// One picture inside a texture: its rectangle, whether it is stored turned, and how it was trimmed.
/// The short factories take points, the long ones pixels.
class CCSpriteFrame : public Object {
public:
  static CCSpriteFrame* frameWithTexture(CCTexture2D* texture, Rect rect);
  static CCSpriteFrame* frameWithTextureFilename(std::string_view file, Rect rect);
  static CCSpriteFrame* frameWithTexture(CCTexture2D* texture, Rect rectInPixels, bool rotated, Point offset,
                                         Size originalSize);
  static CCSpriteFrame* frameWithTextureFilename(std::string_view file, Rect rectInPixels, bool rotated,
                                                 Point offset, Size originalSize);

  bool initWithTexture(CCTexture2D* texture, Rect rect);
  bool initWithTextureFilename(std::string_view file, Rect rect);
  bool initWithTexture(CCTexture2D* texture, Rect rectInPixels, bool rotated, Point offset,
                       Size originalSize);
  bool initWithTextureFilename(std::string_view file, Rect rectInPixels, bool rotated, Point offset,
                               Size originalSize);

  CCSpriteFrame* copy() const;
  std::string description() const override;

  /// A frame made from a file name asks the texture cache every time, so that it keeps no unused
  /// texture in memory.
  CCTexture2D* texture() const;
  void setTexture(CCTexture2D* texture);
  const std::string& textureFilename() const { return _textureFilename; }

  /// Its size is that of the upright picture, even when `rotated`.
  Rect rect() const { return _rect; }
  void setRect(Rect rect);
  Rect rectInPixels() const { return _rectInPixels; }
  void setRectInPixels(Rect rect);
  bool rotated() const { return _rotated; }
  void setRotated(bool rotated) { _rotated = rotated; }

  /// From the centre of the untrimmed picture to that of the trimmed one.
  Point offset() const { return _offset; }
  void setOffset(Point offset);
  Point offsetInPixels() const { return _offsetInPixels; }
  void setOffsetInPixels(Point offset);

  /// The untrimmed size. Unlike the setters above, these two leave the other unit alone.
  Size originalSize() const { return _originalSize; }
  void setOriginalSize(Size size) { _originalSize = size; }
  Size originalSizeInPixels() const { return _originalSizeInPixels; }
  void setOriginalSizeInPixels(Size size) { _originalSizeInPixels = size; }

private:
  Rect _rect;
  Rect _rectInPixels;
  bool _rotated = false;
  Point _offset;
  Point _offsetInPixels;
  Size _originalSize;
  Size _originalSizeInPixels;
  Ref<CCTexture2D> _texture;
  std::string _textureFilename;
};

}  // namespace tib
