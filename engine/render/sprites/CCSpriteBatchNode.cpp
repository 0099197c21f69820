/*
 * Keeps a tree of sprites and an atlas of their quads in step, so that one drawQuads call paints
 * the whole tree. Adding a child appends quads for it and its descendants and marks the order as
 * stale; removing one takes them out and moves later indices down. A visit sorts first, which
 * brings the quads into drawing order, then lets the sprites refresh their quads, then draws. In a
 * plain batch, entry i of _descendants, quad i of the atlas and the sprite with atlas index i
 * belong together, so a change to one must reach the others. Subclasses may hold quads that have
 * no sprite, and sorting then leaves the indices alone.
 */
#include "engine/render/sprites/CCSpriteBatchNode.h"

#include <algorithm>

#include "engine/core/math/MatrixStack.h"
#include "engine/core/support/EngineLog.h"
#include "engine/render/shaders/NodeProgram.h"
#include "engine/render/sprites/Quads.h"
#include "engine/render/sprites/SpriteChildren.h"
#include "engine/render/textures/CCTextureAtlas.h"
#include "engine/render/textures/CCTextureCache.h"
#include "engine/world/grids/CCGridBase.h"

namespace tib {
namespace {

/// Counts `node` and all below it. False when one of them is no sprite.
bool countSprites(const CCNode& node, size_t& count) {
  // Stops at the first node that is no sprite, so the count is complete only when the answer is
  // true.
  if (!isKindOf<CCSprite>(&node)) return false;
  ++count;
  for (size_t i = 0; i < node.childCount(); ++i) {
    if (!countSprites(*node.childAt(i), count)) return false;
  }
  return true;
}

/// Visits `sprite` and all below it in drawing order, given that their children are sorted.
void forEachInDrawingOrder(CCSprite& sprite, auto&& visit) {
  const size_t count = sprite.childCount();
  size_t i = 0;
  // Relies on negative z orders coming first. Children with z of -1, 0 and 2 give -1, the sprite
  // itself, 0, 2; in an unsorted list, a negative child after a non-negative one would be visited
  // too late.
  for (; i < count && sprite.childAt(i)->zOrder() < 0; ++i) {
    forEachInDrawingOrder(spriteChildAt(sprite, i), visit);
  }
  visit(sprite);
  for (; i < count; ++i) forEachInDrawingOrder(spriteChildAt(sprite, i), visit);
}

/// Null for the first child.
const CCSprite* elderSibling(const CCSprite& sprite) {
  const CCNode& parent = *sprite.parent();
  // Starts at 1 because the first child has no elder. The sprite must already have a parent, and
  // the search takes time in proportion to its siblings.
  for (size_t i = 1; i < parent.childCount(); ++i) {
    if (parent.childAt(i) == &sprite) return &spriteChildAt(parent, i - 1);
  }
  return nullptr;
}

}  // namespace

CCSpriteBatchNode* CCSpriteBatchNode::batchNodeWithTexture(CCTexture2D* texture, size_t capacity) {
  return TIB_CREATE(CCSpriteBatchNode, initWithTexture(texture, capacity));
}

CCSpriteBatchNode* CCSpriteBatchNode::batchNodeWithFile(std::string_view file, size_t capacity) {
  return TIB_CREATE(CCSpriteBatchNode, initWithFile(file, capacity));
}

bool CCSpriteBatchNode::init() { return initWithTexture(allocate<CCTexture2D>(), 0); }

bool CCSpriteBatchNode::initWithFile(std::string_view file, size_t capacity) {
  return initWithTexture(CCTextureCache::sharedTextureCache()->addImage(file), capacity);
}

bool CCSpriteBatchNode::initWithTexture(CCTexture2D* texture, size_t capacity) {
  if (!CCNode::init()) return false;
  // Not pooled, so that the texture is free as soon as the batch is gone.
  _textureAtlas = allocate<CCTextureAtlas>();
  // The atlas must exist before updateBlendFunc, which asks it for the texture.
  if (!_textureAtlas->initWithTexture(texture, capacity)) return false;
  updateBlendFunc();
  childrenAlloc();
  setBuiltinProgram(*this, kCCShader_PositionTextureColor);
  return true;
}

// Sprites can outlive the batch when something else holds them, and their pointer to it is a plain
// one, so it is cleared here.
CCSpriteBatchNode::~CCSpriteBatchNode() { detachDescendants(); }

CCTexture2D* CCSpriteBatchNode::texture() const { return _textureAtlas->texture(); }

void CCSpriteBatchNode::setTexture(CCTexture2D* texture) {
  _textureAtlas->setTexture(texture);
  updateBlendFunc();
}

void CCSpriteBatchNode::updateBlendFunc() {
  if (!isPremultiplied(texture())) _blendFunc = blendStraightAlpha;
}

CCTextureAtlas* CCSpriteBatchNode::textureAtlas() const { return _textureAtlas; }

void CCSpriteBatchNode::setTextureAtlas(CCTextureAtlas* atlas) {
  _textureAtlas = atlas;
  // Each sprite keeps its own plain pointer to the atlas and would go on writing to the old one.
  for (const auto& sprite : _descendants) sprite->setTextureAtlas(atlas);
}

void CCSpriteBatchNode::addChild(CCNode* child, int64_t z, int64_t tag) {
  // makeRoomFor runs before anything changes, so a refused child leaves the batch as it was. It
  // also proves that the child and all below it are sprites, which the cast below depends on.
  if (!child || child->parent() || !makeRoomFor(*child)) return;
  // The quads come first: entering the scene may make the child add or remove sprites.
  appendChild(static_cast<CCSprite*>(child));
  CCNode::addChild(child, z, tag);
}

void CCSpriteBatchNode::reorderChild(CCNode* child, int64_t z) {
  // An unchanged z order does not mark the batch for sorting.
  if (child && child->zOrder() != z) CCNode::reorderChild(child, z);
}

void CCSpriteBatchNode::removeChild(CCNode* child, bool cleanup) {
  if (!child || child->parent() != this) return;
  // The quads go while this node still holds the child, so the child is alive throughout.
  removeSpriteFromAtlas(static_cast<CCSprite*>(child));
  CCNode::removeChild(child, cleanup);
}

void CCSpriteBatchNode::removeChildAtIndex(size_t index, bool cleanup) {
  if (index < childCount()) removeChild(childAt(index), cleanup);
}

void CCSpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
  // Detaching everything and emptying the atlas in one go avoids shifting the later indices once
  // per removed sprite.
  detachDescendants();
  _textureAtlas->removeAllQuads();
  CCNode::removeAllChildrenWithCleanup(cleanup);
}

