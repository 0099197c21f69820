/*
 * Builds a GL program from two sources and feeds it uniforms. After creation, addAttribute, link
 * and updateUniforms must follow in that order, since bindings take effect at link and locations
 * exist only after it. For a draw, use comes first, then setUniformsForBuiltins. The setters pass
 * through updateUniformLocation, whose list of last values spares equal uploads and also feeds
 * uniformsDigest, by which FrameDamage tells whether a draw has changed.
 */
#include "engine/render/shaders/CCGLProgram.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/director/CCDirector.h"
#include "engine/core/math/MatrixStack.h"
#include "engine/core/support/EngineLog.h"
#include "engine/render/files/CCFileUtils.h"
#include "engine/render/shaders/FrameDamage.h"
#include "engine/render/shaders/GLStateCache.h"
#include "platform/base/Exception.h"
#include "platform/base/Random.h"
#include "platform/host/GL.h"
#include "platform/storage/Files.h"

namespace tib {
namespace {

constexpr std::string_view derivativesDirective = "#extension GL_OES_standard_derivatives : enable";

constexpr const char* uniformHeader =
    "uniform mat4 CC_PMatrix;\n"
    "uniform mat4 CC_MVMatrix;\n"
    "uniform mat4 CC_MVPMatrix;\n"
    "uniform vec4 CC_Time;\n"
    "uniform vec4 CC_SinTime;\n"
    "uniform vec4 CC_CosTime;\n"
    "uniform vec4 CC_Random01;\n"
    "//CC INCLUDES END\n\n";

// The order must be that of the Builtin enum, which indexes the locations; the assertion in
// updateUniforms checks only the number.
constexpr std::array builtinNames = {"CC_PMatrix", "CC_MVMatrix", "CC_MVPMatrix", "CC_Time",
                                     "CC_SinTime", "CC_CosTime",  "CC_Random01",  "CC_Texture0"};

// GLSL ES gives fragment shaders no default precision for floats, so one must be stated; a later
// precision line in the source overrides it.
const char* precisionLine(GLenum type) {
  return type == GL_VERTEX_SHADER ? "precision highp float;\n" : "precision mediump float;\n";
}

// GL's length counts the closing null, and the call writes back the length without it: a log of
// "bad" reports 4, then 3, and resize cuts the spare byte. Object 0 leaves the length at 0 and so
// has no log.
std::optional<std::string> logForOpenGLObject(GLuint object, auto getInfo, auto getLog) {
  GLint length = 0;
  if (object != 0) getInfo(object, GL_INFO_LOG_LENGTH, &length);
  if (length < 1) return std::nullopt;
  std::string log(length, '\0');
  getLog(object, length, &length, log.data());
  log.resize(length);
  return log;
}

std::optional<std::string> shaderLog(GLuint shader) {
  return logForOpenGLObject(shader, glGetShaderiv, glGetShaderInfoLog);
}

// The id goes into the caller's variable before the check, so that the log can be read from it and
// the owner can still delete the shader after a throw.
void compile(GLuint& shader, GLenum type, std::initializer_list<const char*> pieces) {
  shader = glCreateShader(type);
  glShaderSource(shader, static_cast<GLsizei>(pieces.size()), pieces.begin(), nullptr);
  glCompileShader(shader);
  GLint status = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
  if (status == GL_FALSE) {
    throw Exception("CCGLProgram", "A shader does not compile: " + shaderLog(shader).value_or("no log"));
  }
}

// The exchange leaves 0 behind, so the destructor has nothing left to delete after link.
void deleteShader(GLuint& shader) {
  if (shader != 0) glDeleteShader(std::exchange(shader, 0));
}

}  // namespace

CCGLProgram* CCGLProgram::programWithVertexShaderByteArray(const char* vertexSource,
                                                           const char* fragmentSource) {
  return TIB_CREATE(CCGLProgram, initWithVertexShaderByteArray(vertexSource, fragmentSource));
}

CCGLProgram* CCGLProgram::programWithVertexShaderFilename(const std::string& vertexFile,
                                                          const std::string& fragmentFile) {
  return TIB_CREATE(CCGLProgram, initWithVertexShaderFilename(vertexFile, fragmentFile));
}

// Answers true even with a stage left out. The program is not linked yet, which leaves room to
// bind attributes.
bool CCGLProgram::initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource) {
  _program = glCreateProgram();
  if (compileShader(_vertShader, GL_VERTEX_SHADER, vertexSource)) glAttachShader(_program, _vertShader);
  if (compileShader(_fragShader, GL_FRAGMENT_SHADER, fragmentSource)) glAttachShader(_program, _fragShader);
  return true;
}

