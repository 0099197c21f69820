// A sprite as a node: the changes that its batch must hear of.

#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/render/sprites/Quads.h"
#include "engine/render/sprites/SpriteChildren.h"
#include "engine/render/textures/CCTextureAtlas.h"

namespace tib {

// Joining takes over the batch's atlas and starts from an identity transform. Leaving undoes what
// the batch did: in a batch the quad holds corners already mapped by the sprite's transform, so
// they go back to the sprite's own coordinates.
void CCSprite::setBatchNode(CCSpriteBatchNode* batch) {
  _batchNode = batch;
  if (batch) {
    _transformToBatch = {};
    _textureAtlas = batch->textureAtlas();
    return;
  }
  _atlasIndex = CCSpriteIndexNotInitialized;
  _textureAtlas = nullptr;
  _dirty = _recursiveDirty = false;
  setQuadCorners(_quad, {_offsetPosition, _rect.size});
}

// Parents come before children, because a child's quad is built from its parent's fresh
// _transformToBatch and _shouldBeHidden. The walk goes on below a clean sprite, since a child may
// have changed alone.
void CCSprite::updateTransform() {
  if (_batchNode && dirty()) {
    placeQuadInBatch();
    _textureAtlas->updateQuad(_quad, _atlasIndex);
    _dirty = _recursiveDirty = false;
  }
  if (_hasChildren) forEachSpriteChild(*this, [](CCSprite& child) { child.updateTransform(); });
}

void CCSprite::placeQuadInBatch() {
  const auto* parentSprite = parent() == _batchNode ? nullptr : static_cast<const CCSprite*>(parent());
  _shouldBeHidden = !visible() || (parentSprite && parentSprite->_shouldBeHidden);
  // An empty rectangle puts the four corners on one point, so the quad keeps its place in the
  // atlas but covers nothing. The transform can stay stale meanwhile, as the children are hidden
  // by the same flag and do not read it.
  if (_shouldBeHidden) return setQuadCorners(_quad, {});

  const AffineTransform& toParent = nodeToParentTransform();
  if (parentSprite || _hasChildren) {
    // Children read this value, so a childless sprite directly in the batch does without it. For a
    // parent moved to (100, 50) and a child at (10, 5), neither turned nor scaled, the child's
    // result is a shift by (110, 55).
    _transformToBatch = parentSprite ? toParent.then(parentSprite->_transformToBatch) : toParent;
  }
  setQuadCorners(_quad, {_offsetPosition, _rect.size}, parentSprite ? _transformToBatch : toParent,
                 vertexZ());
}

void CCSprite::markDirty() {
  // If _recursiveDirty is set, the sprites below have been marked already, and several changes in
  // a row walk the subtree once.
  if (!_batchNode || _recursiveDirty) return;
  _recursiveDirty = _dirty = true;
  if (_hasChildren) setDirtyRecursively(true);
}

void CCSprite::setDirtyRecursively(bool dirty) {
  _dirty = _recursiveDirty = dirty;
  if (_hasChildren) forEachSpriteChild(*this, [](CCSprite& child) { child.setDirtyRecursively(true); });
}

// Like the setters that follow, this stores the value in the node first and then marks the
// subtree, whose quads are recomputed in the next updateTransform().
void CCSprite::setPosition(Point position) {
  CCNode::setPosition(position);
  markDirty();
}

void CCSprite::setRotation(float degrees) {
  CCNode::setRotation(degrees);
  markDirty();
}

void CCSprite::setRotationX(float degrees) {
  CCNode::setRotationX(degrees);
  markDirty();
}

void CCSprite::setRotationY(float degrees) {
  CCNode::setRotationY(degrees);
  markDirty();
}

void CCSprite::setSkewX(float degrees) {
  CCNode::setSkewX(degrees);
  markDirty();
}

void CCSprite::setSkewY(float degrees) {
  CCNode::setSkewY(degrees);
  markDirty();
}

void CCSprite::setScale(float scale) {
  CCNode::setScale(scale);
  markDirty();
}

void CCSprite::setScaleX(float scale) {
  CCNode::setScaleX(scale);
  markDirty();
}

void CCSprite::setScaleY(float scale) {
  CCNode::setScaleY(scale);
  markDirty();
}

void CCSprite::setVertexZ(float depth) {
  CCNode::setVertexZ(depth);
  markDirty();
}

void CCSprite::setAnchorPoint(Point anchor) {
  CCNode::setAnchorPoint(anchor);
  markDirty();
}

void CCSprite::setVisible(bool visible) {
  CCNode::setVisible(visible);
  markDirty();
}

void CCSprite::addChild(CCNode* child, int64_t z, int64_t tag) {
  if (!child || child->parent()) return;
  if (_batchNode) {
    // Asked before anything changes, so a refused child leaves both the tree and the atlas as they
    // were.
    if (!_batchNode->makeRoomFor(*child)) return;
    _batchNode->appendChild(static_cast<CCSprite*>(child));
    setReorderChildDirtyRecursively();
    // A childless sprite may not have stored its _transformToBatch. Being dirty makes it do so
    // before the new child needs it.
    _dirty = true;
  }
  _hasChildren = true;
  CCNode::addChild(child, z, tag);
}

void CCSprite::reorderChild(CCNode* child, int64_t z) {
  if (!child || child->zOrder() == z) return;
  if (_batchNode) {
    setReorderChildDirtyRecursively();
    _batchNode->reorderBatch(true);
  }
  CCNode::reorderChild(child, z);
}

void CCSprite::removeChild(CCNode* child, bool cleanup) {
  if (!child || child->parent() != this) return;
  // The child's exit may remove this sprite as well.
  const Ref<CCSprite> held = this;
  // Done while the child is still linked into the tree.
  if (_batchNode) _batchNode->removeSpriteFromAtlas(static_cast<CCSprite*>(child));
  CCNode::removeChild(child, cleanup);
  _hasChildren = childCount() > 0;
}

void CCSprite::removeAllChildrenWithCleanup(bool cleanup) {
  const Ref<CCSprite> held = this;
  if (_batchNode)
    forEachSpriteChild(*this, [&](CCSprite& child) { _batchNode->removeSpriteFromAtlas(&child); });
  CCNode::removeAllChildrenWithCleanup(cleanup);
  _hasChildren = childCount() > 0;
}

void CCSprite::sortAllChildren() {
  CCNode::sortAllChildren();
  // Even when these children were in order: a subtree may have been changed before it joined the batch.
  if (_batchNode && _hasChildren) forEachSpriteChild(*this, [](CCSprite& child) { child.sortAllChildren(); });
}

void CCSprite::setReorderChildDirtyRecursively() {
  // Climbs from this sprite through its ancestors and stops at the first that is not a sprite,
  // such as the batch node.
  for (auto* sprite = this; sprite; sprite = dynamic_cast<CCSprite*>(sprite->parent())) {
    sprite->setReorderChildDirty(true);
  }
}

}  // namespace tib
