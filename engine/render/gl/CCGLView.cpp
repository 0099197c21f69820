/*
 * Couples a view with a renderer that owns the GL context and buffers. Initialisation stores the
 * options first, because the layer and the renderer are set up from them. The buffers get their
 * size in layoutSubviews, which passes it on to the director and keeps it for the conversions from
 * view to surface. swapBuffers ends a frame: it resolves the samples, discards what is no longer
 * needed and presents, in that order.
 */
#include "engine/render/gl/CCGLView.h"

#include "engine/core/director/CCDirector.h"
#include "engine/render/gl/CCConfiguration.h"
#include "engine/render/gl/CCES2Renderer.h"
#include "engine/render/shaders/FrameDamage.h"
#include "platform/host/Device.h"

namespace tib {

CCGLView* CCGLView::viewWithFrame(Rect frame, std::string_view pixelFormat, GLuint depthFormat,
                                  bool preserveBackbuffer, GLSharegroup* sharegroup, bool multiSampling,
                                  unsigned numberOfSamples) {
  return TIB_CREATE(CCGLView, initWithFrame(frame, pixelFormat, depthFormat, preserveBackbuffer, sharegroup,
                                            multiSampling, numberOfSamples));
}

bool CCGLView::initWithFrame(Rect frame, std::string_view pixelFormat, GLuint depthFormat,
                             bool preserveBackbuffer, GLSharegroup* sharegroup, bool multiSampling,
                             unsigned numberOfSamples) {
  _pixelformat = pixelFormat;
  _depthFormat = depthFormat;
  _multiSampling = multiSampling;
  _requestedSamples = numberOfSamples;
  _preserveBackbuffer = preserveBackbuffer;
  return View::initWithFrame(frame) && setupSurfaceWithSharegroup(sharegroup);
}

bool CCGLView::initWithCoder(const KeyedCoder&) {
  // Stands in for the surface size until a layout reads the real one from the renderer.
  _size = Device::current().screenSize;
  return initWithFrame(Device::current().screenBounds());
}

bool CCGLView::setupSurfaceWithSharegroup(GLSharegroup* sharegroup) {
  // The layer and the renderer take their format from the same string, since resolving samples
  // needs equal colour formats on both sides.
  layer() = {.opaque = true, .retainedBacking = _preserveBackbuffer, .colorFormat = _pixelformat};
  _renderer = allocate<CCES2Renderer>();
  if (!_renderer->initWithDepthFormat(_depthFormat, convertPixelFormat(_pixelformat), sharegroup,
                                      _multiSampling, _requestedSamples)) {
    return false;
  }
  // A plain pointer is enough, as _renderer holds the context for as long as the view holds the
  // renderer.
  _context = _renderer->context();
  // Asked only now that the renderer has left its context current, without which GL tells nothing
  // about its extensions.
  _discardFramebufferSupported = CCConfiguration::sharedConfiguration()->supportsDiscardFramebuffer();
  return true;
}

CCES2Renderer* CCGLView::renderer() const { return _renderer; }

void CCGLView::layoutSubviews() {
  _renderer->resizeFromLayer(*this);
  // Read after the resize, because the drawable and not the view's bounds decides the size in
  // pixels.
  _size = _renderer->backingSize();
  CCDirector::sharedDirector()->reshapeProjection(_size);
}

void CCGLView::swapBuffers() {
  // Samples cannot be presented directly; they are first merged from the multisampled framebuffer
  // into the default one.
  if (_multiSampling) {
    glBindFramebuffer(glReadFramebuffer, _renderer->msaaFrameBuffer());
    glBindFramebuffer(glDrawFramebuffer, _renderer->defaultFrameBuffer());
    glResolveMultisampleFramebuffer(static_cast<GLsizei>(_size.width), static_cast<GLsizei>(_size.height));
  }
  if (_discardFramebufferSupported) discardUnusedBuffers();
  _context->presentRenderbuffer(frameDamage().frameChanges());
  // GL_FRAMEBUFFER sets the read and the draw target together, which ends the split made above and
  // sends the next frame to the multisampled buffer again.
  if (_multiSampling) glBindFramebuffer(GL_FRAMEBUFFER, _renderer->msaaFrameBuffer());
}

// Tells GL that these contents need not be kept, which spares a tile-based GPU from writing them
// to memory. It must follow the resolve, which still reads the multisampled colour.
void CCGLView::discardUnusedBuffers() {
  constexpr GLenum colorAndDepth[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  if (_multiSampling) {
    glDiscardFramebufferEXT(glReadFramebuffer, _depthFormat != 0 ? 2 : 1, colorAndDepth);
    // Presenting takes the bound renderbuffer, and a resize may have left another one bound.
    glBindRenderbuffer(GL_RENDERBUFFER, _renderer->colorRenderBuffer());
  } else if (_depthFormat != 0) {
    // The colour is about to be presented and must survive, so the list starts at its second entry
    // and holds depth alone.
    glDiscardFramebufferEXT(GL_FRAMEBUFFER, 1, &colorAndDepth[1]);
  }
}

GLenum CCGLView::convertPixelFormat(std::string_view pixelFormat) {
  // Every string other than the RGB565 one, even an unknown one, gives RGBA8.
  return pixelFormat == colorFormatRGB565 ? GL_RGB565 : GL_RGBA8_OES;
}

// Scales by the ratio of surface to bounds without turning the y axis. With bounds of 320x480 at
// the origin and a surface of 640x960, (160, 120) becomes (320, 240). The bounds must not be
// empty, as their size is the divisor.
Point CCGLView::convertPointFromViewToSurface(Point point) const {
  const auto [origin, size] = bounds();
  return {(point.x - origin.x) / size.width * _size.width, (point.y - origin.y) / size.height * _size.height};
}

Rect CCGLView::convertRectFromViewToSurface(Rect rect) const {
  const Size size = bounds().size;
  // Only the corner is shifted by the origin of the bounds; width and height are merely scaled.
  return {convertPointFromViewToSurface(rect.origin),
          {rect.size.width / size.width * _size.width, rect.size.height / size.height * _size.height}};
}

void CCGLView::touchesBegan(const TouchSet& touches, const TouchEvent& event) {
  // The view does not keep its delegate alive, so the delegate must be unset before it goes away.
  // Without one, touches are dropped.
  if (_touchDelegate) _touchDelegate->touchesBegan(touches, event);
}

void CCGLView::touchesMoved(const TouchSet& touches, const TouchEvent& event) {
  if (_touchDelegate) _touchDelegate->touchesMoved(touches, event);
}

void CCGLView::touchesEnded(const TouchSet& touches, const TouchEvent& event) {
  if (_touchDelegate) _touchDelegate->touchesEnded(touches, event);
}

void CCGLView::touchesCancelled(const TouchSet& touches, const TouchEvent& event) {
  if (_touchDelegate) _touchDelegate->touchesCancelled(touches, event);
}

}  // namespace tib