void CCSpriteBatchNode::detachDescendants() {
  // The list still holds its references during the loop, so it is cleared only afterwards.
  for (const auto& sprite : _descendants) sprite->setBatchNode(nullptr);
  _descendants.clear();
}

void CCSpriteBatchNode::sortAllChildren() {
  if (!isReorderChildDirty()) return;
  CCNode::sortAllChildren();
  // The levels below must be sorted before the indices are handed out, because the walk in
  // updateAtlasIndex expects sorted children.
  forEachSpriteChild(*this, [](CCSprite& child) { child.sortAllChildren(); });
  // Where a subclass keeps quads without sprites, the indices are its own business.
  if (_descendants.size() != _textureAtlas->totalQuads()) return;
  // One counter runs through all the children, so each subtree takes up where the one before it
  // ended.
  size_t index = 0;
  forEachSpriteChild(*this, [&](CCSprite& child) { updateAtlasIndex(child, index); });
}

void CCSpriteBatchNode::updateAtlasIndex(CCSprite& sprite, size_t& currentIndex) {
  forEachInDrawingOrder(sprite, [&](CCSprite& next) {
    next.setOrderOfArrival(0);
    // Slots below currentIndex are final. The sprite that is due is swapped in, and the displaced
    // one takes over its old index, so it is still found when its turn comes. With A, B, C stored
    // and C, A, B wanted, the first swap gives C, B, A and the second C, A, B.
    if (next.atlasIndex() != currentIndex) swap(next.atlasIndex(), currentIndex);
    ++currentIndex;
  });
}

void CCSpriteBatchNode::swap(size_t oldIndex, size_t newIndex) {
  // List entries, indices and quads are exchanged together. at() throws on a bad index, before
  // anything has moved, so the unchecked accesses below are in range.
  std::swap(_descendants.at(oldIndex), _descendants.at(newIndex));
  _descendants[oldIndex]->setAtlasIndex(oldIndex);
  _descendants[newIndex]->setAtlasIndex(newIndex);
  ccV3F_C4B_T2F_Quad* quads = _textureAtlas->quads();
  std::swap(quads[oldIndex], quads[newIndex]);
}

