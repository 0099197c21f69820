#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"

namespace tib {

inline constexpr const char* kCCAttributeNamePosition = "a_position";
inline constexpr const char* kCCAttributeNameColor = "a_color";
inline constexpr const char* kCCAttributeNameTexCoord = "a_texCoord";
inline constexpr const char* kCCUniformAlphaTestValue = "CC_AlphaValue";

/// A GL program that gets the engine's built-in uniforms and skips uploads of unchanged values.
class CCGLProgram : public Object {
public:
  /// A null source leaves that stage out. A source that does not compile raises an `Exception`.
  static CCGLProgram* programWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource);
  static CCGLProgram* programWithVertexShaderFilename(const std::string& vertexFile,
                                                      const std::string& fragmentFile);
  bool initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource);
  bool initWithVertexShaderFilename(const std::string& vertexFile, const std::string& fragmentFile);
  ~CCGLProgram() override;

  std::string description() const override;
  uint32_t program() const { return _program; }

  // Building: bind the attributes, link, then look up the uniforms.

  bool compileShader(uint32_t& shader, uint32_t type, const char* source);
  /// Leaves an extension directive where it stands in the source.
  bool compileShader2(uint32_t& shader, uint32_t type, const char* source);
  void addAttribute(const char* name, uint32_t index);
  bool link();
  void updateUniforms();

  std::optional<std::string> vertexShaderLog() const;
  std::optional<std::string> fragmentShaderLog() const;
  std::optional<std::string> programLog() const;

  // Drawing. The setters need the program in use, and ignore a negative location.

  void use();
  void setUniformsForBuiltins();
  void setUniformForModelViewProjectionMatrix() { setUniformsForBuiltins(); }

  int uniformLocationForName(const char* name) const;
  /// Remembers the value, and answers whether it differs from the last one.
  bool updateUniformLocation(int location, const void* data, size_t size);
  void setUniformLocationWithI1(int location, int value);
  void setUniformLocationWithF1(int location, float x);
  void setUniformLocationWithF2(int location, float x, float y);
  void setUniformLocationWithF3(int location, float x, float y, float z);
  void setUniformLocationWithF4(int location, float x, float y, float z, float w);
  void setUniformLocationWith2fv(int location, const float* vectors, size_t count);
  void setUniformLocationWith3fv(int location, const float* vectors, size_t count);
  void setUniformLocationWith4fv(int location, const float* vectors, size_t count);
  void setUniformLocationWithMatrix4fv(int location, const float* matrices, size_t count);
  /// Sums up every uniform value that has been set.
  uint64_t uniformsDigest() const;

private:
  enum Builtin { pMatrix, mvMatrix, mvpMatrix, time, sinTime, cosTime, random01, sampler, builtinCount };

  struct UniformValue {
    int location = 0;
    std::vector<uint8_t> bytes;
  };

  void setTimeUniforms();
  void setRandomUniform();

  /// A program has so few uniforms that a list is faster than a table.
  std::vector<UniformValue> _hashForUniforms;
  uint32_t _program = 0;
  uint32_t _vertShader = 0;
  uint32_t _fragShader = 0;
  std::array<int, builtinCount> _uniforms{};
  struct {
    bool usesTime = false, usesMVP = false, usesMV = false, usesRandom = false;
  } _flags;
};

}  // namespace tib
