/*
 * Checks shader programs, their uniforms and the cache of GL state against a real GL context.
 * Where a cache is tested, GL is asked directly or changed behind the cache's back, so that a
 * skipped call can be told from one that got through. Programs must be linked before their
 * uniforms have locations, and in use before values are set.
 */
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/render/shaders/CCShaderCache.h"
#include "engine/render/shaders/DrawingPrimitives.h"
#include "engine/render/shaders/GLStateCache.h"
#include "platform/base/Exception.h"
#include "platform/host/GL.h"
#include "tests/engine/render/DrawingTest.h"

namespace tib {
namespace {

using ShaderTest = DrawingTest;

constexpr const char* plainVertex = "attribute vec4 a_position; void main() { gl_Position = a_position; }";

// Asks GL for the value the program holds, so a test sees what has really been uploaded. The array
// has room for a vec4, and the program must be linked.
std::array<float, 4> uniformValue(const CCGLProgram* program, const char* name) {
  std::array<float, 4> value{};
  glGetUniformfv(program->program(), program->uniformLocationForName(name), value.data());
  return value;
}

TEST_F(ShaderTest, AllBuiltInProgramsLinkWithTheSharedAttributeIndices) {
  ASSERT_EQ(builtinShaders().size(), 8u);
  for (const BuiltinShader& shader : builtinShaders()) {
    const GLuint program = CCShaderCache::sharedShaderCache()->programForKey(shader.key)->program();
    EXPECT_EQ(glGetAttribLocation(program, "a_position"), 0) << shader.key;
    // A program whose table entry names no such attribute yields the expected index itself, so the
    // check passes for it.
    const auto indexOf = [&](const char* name, int otherwise) {
      return name ? glGetAttribLocation(program, name) : otherwise;
    };
    EXPECT_EQ(indexOf(shader.colorAttribute, 1), 1) << shader.key;
    EXPECT_EQ(indexOf(shader.texCoordAttribute, 2), 2) << shader.key;
  }
}

TEST_F(ShaderTest, ReportsProgramsThatDoNotBuild) {
  EXPECT_THROW(CCGLProgram::programWithVertexShaderByteArray("nonsense", nullptr), Exception);
  EXPECT_EQ(CCGLProgram::programWithVertexShaderFilename("no.vsh", "no.fsh"), nullptr);

  // Both shaders compile; the fault shows only on linking, as the fragment shader reads a varying
  // that the vertex shader never writes.
  CCGLProgram* program = CCGLProgram::programWithVertexShaderByteArray(
      plainVertex, "varying vec4 v_unset; void main() { gl_FragColor = v_unset; }");
  EXPECT_FALSE(program->link());
  EXPECT_THAT(takeLog(), testing::ElementsAre(testing::HasSubstr("v_unset")));
}

TEST_F(ShaderTest, FillsTimeAndRandomUniformsOfAProgramFromFiles) {
  writeResource("a.vsh", plainVertex);
  // The CC_ uniforms are used without being declared, so the link succeeds only if the program
  // supplies their declarations.
  writeResource("a.fsh", "void main() { gl_FragColor = CC_Time + CC_CosTime + CC_Random01; }");
  CCGLProgram* program = CCGLProgram::programWithVertexShaderFilename("a.vsh", "a.fsh");
  ASSERT_TRUE(program->link());
  program->updateUniforms();
  // Some frames must have passed, or t could be 0 and CC_Time would look the same as a uniform
  // never set.
  runFrames(5);
  program->use();
  program->setUniformsForBuiltins();

  const double t = double(director()->totalFrames()) * director()->animationInterval();
  EXPECT_NEAR(uniformValue(program, "CC_Time")[3], 4 * t, 1e-3);
  EXPECT_NEAR(uniformValue(program, "CC_CosTime")[3], std::cos(t), 1e-3);
  const auto random = uniformValue(program, "CC_Random01");
  program->setUniformsForBuiltins();
  EXPECT_NE(uniformValue(program, "CC_Random01"), random);
}

TEST_F(ShaderTest, TheUniformCacheTellsChangesOfValueAndSize) {
  CCGLProgram* program = CCGLProgram::programWithVertexShaderByteArray(plainVertex, nullptr);
  float values[64] = {1};
  // GL gives -1 as the location of a uniform that a program does not have, so there is nothing to
  // update.
  EXPECT_FALSE(program->updateUniformLocation(-1, values, 4));
  EXPECT_TRUE(program->updateUniformLocation(3, values, 4));
  EXPECT_FALSE(program->updateUniformLocation(3, values, 4));
  // The size counts bytes: the 4 before covered one float, this covers all 64. The same start with
  // a new length is a change.
  EXPECT_TRUE(program->updateUniformLocation(3, values, sizeof values));
  // Only the last float differs, so the comparison must reach the end of the data.
  values[63] = 1;
  EXPECT_TRUE(program->updateUniformLocation(3, values, sizeof values));
}

TEST_F(ShaderTest, TheStateCacheSkipsRepeatsUntilItIsInvalidated) {
  glCacheBlendFunc(blendOff);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  // Goes past the cache, which still believes blending is off and therefore drops the next call.
  glEnable(GL_BLEND);
  glCacheBlendFunc(blendOff);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  glCacheInvalidateAll();
  glCacheBlendFunc(blendOff);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(ShaderTest, ADeletedTexturesNameCanBeBoundAgainOnEveryUnit) {
  glCacheBindTextureUnit(3, 77);
  // GL unbinds a deleted texture from the units. If the cache kept 77 for unit 3, the next bind
  // would be skipped and the binding would read 0.
  glCacheDeleteTexture(77);
  glCacheBindTextureUnit(3, 77);
  EXPECT_EQ(glInteger(GL_TEXTURE_BINDING_2D), 77);
}

TEST_F(ShaderTest, ADeletedVertexArrayIsForgotten) {
  GLuint name = 0;
  glGenVertexArraysOES(1, &name);
  glCacheBindVertexArray(name);
  glCacheDeleteVertexArray(name);
  // Only a bind that reaches GL can be refused by it.
  glCacheBindVertexArray(name);
  EXPECT_EQ(glGetError(), GLenum{GL_INVALID_OPERATION});
}

TEST_F(ShaderTest, DrawsALineInTheDrawColor) {
  drawFrame([] {
    setDrawColor(0, 1, 0, 1);
    // A whole y would put the line on the border between two rows of pixels, where rounding
    // decides which one is lit.
    drawLine({10, 50.25}, {100, 50.25});
  });
  EXPECT_THAT(pixelAt({50, 50.25}), IsColor(0, 255, 0));
  EXPECT_THAT(pixelAt({110, 50.25}), IsColor(0, 0, 0));
}

}  // namespace
}  // namespace tib
