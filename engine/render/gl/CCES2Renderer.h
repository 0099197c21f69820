#pragma once

#include "platform/base/Geometry.h"
#include "platform/host/GL.h"
#include "platform/host/GLContext.h"

namespace tib {

/// What a GL view needs of the object that owns its context and buffers.
class CCESRenderer : public Object {
public:
  /// Answers whether the framebuffer is complete.
  virtual bool resizeFromLayer(const View& view) = 0;
  virtual GLContext* context() const = 0;
  /// In pixels.
  virtual Size backingSize() const = 0;
  virtual GLuint colorRenderBuffer() const = 0;
  virtual GLuint defaultFrameBuffer() const = 0;
  virtual GLuint msaaFrameBuffer() const = 0;
  virtual GLuint msaaColorBuffer() const = 0;
};

/// An OpenGL ES 2 context with the framebuffer that is presented and, if asked for, a depth buffer and a
/// multisampled framebuffer in front of it. They get their storage at the first resize.
class CCES2Renderer final : public CCESRenderer {
public:
  /// Leaves the new context current.
  bool initWithDepthFormat(GLuint depthFormat, GLuint pixelFormat, GLSharegroup* sharegroup,
                           bool multiSampling, unsigned numberOfSamples);
  ~CCES2Renderer() override;
  std::string description() const override;

  bool resizeFromLayer(const View& view) override;
  GLContext* context() const override { return _context; }
  Size backingSize() const override { return Size(_backingWidth, _backingHeight); }
  GLuint colorRenderBuffer() const override { return _colorRenderbuffer; }
  GLuint defaultFrameBuffer() const override { return _defaultFramebuffer; }
  GLuint msaaFrameBuffer() const override { return _msaaFramebuffer; }
  GLuint msaaColorBuffer() const override { return _msaaColorbuffer; }

  // The same four, spelt as GL spells them.
  GLuint colorRenderbuffer() const { return _colorRenderbuffer; }
  GLuint defaultFramebuffer() const { return _defaultFramebuffer; }
  GLuint msaaFramebuffer() const { return _msaaFramebuffer; }
  GLuint msaaColorbuffer() const { return _msaaColorbuffer; }

private:
  void allocateStorage(GLuint format) const;
  void renewMultisampleColorBuffer();
  void resizeDepthBuffer();

  GLint _backingWidth = 0;
  GLint _backingHeight = 0;
  unsigned _samplesToUse = 0;
  bool _multiSampling = false;
  GLuint _depthFormat = 0;
  GLuint _pixelFormat = 0;
  GLuint _defaultFramebuffer = 0;
  GLuint _colorRenderbuffer = 0;
  GLuint _depthBuffer = 0;
  GLuint _msaaFramebuffer = 0;
  GLuint _msaaColorbuffer = 0;
  Ref<GLContext> _context;
};

}  // namespace tib