bool CCGLProgram::initWithVertexShaderFilename(const std::string& vertexFile,
                                               const std::string& fragmentFile) {
  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  const auto vertex = readTextFile(files->fullPathForFilenameIgnoringResolutions(vertexFile));
  const auto fragment = readTextFile(files->fullPathForFilenameIgnoringResolutions(fragmentFile));
  // One readable file is enough; the other stage is then left out.
  if (!vertex && !fragment) return false;
  return initWithVertexShaderByteArray(vertex ? vertex->c_str() : nullptr,
                                       fragment ? fragment->c_str() : nullptr);
}

CCGLProgram::~CCGLProgram() {
  deleteShader(_vertShader);
  deleteShader(_fragShader);
  if (_program != 0) glCacheDeleteProgram(_program);
}

std::string CCGLProgram::description() const {
  return fmt::format("<{} | Program = {}, VertexShader = {}, FragmentShader = {}>", classAndAddress(),
                     _program, _vertShader, _fragShader);
}

bool CCGLProgram::compileShader(uint32_t& shader, uint32_t type, const char* source) {
  if (!source) return false;
  // A directive must come before any declaration, and so before the engine's header.
  std::string body = source;
  std::string directive;
  // Each pass removes one occurrence, so the search ends, and the directive is kept once however
  // often it stood there. The match is literal: other spacing leaves it in place.
  for (size_t at; (at = body.find(derivativesDirective)) != std::string::npos;) {
    body.replace(at, derivativesDirective.size(), "\n");
    directive = fmt::format("{}\n", derivativesDirective);
  }
  compile(shader, type, {directive.c_str(), precisionLine(type), uniformHeader, body.c_str()});
  return true;
}

bool CCGLProgram::compileShader2(uint32_t& shader, uint32_t type, const char* source) {
  if (source) compile(shader, type, {precisionLine(type), uniformHeader, source});
  return source != nullptr;
}

void CCGLProgram::addAttribute(const char* name, uint32_t index) {
  glBindAttribLocation(_program, index, name);
}

bool CCGLProgram::link() {
  glLinkProgram(_program);
  // GL only marks attached shaders for deletion, so they last as long as the program needs them.
  // From here on, the two shader logs answer nothing.
  deleteShader(_vertShader);
  deleteShader(_fragShader);
  // A successful link sets the uniforms back to 0, so remembered values would wrongly suppress the
  // next uploads.
  _hashForUniforms.clear();

  GLint status = GL_FALSE;
  glGetProgramiv(_program, GL_LINK_STATUS, &status);
  if (status == GL_FALSE)
    logEngine("Failed to link program {}: {}", _program, programLog().value_or("no log"));
  return status != GL_FALSE;
}

void CCGLProgram::updateUniforms() {
  static_assert(builtinNames.size() == builtinCount);
  for (size_t i = 0; i < builtinCount; ++i) _uniforms[i] = uniformLocationForName(builtinNames[i]);
  const auto uses = [this](Builtin uniform) { return _uniforms[uniform] >= 0; };
  _flags.usesMVP = uses(mvpMatrix);
  _flags.usesMV = uses(mvMatrix) && uses(pMatrix);
  // One flag covers all three, as they share a clock; the setters skip those whose location is -1.
  _flags.usesTime = uses(time) || uses(sinTime) || uses(cosTime);
  _flags.usesRandom = uses(random01);
  // Uniform uploads act on the program in use, so the sampler can be pointed at texture unit 0
  // only after this.
  use();
  setUniformLocationWithI1(_uniforms[sampler], 0);
}

std::optional<std::string> CCGLProgram::vertexShaderLog() const { return shaderLog(_vertShader); }

std::optional<std::string> CCGLProgram::fragmentShaderLog() const { return shaderLog(_fragShader); }

std::optional<std::string> CCGLProgram::programLog() const {
  return logForOpenGLObject(_program, glGetProgramiv, glGetProgramInfoLog);
}

// FrameDamage digests the uniforms of the program it was told of last, so a switch that bypasses
// this method would leave it with the wrong one.
void CCGLProgram::use() {
  glCacheUseProgram(_program);
  frameDamage().useProgram(this);
}

// The former digest and the location seed each step, so equal bytes at two locations count
// differently. The list keeps the order in which locations were first set, and the digest depends
// on that order.
uint64_t CCGLProgram::uniformsDigest() const {
  uint64_t digest = _program;
  for (const UniformValue& uniform : _hashForUniforms) {
    digest = digestOf(std::span(uniform.bytes), digest ^ static_cast<uint64_t>(uniform.location));
  }
  return digest;
}

