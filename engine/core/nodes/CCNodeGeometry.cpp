// Where a node is: its placement, its transforms and the spaces between which they convert.

#include <cmath>

#include "engine/core/director/CCDirector.h"
#include "engine/core/math/PointMath.h"
#include "engine/core/nodes/CCNode.h"
#include "platform/base/Log.h"

namespace tib {

void CCNode::setPosition(Point position) { setPlacement(_position, position); }

void CCNode::setRotation(float degrees) { setPlacement(_rotationX, _rotationY = degrees); }

void CCNode::setRotationX(float degrees) { setPlacement(_rotationX, degrees); }

void CCNode::setRotationY(float degrees) { setPlacement(_rotationY, degrees); }

void CCNode::setScale(float scale) { setPlacement(_scaleX, _scaleY = scale); }

void CCNode::setScaleX(float scale) { setPlacement(_scaleX, scale); }

void CCNode::setScaleY(float scale) { setPlacement(_scaleY, scale); }

void CCNode::setSkewX(float degrees) { setPlacement(_skewX, degrees); }

void CCNode::setSkewY(float degrees) { setPlacement(_skewY, degrees); }

void CCNode::setIgnoreAnchorPointForPosition(bool ignore) {
  if (ignore != _ignoreAnchorPointForPosition) setPlacement(_ignoreAnchorPointForPosition, ignore);
}

// `std::exchange` stores the new anchor and hands back the old, so an unchanged value leaves the
// cached transforms alone.
void CCNode::setAnchorPoint(Point anchor) {
  if (std::exchange(_anchorPoint, anchor) != anchor) updateAnchorPointInPoints();
}

void CCNode::setContentSize(Size size) {
  if (std::exchange(_contentSize, size) != size) updateAnchorPointInPoints();
}

// Must run whenever the anchor or the size changes. A 200 by 100 node anchored at (0.5, 0.5) gets
// (100, 50), and both transforms become stale.
void CCNode::updateAnchorPointInPoints() {
  setPlacement(_anchorPointInPoints,
               Point(_contentSize.width * _anchorPoint.x, _contentSize.height * _anchorPoint.y));
}

Size CCNode::contentSizeNeu() const {
  logProgress("contentSizeNeu");
  return _contentSize;
}

Rect CCNode::boundingBox() const { return nodeToParentTransform().apply(Rect({}, _contentSize)); }

Rect CCNode::boundingBox2() const {
  const Size window = CCDirector::sharedDirector()->winSize();
  // In a window 960 wide, against a design width of 480, content 200 wide counts as 100.
  return nodeToParentTransform().apply(Rect(0, 0, _contentSize.width / (window.width / designSize.width),
                                            _contentSize.height / (window.height / designSize.height)));
}

const AffineTransform& CCNode::nodeToParentTransform() const {
  // Setters only mark the matrix stale; the first read after them rebuilds it, however many fields
  // changed.
  if (std::exchange(_isTransformDirty, false)) updateTransformToParent();
  return _transform;
}

// Single precision throughout, the position included.
void CCNode::updateTransformToParent() const {
  const Point anchor = _anchorPointInPoints;
  auto x = static_cast<float>(_position.x);
  auto y = static_cast<float>(_position.y);
  // Adding the anchor here cancels its subtraction below, so for an unrotated, unscaled, unskewed
  // node the position is that of its corner.
  if (_ignoreAnchorPointForPosition) {
    x = static_cast<float>(x + anchor.x);
    y = static_cast<float>(y + anchor.y);
  }

  float cx = 1, sx = 0, cy = 1, sy = 0;
  if (_rotationX != 0) {
    cx = std::cos(-_rotationX * radiansPerDegree);
    sx = std::sin(-_rotationX * radiansPerDegree);
    cy = cx;
    sy = sx;
  }
  // The block above copied X's values to Y. With X at 30 and Y at 0 they are replaced here by 1
  // and 0.
  if (_rotationY != _rotationX) {
    cy = std::cos(-_rotationY * radiansPerDegree);
    sy = std::sin(-_rotationY * radiansPerDegree);
  }

  const bool isSkewed = _skewX != 0 || _skewY != 0;
  if (!isSkewed) {
    // Moves the origin so that the anchor lands on the position. Unrotated at scale 2, with anchor
    // (100, 50) and position (300, 200), the origin goes to (100, 100), and the anchor comes out
    // at 100 + 200 and 100 + 100.
    x = static_cast<float>(x + (-cy * anchor.x * _scaleX + sx * anchor.y * _scaleY));
    y = static_cast<float>(y + (-sy * anchor.x * _scaleX - cx * anchor.y * _scaleY));
  }
  _transform = {cy * _scaleX, sy * _scaleX, -sx * _scaleY, cx * _scaleY, x, y};
  if (!isSkewed) return;

  const AffineTransform skew{
      1, std::tan(_skewY * radiansPerDegree), std::tan(_skewX * radiansPerDegree), 1, 0, 0};
  // The skew acts on the content before scale and rotation. The anchor shift, held back above,
  // joins only now because it has to pass through the skew as well.
  _transform = skew.then(_transform).translated(-anchor);
}

// Has its own flag, because reading the forward matrix clears the other one while the inverse is
// still old.
const AffineTransform& CCNode::parentToNodeTransform() const {
  if (std::exchange(_isInverseDirty, false)) _inverse = nodeToParentTransform().inverted();
  return _inverse;
}

// Multiplies up to the root on each call and caches nothing. The order matters: the node's own
// transform acts first and the root's last.
AffineTransform CCNode::nodeToWorldTransform() const {
  AffineTransform toWorld = nodeToParentTransform();
  for (const CCNode* node = _parent; node; node = node->_parent)
    toWorld = toWorld.then(node->nodeToParentTransform());
  return toWorld;
}

AffineTransform CCNode::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Point CCNode::convertToNodeSpace(Point world) const { return worldToNodeTransform().apply(world); }

Point CCNode::convertToWorldSpace(Point local) const { return nodeToWorldTransform().apply(local); }

Point CCNode::convertToNodeSpaceAR(Point world) const {
  return convertToNodeSpace(world) - _anchorPointInPoints;
}

Point CCNode::convertToWorldSpaceAR(Point local) const {
  // The anchor offset is in local units, so it is added before the transform.
  return convertToWorldSpace(local + _anchorPointInPoints);
}

Point CCNode::convertToWindowSpace(Point local) const {
  return CCDirector::sharedDirector()->convertToUI(convertToWorldSpace(local));
}

Point CCNode::convertTouchToNodeSpace(const Touch* touch) const {
  return convertToNodeSpace(CCDirector::sharedDirector()->convertTouchToGL(touch));
}

Point CCNode::convertTouchToNodeSpaceAR(const Touch* touch) const {
  return convertTouchToNodeSpace(touch) - _anchorPointInPoints;
}

}  // namespace tib
