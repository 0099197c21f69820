/*
 * Clips by giving each nesting level one stencil bit: the stencil node is drawn into that bit
 * alone, and the content is then drawn where this bit and those of all enclosing levels are set.
 * `visit` decides whether to clip at all, and a scoped `StencilLayer` claims the bit and restores
 * GL's state when the visit ends. The count of levels is shared by all clipping nodes, so claims
 * and releases must nest strictly. The stencil is not a child, so the scene's life-cycle calls are
 * passed on to it by hand.
 */
#include "engine/render/drawing/CCClippingNode.h"

#include "engine/core/math/MatrixStack.h"
#include "engine/render/shaders/CCShaderCache.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

/// How many clipping nodes enclose what is being drawn.
int layersInUse = 0;

/// Holds the next bit of the stencil buffer, and afterwards puts GL's stencil state back.
class StencilLayer {
public:
  // The members below are initialised before this body runs, so `_wasEnabled` records the state
  // from before the test is turned on.
  StencilLayer() { glEnable(GL_STENCIL_TEST); }
  StencilLayer(const StencilLayer&) = delete;
  StencilLayer& operator=(const StencilLayer&) = delete;

  ~StencilLayer() {
    glStencilFunc(_function, _reference, _valueMask);
    glStencilOp(_onFail, _onDepthFail, _onPass);
    glStencilMask(_writeMask);
    glClearStencil(_clearValue);
    if (!_wasEnabled) glDisable(GL_STENCIL_TEST);
    --layersInUse;
  }

  uint32_t bit() const { return _bit; }

private:
  // The outermost level gets 1, the next 2, the next 4. The destructor gives the level back.
  const uint32_t _bit = 1u << layersInUse++;
  const bool _wasEnabled = glIsEnabled(GL_STENCIL_TEST);
  const GLint _writeMask = glInteger(GL_STENCIL_WRITEMASK);
  const GLint _function = glInteger(GL_STENCIL_FUNC);
  const GLint _reference = glInteger(GL_STENCIL_REF);
  const GLint _valueMask = glInteger(GL_STENCIL_VALUE_MASK);
  const GLint _onFail = glInteger(GL_STENCIL_FAIL);
  const GLint _onDepthFail = glInteger(GL_STENCIL_PASS_DEPTH_FAIL);
  const GLint _onPass = glInteger(GL_STENCIL_PASS_DEPTH_PASS);
  const GLint _clearValue = glInteger(GL_STENCIL_CLEAR_VALUE);
};

CCGLProgram* alphaTestProgram(float threshold) {
  CCGLProgram* program =
      CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColorAlphaTest);
  program->use();
  // The program comes from the shared cache, so the threshold is set for every stencil drawn and
  // not just once. GL sets uniforms on the program in use, hence `use` first.
  program->setUniformLocationWithF1(program->uniformLocationForName(kCCUniformAlphaTestValue), threshold);
  return program;
}

}  // namespace

int ccClipQueryStencilBits() { return glInteger(GL_STENCIL_BITS); }

void ccClipSetProgramRecursive(CCNode& node, CCGLProgram* program) {
  node.setShaderProgram(program);
  for (size_t i = 0; i < node.childCount(); ++i) ccClipSetProgramRecursive(*node.childAt(i), program);
}

bool CCClippingNode::initWithStencil(CCNode* stencil) {
  _stencil = stencil;
  return CCNode::init();
}

void CCClippingNode::visit() {
  if (!visible()) return;
  // Asked each time, because a grid's or a render texture's framebuffer need not have what the view's has.
  const int bits = ccClipQueryStencilBits();
  // A stencil that covers nothing hides all the content, or none of it when inverted. Without any
  // stencil bits this is passed over, and the line below draws the content unclipped.
  if (bits > 0 && !(_stencil && _stencil->visible())) {
    if (_inverted) CCNode::visit();
    return;
  }
  // With 8 bits, levels 0 to 7 clip and a ninth is drawn as if it were a plain node.
  if (layersInUse >= bits) return CCNode::visit();

  const StencilLayer layer;
  drawStencil(layer.bit());
  // On the third level `bit` is 4, so this is 4 | 3 = 7, and a pixel passes only if all three
  // stencils marked it. A mark that falls outside an enclosing stencil therefore has no effect.
  const uint32_t allLayers = layer.bit() | (layer.bit() - 1);
  glStencilFunc(GL_EQUAL, static_cast<GLint>(allLayers), allLayers);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  CCNode::visit();
}

// Every pixel of the stencil fails the test, and so changes `bit` and nothing else.
void CCClippingNode::drawStencil(uint32_t bit) {
  const bool wroteDepth = glInteger(GL_DEPTH_WRITEMASK) != 0;
  glDepthMask(GL_FALSE);
  glStencilMask(bit);
  glClearStencil(_inverted ? ~0 : 0);
  // `glClear` respects the write mask, so only this level's bit is reset and the enclosing levels
  // keep theirs. Inverted, the bit starts at 1 and the stencil zeroes it where it draws.
  glClear(GL_STENCIL_BUFFER_BIT);
  glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
  glStencilOp(_inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
  // Without the alpha test a sprite marks its whole rectangle, transparent texels included.
  if (_alphaThreshold < 1) ccClipSetProgramRecursive(*_stencil, alphaTestProgram(_alphaThreshold));

  ccMatrixStackPush();
  // Applies this node's own transform, so the stencil is placed like a child. The pop undoes it
  // before `CCNode::visit` draws the content.
  transform();
  _stencil->visit();
  ccMatrixStackPop();
  glDepthMask(wroteDepth);
}

void CCClippingNode::onEnter() {
  CCNode::onEnter();
  if (_stencil) _stencil->onEnter();
}

void CCClippingNode::onEnterTransitionDidFinish() {
  CCNode::onEnterTransitionDidFinish();
  if (_stencil) _stencil->onEnterTransitionDidFinish();
}

void CCClippingNode::onExitTransitionDidStart() {
  if (_stencil) _stencil->onExitTransitionDidStart();
  CCNode::onExitTransitionDidStart();
}

void CCClippingNode::onExit() {
  if (_stencil) _stencil->onExit();
  CCNode::onExit();
}

void CCClippingNode::cleanup() {
  // Held so that the stencil set at the start is the one cleaned up, and still exists, whatever
  // the base call does to `_stencil`.
  const Ref<CCNode> stencil = _stencil;
  CCNode::cleanup();
  if (stencil) stencil->cleanup();
}

void CCClippingNode::setValueForKey(float value, std::string_view key) {
  if (key == "alphaThreshold") return setAlphaThreshold(value);
  if (key == "inverted") return setInverted(value != 0);
  CCNode::setValueForKey(value, key);
}

}  // namespace tib
