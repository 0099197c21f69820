#pragma once

#include "engine/core/nodes/CCNode.h"
#include "engine/render/shaders/CCShaderCache.h"
#include "engine/render/shaders/GLStateCache.h"

// How a node gets its program and starts drawing with it.

namespace tib {

inline void setBuiltinProgram(CCNode& node, std::string_view key) {
  node.setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(key));
}

/// Puts the node's program in use with the present matrices.
inline void useProgramOf(const CCNode& node) {
  glCacheDrawHook(node.glServerState());
  node.shaderProgram()->use();
  node.shaderProgram()->setUniformsForBuiltins();
}

}  // namespace tib
