/*
 * Forwards GL calls that lie outside plain ES 2.0 to the driver, whose functions are found by name
 * through EGL. Each wrapper looks its function up on its first call and keeps the pointer in a
 * local static, so later calls skip the lookup. The calls act on the calling thread's current
 * context, like any other GL call.
 */
#include "platform/host/GL.h"

#include <EGL/egl.h>

#include "platform/base/Log.h"

namespace tib {
namespace {

template <class Function>
Function entryPoint(const char* name) {
  // EGL returns a generic function pointer. The cast is unchecked, so `Function` must match the
  // signature of the named entry point exactly.
  return reinterpret_cast<Function>(eglGetProcAddress(name));
}

}  // namespace

void glGenVertexArraysOES(GLsizei count, GLuint* arrays) {
  static const auto function = entryPoint<PFNGLGENVERTEXARRAYSOESPROC>("glGenVertexArraysOES");
  function(count, arrays);
}

void glBindVertexArrayOES(GLuint array) {
  static const auto function = entryPoint<PFNGLBINDVERTEXARRAYOESPROC>("glBindVertexArrayOES");
  function(array);
}

void glDeleteVertexArraysOES(GLsizei count, const GLuint* arrays) {
  static const auto function = entryPoint<PFNGLDELETEVERTEXARRAYSOESPROC>("glDeleteVertexArraysOES");
  function(count, arrays);
}

void* glMapBufferOES(GLenum target, GLenum access) {
  static const auto function = entryPoint<PFNGLMAPBUFFEROESPROC>("glMapBufferOES");
  return function(target, access);
}

GLboolean glUnmapBufferOES(GLenum target) {
  static const auto function = entryPoint<PFNGLUNMAPBUFFEROESPROC>("glUnmapBufferOES");
  return function(target);
}

void glDiscardFramebufferEXT(GLenum target, GLsizei count, const GLenum* attachments) {
  static const auto function = entryPoint<PFNGLDISCARDFRAMEBUFFEREXTPROC>("glDiscardFramebufferEXT");
  // The extension knows only the one target, which stands for the draw framebuffer; version 3 knows all.
  static const auto general = entryPoint<PFNGLDISCARDFRAMEBUFFEREXTPROC>("glInvalidateFramebuffer");
  (target == GL_FRAMEBUFFER ? function : general)(target, count, attachments);
}

void glRenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum format, GLsizei width,
                                      GLsizei height) {
  static const auto function =
      entryPoint<PFNGLRENDERBUFFERSTORAGEMULTISAMPLEEXTPROC>("glRenderbufferStorageMultisample");
  function(target, samples, format, width, height);
}

void glResolveMultisampleFramebuffer(GLsizei width, GLsizei height) {
  static const auto blit = entryPoint<PFNGLBLITFRAMEBUFFERNVPROC>("glBlitFramebuffer");
  // Equal rectangles keep the copy unscaled, which a multisample resolve needs. Only colour is
  // copied; depth and stencil stay behind.
  blit(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

GLint glInteger(GLenum name) {
  // Stays 0 if the driver rejects the name. The name must stand for a single integer: GL_VIEWPORT,
  // for one, would write four.
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

void reportGLError(std::string_view place, int line) {
  // Reading the error also clears it, so it is not reported again at the next place that checks.
  const GLenum error = glGetError();
  if (error == GL_NO_ERROR) return;
  logLine(LogKind::glError, fmt::format("OpenGL error 0x{:04X} in {} {}", error, place, line));
}

}  // namespace tib
