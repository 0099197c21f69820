/*
 * Draws a rectangle from two small arrays, corner positions and corner colours, that are kept
 * ready between frames. Changing the size rebuilds the positions, and changing the colour or
 * opacity rebuilds the colours through the virtual `updateColor`. `draw` then hands both arrays to
 * GL as they stand, unless the frame's damage record says that the drawing can be skipped.
 */
#include "engine/core/nodes/CCLayerColor.h"

#include "engine/core/director/CCDirector.h"
#include "engine/render/shaders/FrameDamage.h"
#include "engine/render/shaders/NodeProgram.h"
#include "platform/host/GL.h"

namespace tib {

CCLayerColor* CCLayerColor::layerWithColor(ccColor4B color) {
  return TIB_CREATE(CCLayerColor, initWithColor(color));
}

CCLayerColor* CCLayerColor::layerWithColor(ccColor4B color, float width, float height) {
  return TIB_CREATE(CCLayerColor, initWithColor(color, width, height));
}

bool CCLayerColor::init() { return initWithColor({0, 0, 0, 0}); }

bool CCLayerColor::initWithColor(ccColor4B color) {
  const Size window = CCDirector::sharedDirector()->winSize();
  return initWithColor(color, static_cast<float>(window.width), static_cast<float>(window.height));
}

bool CCLayerColor::initWithColor(ccColor4B color, float width, float height) {
  if (!CCLayerRGBA::init()) return false;
  // Displayed and real values are both written, so the colours computed next already match the new
  // tint.
  tint().displayedColor = tint().realColor = {color.r, color.g, color.b};
  tint().displayedOpacity = tint().realOpacity = color.a;
  // A virtual call: a subclass must have filled in whatever its override reads before it calls
  // this method.
  updateColor();
  setContentSize({width, height});
  setBuiltinProgram(*this, kCCShader_PositionColor);
  return true;
}

void CCLayerColor::setContentSize(Size size) {
  const auto width = static_cast<float>(size.width);
  const auto height = static_cast<float>(size.height);
  // In strip order, so that the first three corners and the last three form the two triangles.
  _squareVertices = {{{0, 0}, {width, 0}, {0, height}, {width, height}}};
  CCLayerRGBA::setContentSize(size);
}

void CCLayerColor::setColor(ccColor3B color) {
  CCLayerRGBA::setColor(color);
  updateColor();
}

void CCLayerColor::setOpacity(uint8_t opacity) {
  CCLayerRGBA::setOpacity(opacity);
  updateColor();
}

void CCLayerColor::updateColor() {
  const ccColor3B color = displayedColor();
  // Takes the displayed values, not the layer's own, and scales bytes to the range 0 to 1: 51
  // becomes 0.2.
  _squareColors.fill({color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, displayedOpacity() / 255.0f});
}

void CCLayerColor::draw() {
  useProgramOf(*this);
  glCacheEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color);
  glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, _squareVertices.data());
  glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_FLOAT, GL_FALSE, 0, _squareColors.data());
  glCacheBlendFunc(_blendFunc);
  // The digest covers positions and colours, so a change to either gives the damage record
  // different contents to compare.
  const uint64_t contents = digestOf(std::span(_squareColors), digestOf(std::span(_squareVertices)));
  if (!frameDamage().noteDraw(contents,
                              {_squareVertices.data(), _squareVertices.size(), sizeof _squareVertices[0], 2}))
    return;
  // Skipped draws do not reach the counter below.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++ccNumberOfDraws;
}

}  // namespace tib
