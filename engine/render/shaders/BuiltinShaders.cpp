/*
 * Holds the GLSL sources of the built-in programs and a table that pairs a vertex with a fragment
 * source under a cache key. CCShaderCache walks the table, compiles each pair, binds the named
 * attributes, links and stores the program. The sources use CC_MVPMatrix without declaring it,
 * because CCGLProgram puts a header with that uniform in front of them.
 */
#include "engine/render/shaders/BuiltinShaders.h"

#include "engine/render/shaders/CCShaderCache.h"

namespace tib {
namespace {

constexpr const char* textureColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = CC_MVPMatrix * a_position;
  v_color = a_color;
  v_texCoord = a_texCoord;
})";

constexpr const char* textureColorFragment = R"(
precision lowp float;
varying vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() { gl_FragColor = v_color * texture2D(CC_Texture0, v_texCoord); })";

// The test reads the texture's alpha before the tint, so fading the vertex colour does not discard
// more pixels. With CC_AlphaValue at 0.5, a texel of alpha 0.5 is dropped and one of 0.6 stays.
constexpr const char* alphaTestFragment = R"(
precision lowp float;
varying vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float CC_AlphaValue;
void main() {
  vec4 texel = texture2D(CC_Texture0, v_texCoord);
  if (texel.a <= CC_AlphaValue) discard;
  gl_FragColor = texel * v_color;
})";

// An alpha-only texture samples as black with an alpha, so the colour comes from the vertex alone
// and only the alphas are multiplied.
constexpr const char* alphaOnlyFragment = R"(
precision lowp float;
varying vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() { gl_FragColor = vec4(v_color.rgb, v_color.a * texture2D(CC_Texture0, v_texCoord).a); })";

constexpr const char* colorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
varying lowp vec4 v_color;
void main() {
  gl_Position = CC_MVPMatrix * a_position;
  v_color = a_color;
})";

// The colour goes through a varying although it is uniform, so that colorFragment can serve both
// this stage and colorVertex.
constexpr const char* uniformColorVertex = R"(
attribute vec4 a_position;
uniform vec4 u_color;
uniform float u_pointSize;
varying lowp vec4 v_color;
void main() {
  gl_Position = CC_MVPMatrix * a_position;
  gl_PointSize = u_pointSize;
  v_color = u_color;
})";

constexpr const char* colorFragment = R"(
precision lowp float;
varying vec4 v_color;
void main() { gl_FragColor = v_color; })";

constexpr const char* textureVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = CC_MVPMatrix * a_position;
  v_texCoord = a_texCoord;
})";

constexpr const char* textureFragment = R"(
precision lowp float;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() { gl_FragColor = texture2D(CC_Texture0, v_texCoord); })";

constexpr const char* tintedTextureFragment = R"(
precision lowp float;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform vec4 u_color;
void main() { gl_FragColor = texture2D(CC_Texture0, v_texCoord) * u_color; })";

// Here the texture coordinate is the distance from a shape's core: the shape ends where its length is 1.

constexpr const char* lengthVertex = R"(
attribute mediump vec4 a_position;
attribute mediump vec2 a_texcoord;
attribute mediump vec4 a_color;
varying mediump vec4 v_color;
varying mediump vec2 v_texcoord;
void main() {
  gl_Position = CC_MVPMatrix * a_position;
  v_color = vec4(a_color.rgb * a_color.a, a_color.a);
  v_texcoord = a_texcoord;
})";

// The colour arrives premultiplied, so one factor fades all four channels evenly. With a length of
// 0.9 and an edge of 0.2, inside is 0.1 and smoothstep gives 0.5. Without derivatives the border
// is a hard cut.
constexpr const char* lengthFragment = R"(#extension GL_OES_standard_derivatives : enable
varying mediump vec4 v_color;
varying mediump vec2 v_texcoord;
void main() {
  float inside = 1.0 - length(v_texcoord);
#ifdef GL_OES_standard_derivatives
  // smoothstep is undefined for an edge without width, which is what a polygon's interior has.
  float edge = length(fwidth(v_texcoord));
  gl_FragColor = v_color * (edge > 0.0 ? smoothstep(0.0, edge, inside) : step(0.0, inside));
#else
  gl_FragColor = v_color * step(0.0, inside);
#endif
})";

constexpr const char* color = kCCAttributeNameColor;
// GLSL names are case-sensitive: lengthVertex spells its attribute a_texcoord, so its table row
// cannot use this constant.
constexpr const char* texCoord = kCCAttributeNameTexCoord;

// The names must match the vertex source. Binding a name that does not exist is no error in GL,
// and a declared attribute left unbound gets an index of the linker's choice.
constexpr BuiltinShader shaders[] = {
    {kCCShader_PositionTextureColor, textureColorVertex, textureColorFragment, color, texCoord},
    {kCCShader_PositionTextureColorAlphaTest, textureColorVertex, alphaTestFragment, color, texCoord},
    {kCCShader_PositionColor, colorVertex, colorFragment, color, nullptr},
    {kCCShader_PositionTexture, textureVertex, textureFragment, nullptr, texCoord},
    {kCCShader_PositionTexture_uColor, textureVertex, tintedTextureFragment, nullptr, texCoord},
    {kCCShader_PositionTextureA8Color, textureColorVertex, alphaOnlyFragment, color, texCoord},
    {kCCShader_Position_uColor, uniformColorVertex, colorFragment, nullptr, nullptr},
    {kCCShader_PositionLengthTextureColor, lengthVertex, lengthFragment, color, "a_texcoord"},
};

}  // namespace

std::span<const BuiltinShader> builtinShaders() { return shaders; }

}  // namespace tib
