/*
 * Maps string keys to linked GL programs: the first sharedShaderCache call builds the built-in
 * ones, programForKey finds them, addProgram adds or replaces one, and a purge drops the whole
 * cache.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/shaders/CCGLProgram.h"

namespace tib {

inline constexpr std::string_view kCCShader_PositionTextureColor = "ShaderPositionTextureColor";
inline constexpr std::string_view kCCShader_PositionTextureColorAlphaTest =
    "ShaderPositionTextureColorAlphaTest";
inline constexpr std::string_view kCCShader_PositionColor = "ShaderPositionColor";
inline constexpr std::string_view kCCShader_PositionTexture = "ShaderPositionTexture";
inline constexpr std::string_view kCCShader_PositionTexture_uColor = "ShaderPositionTexture_uColor";
inline constexpr std::string_view kCCShader_PositionTextureA8Color = "ShaderPositionTextureA8Color";
inline constexpr std::string_view kCCShader_Position_uColor = "ShaderPosition_uColor";
inline constexpr std::string_view kCCShader_PositionLengthTextureColor = "ShaderPositionLengthTextureColor";

/// Builds the built-in programs once and hands them out by key.
class CCShaderCache : public Object {
public:
  static CCShaderCache* sharedShaderCache();
  static void purgeSharedShaderCache();
  static void purgeSharedTextureCache() { purgeSharedShaderCache(); }

  bool init();
  void loadDefaultShaders();
  // Null for an unknown key. The pointer is borrowed: hold it in a Ref to keep it past a purge or
  // a replacement.
  CCGLProgram* programForKey(std::string_view key) const;
  void addProgram(CCGLProgram* program, std::string_view key);

private:
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, Ref<CCGLProgram>, std::less<>> _programs;
};

}  // namespace tib
