/*
 * Creates the shared cache on first use and fills it from the built-in table: each pair is
 * compiled, bound to its attributes, linked, given its uniform locations and stored by key. A pair
 * that does not compile or link throws, which leaves no shared cache, so the next call starts
 * again.
 */
#include "engine/render/shaders/CCShaderCache.h"

#include <fmt/core.h>

#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/render/shaders/GLStateCache.h"
#include "platform/base/Exception.h"

namespace tib {
namespace {

Ref<CCShaderCache> shared;

}  // namespace

CCShaderCache* CCShaderCache::sharedShaderCache() {
  if (!shared) {
    // Nothing may stay pooled: a purge must delete the programs while their context is still there.
    const ReleasePool pool;
    shared = create<CCShaderCache>();
  }
  return shared;
}

// Drops the cache's references. A program still held elsewhere, as the line drawing holds one,
// lives on until it is released there.
void CCShaderCache::purgeSharedShaderCache() { shared = nullptr; }

bool CCShaderCache::init() {
  loadDefaultShaders();
  return true;
}

void CCShaderCache::loadDefaultShaders() {
  for (const BuiltinShader& shader : builtinShaders()) {
    CCGLProgram* program =
        CCGLProgram::programWithVertexShaderByteArray(shader.vertexSource, shader.fragmentSource);
    program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    if (shader.colorAttribute) program->addAttribute(shader.colorAttribute, kCCVertexAttrib_Color);
    if (shader.texCoordAttribute) program->addAttribute(shader.texCoordAttribute, kCCVertexAttrib_TexCoords);
    if (!program->link()) throw Exception("CCShaderCache", fmt::format("{} does not link", shader.key));
    program->updateUniforms();
    addProgram(program, shader.key);
  }
}

CCGLProgram* CCShaderCache::programForKey(std::string_view key) const {
  const auto found = _programs.find(key);
  return found != _programs.end() ? found->second.get() : nullptr;
}

void CCShaderCache::addProgram(CCGLProgram* program, std::string_view key) {
  // A key already in use gets the new program, and the former one loses this reference.
  _programs[std::string(key)] = program;
}

}  // namespace tib
