#pragma once

#include <array>
#include <string_view>

#include "engine/core/nodes/CCNode.h"
#include "engine/core/support/Types.h"
#include "engine/render/textures/CCTexture2D.h"
#include "platform/media/Image.h"

namespace tib {

class CCSprite;

enum tCCImageFormat : int { kCCImageFormatJPEG, kCCImageFormatPNG };

/// A node with a texture of its own, which takes everything drawn between `begin` and `end` and is
/// shown by `sprite`, centred on the node's position.
class CCRenderTexture : public CCNode {
public:
  /// The size is in points. `depthStencilFormat` is a GL renderbuffer format, or 0 for none.
  /// Null for a size that no texture can have.
  static CCRenderTexture* renderTextureWithWidth(
      int width, int height, CCTexture2DPixelFormat format = kCCTexture2DPixelFormat_RGBA8888,
      uint32_t depthStencilFormat = 0);
  bool initWithWidth(int width, int height, CCTexture2DPixelFormat format = kCCTexture2DPixelFormat_RGBA8888,
                     uint32_t depthStencilFormat = 0);
  ~CCRenderTexture() override;

  void begin();
  void beginWithClear(float r, float g, float b, float a);
  void beginWithClear(float r, float g, float b, float a, float depth);
  void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
  /// `flags` are GL's buffer bits.
  void beginWithClear(float r, float g, float b, float a, float depth, int stencil, uint32_t flags);
  void end();

  void clear(float r, float g, float b, float a);
  void clearDepth(float depth);
  /// Acts on whatever framebuffer is bound, so it belongs between `begin` and `end`.
  void clearStencil(int stencil);

  /// Takes the lower left of the framebuffer that is bound now, as much as the content holds, without drawing
  /// anything again. The texture's format must be one that the framebuffer can give: RGB565 always is.
  void copyFromFramebuffer();

  Image newCGImage();
  /// The same at the content scale.
  Image getUIImage();
  /// Writes into the documents folder.
  bool saveToFile(std::string_view name, tCCImageFormat format = kCCImageFormatJPEG);

  void visit() override;
  void draw() override;
  /// The texture fixes the size. It plays no part in placing the node.
  Size contentSize() const override { return _texture->contentSize(); }
  void setContentSize(Size) override {}

  CCSprite* sprite() const;
  void setSprite(CCSprite* sprite);

  // The automatic draw renders the children into the texture in every frame.

  bool autoDraw() const { return _autoDraw; }
  void setAutoDraw(bool autoDraw) { _autoDraw = autoDraw; }
  uint32_t clearFlags() const { return _clearFlags; }
  void setClearFlags(uint32_t flags) { _clearFlags = flags; }
  ccColor4F clearColor() const { return _clearColor; }
  void setClearColor(ccColor4F color) { _clearColor = color; }
  float clearDepth() const { return _clearDepth; }
  void setClearDepth(float depth) { _clearDepth = depth; }
  int clearStencil() const { return _clearStencil; }
  void setClearStencil(int stencil) { _clearStencil = stencil; }

  // Old names.

  [[deprecated]] bool saveBuffer(std::string_view name, tCCImageFormat format = kCCImageFormatJPEG) {
    return saveToFile(name, format);
  }
  [[deprecated]] Image getUIImageFromBuffer() { return getUIImage(); }
  /// Never has any data.
  [[deprecated]] Bytes getUIImageAsDataFromBuffer(tCCImageFormat) { return {}; }

private:
  void createFramebuffer(uint32_t depthStencilFormat);
  void createSprite();

  uint32_t _FBO = 0;
  uint32_t _depthRenderBufffer = 0;
  int _oldFBO = 0;
  std::array<int, 4> _oldViewport{};
  Ref<CCTexture2D> _texture;
  Ref<CCSprite> _sprite;
  uint32_t _clearFlags = 0;
  ccColor4F _clearColor;
  float _clearDepth = 0;
  int _clearStencil = 0;
  bool _autoDraw = false;
};

}  // namespace tib
