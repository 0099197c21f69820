#pragma once

#include "engine/core/nodes/CCNode.h"

namespace tib {

/// Draws itself and its children only where another node, the stencil, would draw. Each level of nesting
/// takes one bit of the stencil buffer; with none left, as in the game's view, nothing is clipped.
class CCClippingNode : public CCNode {
public:
  static CCClippingNode* node() { return create<CCClippingNode>(); }
  static CCClippingNode* clippingNode() { return node(); }
  static CCClippingNode* clippingNodeWithStencil(CCNode* stencil) {
    return TIB_CREATE(CCClippingNode, initWithStencil(stencil));
  }
  bool initWithStencil(CCNode* stencil);

  void visit() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;
  void cleanup() override;
  void setValueForKey(float value, std::string_view key) override;

  /// It is no child, but is placed like one. One that is null or hidden covers nothing.
  CCNode* stencil() const { return _stencil; }
  void setStencil(CCNode* stencil) { _stencil = stencil; }
  /// Below 1, only the stencil's texels with more alpha count. Its nodes then keep the program that tests
  /// this.
  float alphaThreshold() const { return _alphaThreshold; }
  void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
  /// Draws where the stencil does not.
  bool inverted() const { return _inverted; }
  void setInverted(bool inverted) { _inverted = inverted; }

private:
  void drawStencil(uint32_t bit);

  Ref<CCNode> _stencil;
  float _alphaThreshold = 1;
  bool _inverted = false;
};

/// The stencil bits of the framebuffer that is being drawn into.
int ccClipQueryStencilBits();
void ccClipSetProgramRecursive(CCNode& node, CCGLProgram* program);

}  // namespace tib
