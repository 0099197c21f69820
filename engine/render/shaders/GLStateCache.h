#pragma once

#include <cstdint>

#include "engine/core/support/Types.h"

// Remembers GL state, to skip the calls that would change nothing. All drawing goes through it. Each
// thread has its own memory, as each has its own context.

namespace tib {

/// Attribute indices, the same in every program.
enum : uint32_t { kCCVertexAttrib_Position, kCCVertexAttrib_Color, kCCVertexAttrib_TexCoords };

enum : uint32_t {
  kCCVertexAttribFlag_None = 0,
  kCCVertexAttribFlag_Position = 1 << kCCVertexAttrib_Position,
  kCCVertexAttribFlag_Color = 1 << kCCVertexAttrib_Color,
  kCCVertexAttribFlag_TexCoords = 1 << kCCVertexAttrib_TexCoords,
  kCCVertexAttribFlag_PosColorTex =
      kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color | kCCVertexAttribFlag_TexCoords,
};

/// Also releases the matrix stacks.
void glCacheInvalidateAll();

void glCacheUseProgram(uint32_t program);
void glCacheDeleteProgram(uint32_t program);

/// What is in use now, as far as this cache knows.
ccBlendFunc glCacheBlend();
uint32_t glCacheBoundTexture(uint32_t unit);

/// The pair (one, zero) switches blending off.
void glCacheBlendFunc(uint32_t source, uint32_t destination);
inline void glCacheBlendFunc(ccBlendFunc blend) { glCacheBlendFunc(blend.src, blend.dst); }
void glCacheApplyBlend(uint32_t source, uint32_t destination);
/// While on, every blend also adds up how much of the target is covered in its alpha, as a picture with a
/// clear background needs. A screen shows no alpha, and blends as it is told.
void glCacheAddUpCoverage(bool addsUp);

void glCacheBindTextureUnit(uint32_t unit, uint32_t texture);
inline void glCacheBindTexture(uint32_t texture) { glCacheBindTextureUnit(0, texture); }
/// Binds on unit 0 and makes that unit the active one, for calls that change the texture.
void glCacheEditTexture(uint32_t texture);
void glCacheDeleteTexture(uint32_t texture);
/// For a thread whose context may have lost textures to deletions in another one.
void glCacheForgetTextures();

void glCacheBindVertexArray(uint32_t vertexArray);
void glCacheDeleteVertexArray(uint32_t vertexArray);
/// Leaves any vertex array object, then enables exactly the flagged attributes.
void glCacheEnableVertexAttribs(uint32_t flags);

/// Points the three attributes at `ccV3F_C4B_T2F` vertices: in memory, or with null in the bound buffer.
void setVertexPointers(const ccV3F_C4B_T2F* vertices);

/// Called at the start of a node's drawing, and when the projection changes. Neither has state to update.
inline void glCacheDrawHook(int /*serverState*/) {}
inline void glCacheProjectionHook() {}

}  // namespace tib
