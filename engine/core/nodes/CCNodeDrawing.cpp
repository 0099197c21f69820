// How a node and its subtree reach the screen.

#include "engine/core/containers/CCArray.h"
#include "engine/core/math/MatrixStack.h"
#include "engine/core/nodes/CCNode.h"
#include "engine/render/gl/CCCamera.h"
#include "engine/render/shaders/CCGLProgram.h"
#include "engine/world/grids/CCGridBase.h"

namespace tib {

// A hidden node returns before anything is pushed, so its subtree is skipped and the matrix stack
// stays balanced.
void CCNode::visit() {
  if (!_visible) return;
  beginVisit();
  if (_children) {
    // Sorting has to come first: the loop below stops at the first child whose order is not
    // negative. Children at -1, 0 and 2 draw as -1, the node itself, 0, 2.
    sortAllChildren();
    const ccArray& children = _children->data();
    const auto child = [&](size_t index) { return static_cast<CCNode*>(children.slots[index]); };
    size_t i = 0;
    for (; i < children.count && child(i)->_zOrder < 0; ++i) child(i)->visit();
    draw();
    for (; i < children.count; ++i) child(i)->visit();
  } else {
    draw();
  }
  // From now on its place among equals is the one that it has in the array.
  _orderOfArrival = 0;
  endVisit();
}

void CCNode::beginVisit(bool gridSeesAncestors) {
  ccMatrixStackPush();
  if (hasActiveGrid()) {
    _grid->beforeDraw();
    if (gridSeesAncestors) transformAncestors();
  }
  transform();
}

void CCNode::endVisit() {
  // The grid finishes while the node's matrix is still on the stack; the pop must come last.
  if (hasActiveGrid()) _grid->afterDraw(this);
  ccMatrixStackPop();
}

bool CCNode::hasActiveGrid() const { return _grid && _grid->active(); }

void CCNode::transform() {
  kmMat4 matrix;
  ccAffineToMat4(nodeToParentTransform(), matrix).at(2, 3) = _vertexZ;
  ccMatrixStackMultiply(matrix);
  if (!_camera || hasActiveGrid()) return;

  const auto anchorX = static_cast<float>(_anchorPointInPoints.x);
  const auto anchorY = static_cast<float>(_anchorPointInPoints.y);
  // The camera is applied about the anchor: the origin moves there, and back once the camera has
  // acted.
  ccMatrixStackTranslate(anchorX, anchorY, 0);
  _camera->locate();
  ccMatrixStackTranslate(-anchorX, -anchorY, 0);
}

// Recursion multiplies from the root down and leaves out the node itself, which `beginVisit` adds
// afterwards with `transform`.
void CCNode::transformAncestors() {
  if (!_parent) return;
  _parent->transformAncestors();
  _parent->transform();
}

CCCamera* CCNode::camera() {
  if (!_camera) _camera = create<CCCamera>();
  return _camera;
}

CCGridBase* CCNode::grid() const { return _grid; }

void CCNode::setGrid(CCGridBase* grid) { _grid = grid; }

CCGLProgram* CCNode::shaderProgram() const { return _shaderProgram; }

void CCNode::setShaderProgram(CCGLProgram* program) { _shaderProgram = program; }

}  // namespace tib
