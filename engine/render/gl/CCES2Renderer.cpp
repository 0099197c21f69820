/*
 * Creates a GL context with its framebuffers, sizes their storage from the view's drawable, and
 * deletes them in the context that made them. Initialisation makes names and the first attachment
 * only; each resize lets the drawable fix the size and then gives the other buffers storage to
 * match. With multisampling, the multisampled framebuffer is left bound, so that drawing goes
 * there. The private helpers work on whatever is bound, which makes their order in resizeFromLayer
 * matter.
 */
#include "engine/render/gl/CCES2Renderer.h"

#include <fmt/core.h>

#include <algorithm>

namespace tib {
namespace {

constexpr std::string_view resizePlace = "-[CCES2Renderer resizeFromLayer:]";

bool isFramebufferComplete() { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

void attach(GLenum attachment, GLuint renderbuffer) {
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

bool CCES2Renderer::initWithDepthFormat(GLuint depthFormat, GLuint pixelFormat, GLSharegroup* sharegroup,
                                        bool multiSampling, unsigned numberOfSamples) {
  const auto context = allocate<GLContext>();
  if (!context->initWithSharegroup(sharegroup) || !GLContext::setCurrent(context)) return false;
  // Set only once the context is current, so after a failure here the destructor finds null and
  // deletes nothing.
  _context = context;
  _depthFormat = depthFormat;
  _pixelFormat = pixelFormat;
  _multiSampling = multiSampling;

  glGenFramebuffers(1, &_defaultFramebuffer);
  glGenRenderbuffers(1, &_colorRenderbuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _defaultFramebuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, _colorRenderbuffer);
  attach(GL_COLOR_ATTACHMENT0, _colorRenderbuffer);

  if (_multiSampling) {
    // Capped by what GL supports: with a limit of 4, a request for 8 gives 4 and a request for 2
    // stays 2.
    _samplesToUse = std::min(static_cast<unsigned>(glInteger(glMaxSamples)), numberOfSamples);
    glGenFramebuffers(1, &_msaaFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _msaaFramebuffer);
  }
  return true;
}

CCES2Renderer::~CCES2Renderer() {
  if (!_context) return;
  // In any other context these names would mean somebody else's buffers.
  const Ref<GLContext> previous = GLContext::current();
  if (!GLContext::setCurrent(_context)) return;
  // A buffer that was not made has the name 0, which GL ignores when deleting, so depth and
  // multisampling need no test.
  const GLuint framebuffers[] = {_defaultFramebuffer, _msaaFramebuffer};
  const GLuint renderbuffers[] = {_colorRenderbuffer, _depthBuffer, _msaaColorbuffer};
  glDeleteFramebuffers(std::size(framebuffers), framebuffers);
  glDeleteRenderbuffers(std::size(renderbuffers), renderbuffers);
  // A dying context must not stay current; if another one was current before, it comes back.
  GLContext::setCurrent(previous.get() == _context.get() ? nullptr : previous.get());
}

std::string CCES2Renderer::description() const {
  return fmt::format("<{} | size = {}x{}>", classAndAddress(), _backingWidth, _backingHeight);
}

bool CCES2Renderer::resizeFromLayer(const View& view) {
  // Neither the storage call nor the size queries name a renderbuffer, so the colour buffer must
  // be bound first.
  glBindRenderbuffer(GL_RENDERBUFFER, _colorRenderbuffer);
  _context->renderbufferStorageFromDrawable(view);
  glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &_backingWidth);
  glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &_backingHeight);

  if (_multiSampling) {
    renewMultisampleColorBuffer();
    // A depth buffer of the old size may still be attached; it is resized next.
    if (!_depthBuffer && !isFramebufferComplete()) return false;
  }
  reportGLError(resizePlace);
  if (_depthFormat != 0) resizeDepthBuffer();
  reportGLError(resizePlace);
  // Checks the bound framebuffer: with multisampling that is the multisampled one, bound by
  // renewMultisampleColorBuffer.
  return isFramebufferComplete();
}

// A framebuffer is complete only if its attachments agree in sample count, so colour and depth
// both get their storage here.
void CCES2Renderer::allocateStorage(GLuint format) const {
  if (_multiSampling) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samplesToUse, format, _backingWidth, _backingHeight);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, format, _backingWidth, _backingHeight);
  }
}

void CCES2Renderer::renewMultisampleColorBuffer() {
  // At the first resize the name is still 0 and nothing is deleted.
  glDeleteRenderbuffers(1, &_msaaColorbuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _msaaFramebuffer);
  glGenRenderbuffers(1, &_msaaColorbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, _msaaColorbuffer);
  allocateStorage(_pixelFormat);
  attach(GL_COLOR_ATTACHMENT0, _msaaColorbuffer);
}

// Keeps one name for good and only gives it new storage. The buffer goes to the bound framebuffer,
// so this runs after the multisampled one has been bound.
void CCES2Renderer::resizeDepthBuffer() {
  if (!_depthBuffer) glGenRenderbuffers(1, &_depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
  allocateStorage(_depthFormat);
  attach(GL_DEPTH_ATTACHMENT, _depthBuffer);
  // The packed format holds depth and stencil in one buffer, which therefore serves both
  // attachments.
  if (_depthFormat == GL_DEPTH24_STENCIL8_OES) attach(GL_STENCIL_ATTACHMENT, _depthBuffer);
  // Presenting takes the bound renderbuffer, so the colour buffer must not stay displaced by
  // depth.
  glBindRenderbuffer(GL_RENDERBUFFER, _colorRenderbuffer);
}

}  // namespace tib
