/*
 * Puts a per-thread record between the engine and GL: a setter swaps the wanted value into the
 * record and calls GL only if the old value differed. The record holds only while other code
 * leaves the same state alone or resets the record afterwards. Deleting a name takes it out of the
 * record too, since GL may give the same number to a new object.
 */
#include "engine/render/shaders/GLStateCache.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "engine/core/math/MatrixStack.h"
#include "engine/render/shaders/FrameDamage.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

// Marks a slot whose GL value isn't known, so that the next real value counts as news and reaches
// GL.
constexpr uint32_t unknown = UINT32_MAX;

using TextureTable = std::array<uint32_t, 16>;

constexpr TextureTable unknownTextures() {
  TextureTable table{};
  table.fill(unknown);
  return table;
}

struct State {
  uint32_t program = unknown;
  TextureTable textures = unknownTextures();
  ccBlendFunc blend{unknown, unknown};
  uint32_t vertexArray = 0;
  uint32_t attributeFlags = kCCVertexAttribFlag_None;
  bool addsUpCoverage = false;
};

thread_local State state;

/// Answers whether `value` is news.
template <class T>
bool remember(T& slot, T value) {
  return std::exchange(slot, value) != value;
}

}  // namespace

void glCacheInvalidateAll() {
  ccMatrixStackReleaseAll();
  // The next context may give the remembered vertex array's name to another.
  state = State{.vertexArray = state.vertexArray == 0 ? 0 : unknown, .addsUpCoverage = state.addsUpCoverage};
}

void glCacheUseProgram(uint32_t program) {
  if (remember(state.program, program)) glUseProgram(program);
}

void glCacheDeleteProgram(uint32_t program) {
  if (state.program == program) state.program = unknown;
  glDeleteProgram(program);
}

ccBlendFunc glCacheBlend() { return state.blend; }
uint32_t glCacheBoundTexture(uint32_t unit) { return state.textures.at(unit); }

void glCacheBlendFunc(uint32_t source, uint32_t destination) {
  if (remember(state.blend, {source, destination})) glCacheApplyBlend(source, destination);
}

void glCacheApplyBlend(uint32_t source, uint32_t destination) {
  if (ccBlendFunc{source, destination} == blendOff) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  if (!state.addsUpCoverage) return glBlendFunc(source, destination);
  // Alpha gets its own factors: 0.5 drawn over 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75, where
  // source-alpha factors would give 0.5.
  glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void glCacheAddUpCoverage(bool addsUp) {
  if (!remember(state.addsUpCoverage, addsUp)) return;
  // The pair itself hasn't changed, so `glCacheBlendFunc` would skip it. With no pair known yet,
  // the next `glCacheBlendFunc` applies the new mode.
  if (state.blend.src != unknown) glCacheApplyBlend(state.blend.src, state.blend.dst);
}

void glCacheBindTextureUnit(uint32_t unit, uint32_t texture) {
  if (!remember(state.textures.at(unit), texture)) return;
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void glCacheEditTexture(uint32_t texture) {
  FrameDamage::textureChanged();
  // Needed even when the texture is already bound on unit 0: the bind is then skipped, and another
  // unit could still be active.
  glActiveTexture(GL_TEXTURE0);
  glCacheBindTexture(texture);
}

void glCacheDeleteTexture(uint32_t texture) {
  FrameDamage::textureChanged();
  std::replace(state.textures.begin(), state.textures.end(), texture, unknown);
  glDeleteTextures(1, &texture);
}

void glCacheForgetTextures() { state.textures = unknownTextures(); }

void glCacheBindVertexArray(uint32_t vertexArray) {
  if (remember(state.vertexArray, vertexArray)) glBindVertexArrayOES(vertexArray);
}

void glCacheDeleteVertexArray(uint32_t vertexArray) {
  // GL itself goes back to array 0 when the bound one is deleted, so the slot is known.
  if (state.vertexArray == vertexArray) state.vertexArray = 0;
  glDeleteVertexArraysOES(1, &vertexArray);
}

void glCacheEnableVertexAttribs(uint32_t flags) {
  // Enabled attributes belong to the bound vertex array, and the remembered flags describe array
  // 0.
  glCacheBindVertexArray(0);
  // From position and colour (3) to position and texture coordinates (5), 3 ^ 5 = 6: colour goes
  // off, texture coordinates go on, position is left alone.
  const uint32_t changed = std::exchange(state.attributeFlags, flags) ^ flags;
  for (const uint32_t index : {kCCVertexAttrib_Position, kCCVertexAttrib_Color, kCCVertexAttrib_TexCoords}) {
    const uint32_t flag = 1 << index;
    if (changed & flag) (flags & flag ? glEnableVertexAttribArray : glDisableVertexAttribArray)(index);
  }
}

void setVertexPointers(const ccV3F_C4B_T2F* vertices) {
  using Vertex = ccV3F_C4B_T2F;
  const auto point = [base = reinterpret_cast<uintptr_t>(vertices)](GLuint index, GLint size, GLenum type,
                                                                    size_t offset) {
    // Colour bytes are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(base + offset));
  };
  point(kCCVertexAttrib_Position, 3, GL_FLOAT, offsetof(Vertex, vertices));
  point(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colors));
  point(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, offsetof(Vertex, texCoords));
}

}  // namespace tib
