#pragma once

#include <span>
#include <string_view>

namespace tib {

/// The sources of one of the programs that the shader cache starts with.
struct BuiltinShader {
  std::string_view key;
  const char* vertexSource = nullptr;
  const char* fragmentSource = nullptr;
  /// The attributes that it has besides the position; null for none.
  const char* colorAttribute = nullptr;
  const char* texCoordAttribute = nullptr;
};

std::span<const BuiltinShader> builtinShaders();

}  // namespace tib