void CCSpriteBatchNode::visit() {
  // Returns before the matrix push, so there is nothing to undo.
  if (!visible()) return;
  ccMatrixStackPush();
  if (hasActiveGrid()) {
    grid()->beforeDraw();
    transformAncestors();
  }
  // The atlas draws its quads in stored order, so the sorting has to be done before draw. The
  // children are not visited one by one; draw handles them all.
  sortAllChildren();
  transform();
  draw();
  endVisit();
  setOrderOfArrival(0);
}

void CCSpriteBatchNode::draw() {
  if (_textureAtlas->totalQuads() == 0) return;
  useProgramOf(*this);
  // Quads that have changed must be in the atlas before it is drawn.
  forEachSpriteChild(*this, [](CCSprite& child) { child.updateTransform(); });
  glCacheBlendFunc(_blendFunc);
  _textureAtlas->drawQuads();
}

bool CCSpriteBatchNode::makeRoomFor(const CCNode& node) {
  size_t count = 0;
  if (countSprites(node, count)) return reserveQuads(_textureAtlas->totalQuads() + count);
  logEngine("a sprite batch takes only sprites, not {}", node.description());
  return false;
}

bool CCSpriteBatchNode::reserveQuads(size_t count) {
  // Tested first, so that an impossible count does not grow the atlas at all.
  bool fits = count <= CCTextureAtlas::maxQuads;
  while (fits && _textureAtlas->capacity() < count) fits = increaseAtlasCapacity();
  if (!fits) logEngine("a sprite batch cannot hold {} quads", count);
  return fits;
}

bool CCSpriteBatchNode::increaseAtlasCapacity() {
  // Grows by about a third. Adding 1 first makes the result larger than the old capacity even from
  // zero: 0 gives 1, 1 gives 2, 29 gives 40.
  return _textureAtlas->resizeCapacity((_textureAtlas->capacity() + 1) * 4 / 3);
}

bool CCSpriteBatchNode::adopt(CCSprite& sprite, size_t index) {
  // Makes room for an insertion in the middle as well as for an index past the end: with 10 quads,
  // index 3 needs 11 places and index 15 needs 16. On failure the sprite is untouched.
  if (!reserveQuads(std::max(index, _textureAtlas->totalQuads()) + 1)) return false;
  sprite.setBatchNode(this);
  sprite.setAtlasIndex(index);
  sprite.setDirty(true);
  return true;
}

void CCSpriteBatchNode::appendChild(CCSprite* sprite) {
  const size_t index = _textureAtlas->totalQuads();
  if (!adopt(*sprite, index)) return;
  // Quads are appended parent first, whatever the z orders, so the next sort has to put them
  // right. With 5 quads present, a sprite with two childless children takes 5, 6 and 7.
  reorderBatch(true);
  _descendants.emplace_back(sprite);
  _textureAtlas->insertQuad(sprite->quad(), index);
  forEachSpriteChild(*sprite, [&](CCSprite& child) { appendChild(&child); });
}

void CCSpriteBatchNode::insertChild(CCSprite* sprite, size_t atlasIndex) {
  if (atlasIndex > _descendants.size() || !adopt(*sprite, atlasIndex)) return;
  _textureAtlas->insertQuad(sprite->quad(), atlasIndex);
  // Continues from the iterator that emplace returns, since the insertion may have moved the
  // storage. The new entry is skipped because adopt has already numbered it; those after it move
  // up by one.
  auto later = _descendants.emplace(_descendants.begin() + static_cast<ptrdiff_t>(atlasIndex), sprite) + 1;
  for (; later != _descendants.end(); ++later) (*later)->setAtlasIndex((*later)->atlasIndex() + 1);
  // Each child is placed by the current indices of its parent and elder sibling. For a parent at
  // 4, a child with z -1 goes in at 4 and pushes the parent to 5, and a following child with z 0
  // then lands at 6.
  forEachSpriteChild(
      *sprite, [&](CCSprite& child) { insertChild(&child, atlasIndexForChild(&child, child.zOrder())); });
}

