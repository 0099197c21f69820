#pragma once

#include "engine/core/touch/CCTouchDelegate.h"
#include "platform/host/GL.h"
#include "platform/host/GLContext.h"
#include "platform/host/View.h"

namespace tib {

class CCES2Renderer;
class KeyedCoder;

/// The one surface that the engine draws on. It presents each frame and hands all touches to one delegate.
class CCGLView : public View {
public:
  /// Null when no GL context can be had. A depth format of 0 means no depth buffer.
  static CCGLView* viewWithFrame(Rect frame, std::string_view pixelFormat = colorFormatRGB565,
                                 GLuint depthFormat = 0, bool preserveBackbuffer = false,
                                 GLSharegroup* sharegroup = nullptr, bool multiSampling = false,
                                 unsigned numberOfSamples = 0);
  bool initWithFrame(Rect frame, std::string_view pixelFormat = colorFormatRGB565, GLuint depthFormat = 0,
                     bool preserveBackbuffer = false, GLSharegroup* sharegroup = nullptr,
                     bool multiSampling = false, unsigned numberOfSamples = 0);
  /// An archive holds nothing of the view's own; it fills the screen.
  bool initWithCoder(const KeyedCoder& coder);

  const std::string& pixelFormat() const { return _pixelformat; }
  GLuint depthFormat() const { return _depthFormat; }
  /// In pixels, from the first layout on.
  Size surfaceSize() const { return _size; }
  GLContext* context() const { return _context; }
  CCES2Renderer* renderer() const;
  bool multiSampling() const { return _multiSampling; }
  void setMultiSampling(bool multiSampling) { _multiSampling = multiSampling; }
  CCTouchDelegate* touchDelegate() const { return _touchDelegate; }
  void setTouchDelegate(CCTouchDelegate* delegate) { _touchDelegate = delegate; }

  void layoutSubviews() override;
  void swapBuffers();
  void lockOpenGLContext() {}
  void unlockOpenGLContext() {}

  static GLenum convertPixelFormat(std::string_view pixelFormat);
  Point convertPointFromViewToSurface(Point point) const;
  Rect convertRectFromViewToSurface(Rect rect) const;

  void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
  void touchesMoved(const TouchSet& touches, const TouchEvent& event) override;
  void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;
  void touchesCancelled(const TouchSet& touches, const TouchEvent& event) override;

private:
  bool setupSurfaceWithSharegroup(GLSharegroup* sharegroup);
  void discardUnusedBuffers();

  Ref<CCES2Renderer> _renderer;
  GLContext* _context = nullptr;
  std::string _pixelformat;
  GLuint _depthFormat = 0;
  bool _preserveBackbuffer = false;
  Size _size;
  bool _discardFramebufferSupported = false;
  CCTouchDelegate* _touchDelegate = nullptr;
  unsigned _requestedSamples = 0;
  bool _multiSampling = false;
};

/// The view's older name.
class EAGLView : public CCGLView {};

}  // namespace tib
