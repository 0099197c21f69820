#pragma once

#include <array>

#include "platform/host/GL.h"

namespace tib {

/// Lets the host draw in the engine's context. While it exists the tests are off and texture unit 0 is
/// active; afterwards everything that the compositor touches is as the engine's caches remember it.
class SavedGLState {
public:
  SavedGLState();
  ~SavedGLState();
  SavedGLState(const SavedGLState&) = delete;
  SavedGLState& operator=(const SavedGLState&) = delete;

private:
  static constexpr std::array<GLenum, 5> switches = {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST,
                                                     GL_STENCIL_TEST};

  GLint _framebuffer = glInteger(GL_FRAMEBUFFER_BINDING);
  GLint _program = glInteger(GL_CURRENT_PROGRAM);
  GLint _vertexArray = glInteger(GL_VERTEX_ARRAY_BINDING_OES);
  GLint _arrayBuffer = glInteger(GL_ARRAY_BUFFER_BINDING);
  GLint _activeTexture = glInteger(GL_ACTIVE_TEXTURE);
  GLint _unpackAlignment = glInteger(GL_UNPACK_ALIGNMENT);
  GLint _packAlignment = glInteger(GL_PACK_ALIGNMENT);
  GLint _blendSource = glInteger(GL_BLEND_SRC_RGB);
  GLint _blendDestination = glInteger(GL_BLEND_DST_RGB);
  GLint _blendSourceAlpha = glInteger(GL_BLEND_SRC_ALPHA);
  GLint _blendDestinationAlpha = glInteger(GL_BLEND_DST_ALPHA);
  GLint _texture = 0;
  std::array<GLint, 4> _viewport{};
  std::array<GLfloat, 4> _clearColor{};
  std::array<bool, switches.size()> _wasOn{};
};

}  // namespace tib