void CCGLProgram::setUniformsForBuiltins() {
  kmMat4 projection, modelView, product;
  ccMatrixStackCopyTop(MatrixMode::projection, projection);
  ccMatrixStackCopyTop(MatrixMode::modelView, modelView);
  const auto setMatrix = [this](Builtin uniform, const kmMat4& matrix) {
    setUniformLocationWithMatrix4fv(_uniforms[uniform], &matrix.mat[0], 1);
  };
  // Projection stands on the left, so a vertex goes through the model view first.
  if (_flags.usesMVP) setMatrix(mvpMatrix, ccMat4Multiply(product, projection, modelView));
  if (_flags.usesMV) {
    setMatrix(pMatrix, projection);
    setMatrix(mvMatrix, modelView);
  }
  if (_flags.usesTime) setTimeUniforms();
  if (_flags.usesRandom) setRandomUniform();
}

void CCGLProgram::setTimeUniforms() {
  const CCDirector* director = CCDirector::sharedDirector();
  // The clock counts frames, not real time: 600 frames at an interval of 1/60 make t 10, and
  // CC_Time becomes 1, 10, 20, 40.
  const double t = static_cast<double>(director->totalFrames()) * director->animationInterval();
  const auto set = [this](Builtin uniform, double x, double y, double z, double w) {
    setUniformLocationWithF4(_uniforms[uniform], float(x), float(y), float(z), float(w));
  };
  set(time, t / 10, t, t * 2, t * 4);
  set(sinTime, std::sin(t / 8), std::sin(t / 4), std::sin(t / 2), std::sin(t));
  set(cosTime, std::cos(t / 8), std::cos(t / 4), std::cos(t / 2), std::cos(t));
}

// Every call draws four new values. A draw of 0xFFFFFFFF shifts to 16777215 and gives 16777215 /
// 16777216, just under 1.
void CCGLProgram::setRandomUniform() {
  std::array<float, 4> values;
  // Only as many bits as a float holds, or the largest draws would round up to 1.
  for (float& value : values) value = static_cast<float>(Random::shared().next() >> 8) * 0x1p-24f;
  setUniformLocationWith4fv(_uniforms[random01], values.data(), 1);
}

int CCGLProgram::uniformLocationForName(const char* name) const {
  return glGetUniformLocation(_program, name);
}

// The value is recorded before it is uploaded, so a caller that gets true must upload it with this
// program in use. Otherwise later equal values would be skipped while GL still holds the old one.
bool CCGLProgram::updateUniformLocation(int location, const void* data, size_t size) {
  if (location < 0) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (UniformValue& entry : _hashForUniforms) {
    if (entry.location != location) continue;
    // Lengths are compared too, so an array set with another count is a change.
    if (std::equal(entry.bytes.begin(), entry.bytes.end(), bytes, bytes + size)) return false;
    entry.bytes.assign(bytes, bytes + size);
    return true;
  }
  _hashForUniforms.push_back({location, {bytes, bytes + size}});
  return true;
}

void CCGLProgram::setUniformLocationWithI1(int location, int value) {
  if (updateUniformLocation(location, &value, sizeof value)) glUniform1i(location, value);
}

void CCGLProgram::setUniformLocationWithF1(int location, float x) {
  if (updateUniformLocation(location, &x, sizeof x)) glUniform1f(location, x);
}

void CCGLProgram::setUniformLocationWithF2(int location, float x, float y) {
  // The temporary array lives until the call returns, so the pointer holds.
  setUniformLocationWith2fv(location, std::array{x, y}.data(), 1);
}

void CCGLProgram::setUniformLocationWithF3(int location, float x, float y, float z) {
  setUniformLocationWith3fv(location, std::array{x, y, z}.data(), 1);
}

void CCGLProgram::setUniformLocationWithF4(int location, float x, float y, float z, float w) {
  setUniformLocationWith4fv(location, std::array{x, y, z, w}.data(), 1);
}

void CCGLProgram::setUniformLocationWith2fv(int location, const float* vectors, size_t count) {
  if (updateUniformLocation(location, vectors, count * sizeof(float[2])))
    glUniform2fv(location, GLsizei(count), vectors);
}

void CCGLProgram::setUniformLocationWith3fv(int location, const float* vectors, size_t count) {
  if (updateUniformLocation(location, vectors, count * sizeof(float[3])))
    glUniform3fv(location, GLsizei(count), vectors);
}

void CCGLProgram::setUniformLocationWith4fv(int location, const float* vectors, size_t count) {
  if (updateUniformLocation(location, vectors, count * sizeof(float[4])))
    glUniform4fv(location, GLsizei(count), vectors);
}

void CCGLProgram::setUniformLocationWithMatrix4fv(int location, const float* matrices, size_t count) {
  if (updateUniformLocation(location, matrices, count * sizeof(float[16]))) {
    // The matrices already lie column by column, as GL expects, so none is transposed.
    glUniformMatrix4fv(location, GLsizei(count), GL_FALSE, matrices);
  }
}

}  // namespace tib
