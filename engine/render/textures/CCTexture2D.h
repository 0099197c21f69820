#pragma once

#include <string>
#include <string_view>

#include "engine/render/textures/PixelFormat.h"
#include "platform/base/Ref.h"
#include "platform/media/TextStyle.h"

namespace tib {

class CCFontDefinition;
class CCGLProgram;
class Font;

/// GL's values.
struct ccTexParams {
  uint32_t minFilter = 0, magFilter = 0, wrapS = 0, wrapT = 0;
};

/// One GL texture and what the engine needs to know about it. Files come through `CCTextureCache`;
/// anything else is made with `TIB_CREATE(CCTexture2D, initWith…)`.
class CCTexture2D : public Object {
public:
  /// The format that images with alpha are packed into from now on.
  static void setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format);
  static CCTexture2DPixelFormat defaultAlphaPixelFormat();
  static uint64_t bitsPerPixelForFormat(CCTexture2DPixelFormat format);
  /// For the PVR files that do not say so themselves.
  static void PVRImagesHavePremultipliedAlpha(bool premultiplied);

  /// Sizes are in pixels. Null data leaves the pixels undefined.
  bool initWithData(const void* data, CCTexture2DPixelFormat format, size_t pixelsWide, size_t pixelsHigh,
                    Size contentSize);
  bool initWithCGImage(const Image* image, int resolutionType);
  bool initWithPVRFile(const std::string& file);

  // Text, with all sizes in pixels. Each fails for an unknown font.

  bool initWithString(std::string_view text, const CCFontDefinition* definition);
  bool initWithString(std::string_view text, std::string_view fontName, double fontSize);
  bool initWithString(std::string_view text, std::string_view fontName, double fontSize, Size dimensions,
                      TextAlignment hAlignment, VerticalTextAlignment vAlignment,
                      LineBreakMode lineBreakMode = LineBreakMode::wordWrap);
  bool initWithString(std::string_view text, Size dimensions, TextAlignment hAlignment,
                      VerticalTextAlignment vAlignment, LineBreakMode lineBreakMode, const Font& font);

  ~CCTexture2D() override;
  std::string description() const override;

  uint32_t name() const { return _name; }
  size_t pixelsWide() const { return _width; }
  size_t pixelsHigh() const { return _height; }
  /// The part of the texture that holds the picture.
  Size contentSizeInPixels() const { return _size; }
  Size contentSize() const;
  /// Where the picture ends, in texture coordinates.
  float maxS() const { return _maxS; }
  void setMaxS(float maxS) { _maxS = maxS; }
  float maxT() const { return _maxT; }
  void setMaxT(float maxT) { _maxT = maxT; }

  CCTexture2DPixelFormat pixelFormat() const { return _format; }
  uint64_t bitsPerPixelForFormat() const { return bitsPerPixelForFormat(_format); }
  std::string_view stringForFormat() const { return pixelFormatInfo(_format).name; }
  bool hasPremultipliedAlpha() const { return _hasPremultipliedAlpha; }
  int resolutionType() const { return _resolutionType; }
  void setResolutionType(int type) { _resolutionType = type; }

  void generateMipmap();
  void setTexParameters(const ccTexParams& parameters);
  void setAliasTexParameters();
  void setAntiAliasTexParameters();

  CCGLProgram* shaderProgram() const;
  void setShaderProgram(CCGLProgram* program);
  void drawAtPoint(Point point);
  void drawInRect(Rect rect);

  // Old names.

  [[deprecated]] bool initWithString(std::string_view text, Size dimensions, TextAlignment alignment,
                                     std::string_view fontName, double fontSize) {
    return initWithString(text, fontName, fontSize, dimensions, alignment, VerticalTextAlignment::top);
  }
  [[deprecated]] bool initWithString(std::string_view text, Size dimensions, TextAlignment alignment,
                                     LineBreakMode lineBreakMode, std::string_view fontName,
                                     double fontSize) {
    return initWithString(text, fontName, fontSize, dimensions, alignment, VerticalTextAlignment::top,
                          lineBreakMode);
  }

private:
  /// White, with the alpha of `text`.
  bool initWithGreyText(const Image& text, Size contentSize);
  void setFilters(uint32_t minification, uint32_t magnification);

  uint32_t _name = 0;
  Size _size;
  size_t _width = 0;
  size_t _height = 0;
  CCTexture2DPixelFormat _format = kCCTexture2DPixelFormat_RGBA8888;
  float _maxS = 0;
  float _maxT = 0;
  bool _hasPremultipliedAlpha = false;
  bool _hasMipmaps = false;
  int _resolutionType = 0;
  Ref<CCGLProgram> _shaderProgram;
};

}  // namespace tib