void CCSpriteBatchNode::removeSpriteFromAtlas(CCSprite* sprite) {
  if (sprite->batchNode() != this) return;
  // Erasing the list entry may drop the last other reference, and the sprite is still needed for
  // its children.
  const Ref<CCSprite> held = sprite;
  _textureAtlas->removeQuadAtIndex(sprite->atlasIndex());
  sprite->setBatchNode(nullptr);
  if (auto later = std::ranges::find(_descendants, sprite, &Ref<CCSprite>::get);
      later != _descendants.end()) {
    // Closes the gap right away, so the recursion below finds each child's index already correct.
    for (later = _descendants.erase(later); later != _descendants.end(); ++later) {
      (*later)->setAtlasIndex((*later)->atlasIndex() - 1);
    }
  }
  forEachSpriteChild(*sprite, [&](CCSprite& child) { removeSpriteFromAtlas(&child); });
}

size_t CCSpriteBatchNode::rebuildIndexInOrder(CCNode* node, size_t index) {
  const auto rebuildChildren = [&](bool behind) {
    forEachSpriteChild(*node, [&](CCSprite& child) {
      if ((child.zOrder() < 0) == behind) index = rebuildIndexInOrder(&child, index);
    });
  };
  // Children behind, the node, then children in front. The lambda advances index by reference.
  // Only the numbers change here; quads and list entries stay where they are.
  rebuildChildren(true);
  // The batch itself has no quad, so it takes no number.
  if (node != this) static_cast<CCSprite*>(node)->setAtlasIndex(index++);
  rebuildChildren(false);
  return index;
}

size_t CCSpriteBatchNode::highestAtlasIndexInChild(const CCSprite* sprite) const {
  const size_t count = sprite->childCount();
  return count == 0 ? sprite->atlasIndex() : highestAtlasIndexInChild(&spriteChildAt(*sprite, count - 1));
}

size_t CCSpriteBatchNode::lowestAtlasIndexInChild(const CCSprite* sprite) const {
  return sprite->childCount() == 0 ? sprite->atlasIndex()
                                   : lowestAtlasIndexInChild(&spriteChildAt(*sprite, 0));
}

size_t CCSpriteBatchNode::atlasIndexForChild(const CCSprite* sprite, int64_t z) const {
  const CCSprite* elder = elderSibling(*sprite);
  // A top sprite follows the whole subtree of its elder sibling, or starts the atlas when it has
  // none.
  if (sprite->parent() == this) return elder ? highestAtlasIndexInChild(elder) + 1 : 0;

  const size_t parentIndex = static_cast<const CCSprite*>(sprite->parent())->atlasIndex();
  // A first child behind its parent takes the parent's own index, and the insertion pushes the
  // parent up by one.
  if (!elder) return z < 0 ? parentIndex : parentIndex + 1;
  const bool onSameSideOfParent = (elder->zOrder() < 0) == (z < 0);
  // When the elder sibling is behind the parent and this sprite in front, the parent's quad lies
  // between them, so the place is right after the parent. With the parent at 5 that is 6, however
  // deep the elder's subtree.
  return (onSameSideOfParent ? highestAtlasIndexInChild(elder) : parentIndex) + 1;
}

bool CCSpriteBatchNode::insertQuadFromSprite(CCSprite* sprite, size_t index) {
  if (!adopt(*sprite, index) || !_textureAtlas->insertQuad(sprite->quad(), index)) return false;
  // adopt has marked the sprite dirty, so this writes its placed quad over the one just inserted.
  // The sprite does not join _descendants.
  sprite->updateTransform();
  return true;
}

bool CCSpriteBatchNode::updateQuadFromSprite(CCSprite* sprite, size_t index) {
  // No quad is inserted: the one already at this index is overwritten.
  if (!adopt(*sprite, index)) return false;
  sprite->updateTransform();
  return true;
}

CCSpriteBatchNode* CCSpriteBatchNode::addSpriteWithoutQuad(CCSprite* sprite, size_t z, int64_t tag) {
  sprite->setAtlasIndex(z);
  const auto isLater = [z](const Ref<CCSprite>& other) { return other->atlasIndex() >= z; };
  // Keeps the list in order of atlas index by inserting before the first entry that is not lower.
  _descendants.emplace(std::ranges::find_if(_descendants, isLater), sprite);
  // Calls the base class directly, because this class's own addChild would append a second quad.
  CCNode::addChild(sprite, static_cast<int64_t>(z), tag);
  // Clears the mark for sorting, since the sprite already has its final index.
  reorderBatch(false);
  return this;
}

}  // namespace tib
