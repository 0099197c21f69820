/*
 * Redirects drawing into a texture through a framebuffer of its own. grab attaches the texture
 * once, and beforeRender and afterRender then bracket the drawing. The framebuffer and clear
 * colour found before are kept in members, so these calls must come in pairs and cannot nest on
 * one grabber.
 */
#include "engine/world/grids/CCGrabber.h"

#include "engine/render/textures/CCTexture2D.h"
#include "platform/base/Exception.h"
#include "platform/host/GL.h"

namespace tib {

bool CCGrabber::init() {
  glGenFramebuffers(1, &_FBO);
  return true;
}

CCGrabber::~CCGrabber() {
  if (_FBO != 0) glDeleteFramebuffers(1, &_FBO);
}

void CCGrabber::bindFramebuffer() {
  // Asked of GL, since the drawing may already go into another grid's texture.
  _oldFBO = glInteger(GL_FRAMEBUFFER_BINDING);
  glBindFramebuffer(GL_FRAMEBUFFER, _FBO);
}

void CCGrabber::grab(const CCTexture2D* texture) {
  bindFramebuffer();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name(), 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Restored before the throw, so a failure leaves the old binding in place.
  glBindFramebuffer(GL_FRAMEBUFFER, _oldFBO);
  if (!complete) throw Exception("Frame Grabber", "Could not attach texture to framebuffer");
}

void CCGrabber::beforeRender(const CCTexture2D*) {
  bindFramebuffer();
  glGetFloatv(GL_COLOR_CLEAR_VALUE, _oldClearColor.data());
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CCGrabber::afterRender(const CCTexture2D*) {
  glBindFramebuffer(GL_FRAMEBUFFER, _oldFBO);
  glClearColor(_oldClearColor[0], _oldClearColor[1], _oldClearColor[2], _oldClearColor[3]);
}

}  // namespace tib
