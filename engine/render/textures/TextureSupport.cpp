/*
 * Creates GL textures and settles which sizes they may have, going by the limits in
 * CCConfiguration.
 */
#include "engine/render/textures/TextureSupport.h"

#include "engine/core/support/PowerOfTwo.h"
#include "engine/render/gl/CCConfiguration.h"
#include "engine/render/shaders/GLStateCache.h"
#include "platform/host/GL.h"

namespace tib {

uint32_t generateTexture(uint32_t minificationFilter) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glCacheEditTexture(name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minificationFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // In OpenGL ES 2, a texture whose sides are not powers of two can only be sampled when clamped
  // like this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

size_t textureSideFor(size_t pixels) {
  // Without such support, 300 pixels need a side of 512.
  return CCConfiguration::sharedConfiguration()->supportsNPOT() ? pixels : nextPowerOfTwo(pixels);
}

bool isPossibleTextureSize(size_t width, size_t height) {
  const auto limit = static_cast<size_t>(CCConfiguration::sharedConfiguration()->maxTextureSize());
  return width <= limit && height <= limit;
}

}  // namespace tib
