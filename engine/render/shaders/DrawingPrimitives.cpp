/*
 * Draws single lines with a cached program that takes its colour from a uniform. The program and
 * the location of u_color are fetched at first use and kept until primitivesShaderFree, while the
 * colour set last holds for later lines.
 */
#include "engine/render/shaders/DrawingPrimitives.h"

#include "engine/core/director/CCDirector.h"
#include "engine/render/shaders/CCShaderCache.h"
#include "engine/render/shaders/FrameDamage.h"
#include "engine/render/shaders/GLStateCache.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

Ref<CCGLProgram> program;
int colorLocation = -1;
ccColor4F drawColor{1, 1, 1, 1};

}  // namespace

void primitivesShaderInit() {
  if (program) return;
  program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_Position_uColor);
  colorLocation = program->uniformLocationForName("u_color");
}

void primitivesShaderFree() { program = nullptr; }

void setDrawColor(float red, float green, float blue, float alpha) { drawColor = {red, green, blue, alpha}; }

void drawLine(Point from, Point to) {
  primitivesShaderInit();
  const ccVertex2F ends[] = {{float(from.x), float(from.y)}, {float(to.x), float(to.y)}};
  program->use();
  program->setUniformsForBuiltins();
  // Must come before noteDraw, which digests the uniform values.
  program->setUniformLocationWithF4(colorLocation, drawColor.r, drawColor.g, drawColor.b, drawColor.a);
  glCacheEnableVertexAttribs(kCCVertexAttribFlag_Position);
  glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, ends);
  float width = 1;
  glGetFloatv(GL_LINE_WIDTH, &width);
  // The width changes the pixels but not the vertices, so it seeds the digest and also widens the
  // box. A false answer means that this pass does not need the line drawn.
  if (!frameDamage().noteDraw(digestOf(std::span(ends), std::bit_cast<uint32_t>(width)),
                              {ends, 2, sizeof ends[0], 2, width}))
    return;
  glDrawArrays(GL_LINES, 0, 2);
  ++ccNumberOfDraws;
}

}  // namespace tib
