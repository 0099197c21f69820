/*
 * Reads OpenGL state when constructed and puts it back when destroyed, partly through member
 * initialisers in the header that run before the constructor's body.
 */
#include "platform/host/SavedGLState.h"

namespace tib {

SavedGLState::SavedGLState() {
  // The engine's active unit is already in `_activeTexture` by now, so the binding read next is
  // the one of unit 0.
  glActiveTexture(GL_TEXTURE0);
  _texture = glInteger(GL_TEXTURE_BINDING_2D);
  glGetIntegerv(GL_VIEWPORT, _viewport.data());
  glGetFloatv(GL_COLOR_CLEAR_VALUE, _clearColor.data());
  for (size_t i = 0; i < switches.size(); ++i) {
    _wasOn[i] = glIsEnabled(switches[i]);
    glDisable(switches[i]);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
}

SavedGLState::~SavedGLState() {
  for (size_t i = 0; i < switches.size(); ++i) _wasOn[i] ? glEnable(switches[i]) : glDisable(switches[i]);
  glBlendFuncSeparate(_blendSource, _blendDestination, _blendSourceAlpha, _blendDestinationAlpha);
  glClearColor(_clearColor[0], _clearColor[1], _clearColor[2], _clearColor[3]);
  glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
  glPixelStorei(GL_UNPACK_ALIGNMENT, _unpackAlignment);
  glPixelStorei(GL_PACK_ALIGNMENT, _packAlignment);
  // Lands on unit 0 only while that unit is active, so the engine's unit has to come back
  // afterwards.
  glBindTexture(GL_TEXTURE_2D, _texture);
  glActiveTexture(_activeTexture);
  glBindVertexArrayOES(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _arrayBuffer);
  // A program that was deleted while in use is gone once another has been used.
  glUseProgram(glIsProgram(_program) ? _program : 0);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

}  // namespace tib
