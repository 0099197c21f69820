#pragma once

// OpenGL ES 2.0, and the extensions that the engine uses. Include this in place of the system's headers.

#include <GLES2/gl2.h>
// The extensions need the types of the header above.
#include <GLES2/gl2ext.h>

#include <string_view>

namespace tib {

/// Set by a blind host. The driver then still checks each draw, but gets no vertices: it would never let go
/// of a buffer that it has drawn from.
inline bool glDrawsNothing = false;

inline void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  ::glDrawArrays(mode, first, glDrawsNothing ? 0 : count);
}

inline void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  ::glDrawElements(mode, glDrawsNothing ? 0 : count, type, indices);
}

void glGenVertexArraysOES(GLsizei count, GLuint* arrays);
void glBindVertexArrayOES(GLuint array);
void glDeleteVertexArraysOES(GLsizei count, const GLuint* arrays);
void* glMapBufferOES(GLenum target, GLenum access);
GLboolean glUnmapBufferOES(GLenum target);
void glDiscardFramebufferEXT(GLenum target, GLsizei count, const GLenum* attachments);

// Multisampling, which drivers offer under several names.

inline constexpr GLenum glMaxSamples = 0x8D57;
inline constexpr GLenum glReadFramebuffer = 0x8CA8;
inline constexpr GLenum glDrawFramebuffer = 0x8CA9;

void glRenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum format, GLsizei width,
                                      GLsizei height);
/// Averages the samples of the read framebuffer into the draw framebuffer. Both have the size given.
void glResolveMultisampleFramebuffer(GLsizei width, GLsizei height);

/// One integer of the current context's state.
GLint glInteger(GLenum name);

/// Logs a pending error as "OpenGL error 0x0502 in <place> <line>".
void reportGLError(std::string_view place, int line = __builtin_LINE());

}  // namespace tib
