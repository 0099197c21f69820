// A node's life: its making, its place in the tree, and entering and leaving the running scene.

#include "engine/core/nodes/CCNode.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/containers/CCArray.h"
#include "engine/core/director/CCDirector.h"
#include "engine/core/touch/CCTouchDispatcher.h"
#include "platform/base/Numbers.h"

namespace tib {
namespace {

constexpr size_t initialChildRoom = 4;

// One counter for all parents. It orders siblings of equal z by when they were added or last
// reordered.
uint64_t nextArrival = 1;

struct NumericProperty {
  std::string_view key;
  void (*set)(CCNode&, float);
};

// Searched from the top by `setValueForKey`. Whole-number properties are truncated from the float,
// and flags are true for anything but 0.
constexpr NumericProperty numericProperties[] = {
    {"zOrder", [](CCNode& node, float value) { node.setZOrder(truncated<int64_t>(value)); }},
    {"vertexZ", [](CCNode& node, float value) { node.setVertexZ(value); }},
    {"skewX", [](CCNode& node, float value) { node.setSkewX(value); }},
    {"skewY", [](CCNode& node, float value) { node.setSkewY(value); }},
    {"rotation", [](CCNode& node, float value) { node.setRotation(value); }},
    {"rotationX", [](CCNode& node, float value) { node.setRotationX(value); }},
    {"rotationY", [](CCNode& node, float value) { node.setRotationY(value); }},
    {"scale", [](CCNode& node, float value) { node.setScale(value); }},
    {"scaleX", [](CCNode& node, float value) { node.setScaleX(value); }},
    {"scaleY", [](CCNode& node, float value) { node.setScaleY(value); }},
    {"visible", [](CCNode& node, float value) { node.setVisible(value != 0); }},
    {"ignoreAnchorPointForPosition",
     [](CCNode& node, float value) { node.setIgnoreAnchorPointForPosition(value != 0); }},
    {"tag", [](CCNode& node, float value) { node.setTag(truncated<int64_t>(value)); }},
    {"orderOfArrival", [](CCNode& node, float value) { node.setOrderOfArrival(truncated<uint64_t>(value)); }},
    {"glServerState", [](CCNode& node, float value) { node.setGlServerState(truncated(value)); }},
};

/// A child may add or remove siblings from inside the call. One that removes itself hides no other.
void forEachChild(const CCNode& parent, auto&& call) {
  // The count is read afresh on each round. With A, B, C, if B removes itself, C slides into index
  // 1 and `i` stays there. If B removes A instead, B is found again at 0 and the walk goes on at
  // 1, with C.
  for (size_t i = 0; i < parent.childCount();) {
    const Ref<CCNode> child = parent.childAt(i);
    std::invoke(call, child.get());
    if (i < parent.childCount() && parent.childAt(i) == child) {
      ++i;
    } else if (const size_t moved = parent.children()->indexOfObject(child); moved != ccArrayNotFound) {
      i = moved + 1;
    }
  }
}

// Tells the child to leave while its parent pointer is still set, and clears the pointer last.
// Taking the child out of the array is left to the caller.
void dismiss(CCNode* child, bool wasRunning, bool cleanup) {
  if (wasRunning) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  child->setParent(nullptr);
}

}  // namespace

bool CCNode::init() {
  const CCDirector* director = CCDirector::sharedDirector();
  setActionManager(director->actionManager());
  setScheduler(director->scheduler());
  return true;
}

CCNode::~CCNode() {
  // A child held elsewhere can outlive this node and must not keep a pointer to it.
  for (size_t i = 0; i < childCount(); ++i) childAt(i)->setParent(nullptr);
}

std::string CCNode::description() const { return fmt::format("<{} | Tag = {}>", classAndAddress(), _tag); }

void CCNode::setValueForKey(float value, std::string_view key) {
  for (const NumericProperty& property : numericProperties) {
    if (property.key == key) return property.set(*this, value);
  }
  Updatable::setValueForKey(value, key);
}

CCArray* CCNode::children() const { return _children; }

size_t CCNode::childCount() const { return _children ? _children->count() : 0; }

CCNode* CCNode::childAt(size_t index) const {
  return _children ? static_cast<CCNode*>(_children->objectAtIndex(index)) : nullptr;
}

// Looks at direct children only. If several share the tag, the first in the array's present order
// wins, and sorting can change which one that is.
CCNode* CCNode::getChildByTag(int64_t tag) const {
  for (size_t i = 0; i < childCount(); ++i) {
    if (childAt(i)->_tag == tag) return childAt(i);
  }
  return nullptr;
}

void CCNode::childrenAlloc() {
  _children = allocate<CCArray>();
  _children->initWithCapacity(initialChildRoom);
}

void CCNode::addChild(CCNode* child, int64_t z, int64_t tag) {
  // A child that still has a parent is ignored, so it has to be removed there before it can move
  // here.
  if (!child || child->_parent) return;
  const Ref<CCNode> held = child;
  insertChild(child, z);
  child->setTag(tag);
  // Set before `onEnter`, because a layer that registers for touches climbs its parents to find
  // its priority.
  child->setParent(this);
  child->setOrderOfArrival(nextArrival++);
  // Under a node that is not running the child just waits; this node's own `onEnter` will reach
  // it.
  if (!_isRunning) return;
  child->onEnter();
  child->onEnterTransitionDidFinish();
}

void CCNode::addChild(CCNode* child, int64_t z) {
  // The null test is needed here as well, since the child's own tag is read before the full
  // overload can check anything.
  if (child) addChild(child, z, child->_tag);
}

void CCNode::addChild(CCNode* child) {
  if (child) addChild(child, child->_zOrder, child->_tag);
}

void CCNode::insertChild(CCNode* child, int64_t z) {
  if (!_children) childrenAlloc();
  _children->addObject(child);
  // The child goes to the end of the array whatever its z; the flag makes the next
  // `sortAllChildren` put it in its place.
  _isReorderChildDirty = true;
  child->_setZOrder(z);
}

void CCNode::removeFromParentAndCleanup(bool cleanup) {
  if (_parent) _parent->removeChild(this, cleanup);
}

void CCNode::removeChild(CCNode* child, bool cleanup) {
  if (child && _children && _children->containsObject(child)) detachChild(child, cleanup);
}

void CCNode::removeChildByTag(int64_t tag, bool cleanup) {
  if (CCNode* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void CCNode::detachChild(CCNode* child, bool cleanup) {
  // The child's actions may hold the last reference to this node.
  const Ref<CCNode> self = this;
  // Keeps the child valid to the end, even if one of its exit callbacks takes it out of the array.
  const Ref<CCNode> held = child;
  dismiss(child, _isRunning, cleanup);
  _children->removeObject(child);
}

void CCNode::removeAllChildrenWithCleanup(bool cleanup) {
  if (!_children) return;
  const Ref<CCNode> self = this;
  // The children stay in the array while they are dismissed, so the walk can find its place again;
  // the array is emptied afterwards in one go.
  forEachChild(*this, [&](CCNode* child) { dismiss(child, _isRunning, cleanup); });
  _children->removeAllObjects();
}

void CCNode::setZOrder(int64_t z) {
  // The parent first: sprites and batches skip a child that has that order already.
  if (_parent) _parent->reorderChild(this, z);
  // Does the work for a node without a parent; after `reorderChild` it stores the same value
  // again.
  _setZOrder(z);
}

void CCNode::reorderChild(CCNode* child, int64_t z) {
  if (!child) return;
  _isReorderChildDirty = true;
  // A new arrival number puts the child after its siblings of equal z, even if its z is unchanged:
  // of A (1) and B (2), reordering A makes it 3, behind B.
  child->setOrderOfArrival(nextArrival++);
  child->_setZOrder(z);
}

void CCNode::sortAllChildren() {
  // Clears the flag as it tests it, so repeated calls cost nothing until a child is added or
  // reordered.
  if (!std::exchange(_isReorderChildDirty, false) || !_children) return;
  const auto rank = [](const Object* child) {
    const auto* node = static_cast<const CCNode*>(child);
    // Pairs compare z first and arrival only on a tie: (0, 7) ranks below (1, 2).
    return std::pair(node->_zOrder, node->_orderOfArrival);
  };
  ccSortInsertionBy(_children->data(),
                    [&](const Object* left, const Object* right) { return rank(left) > rank(right); });
}

void CCNode::onEnter() {
  // Runs before `_isRunning` is set. A child added here by another's `onEnter` is therefore not
  // entered by `addChild` but by this walk, and so only once.
  forEachChild(*this, &CCNode::onEnter);
  resumeSchedulerAndActions();
  _isRunning = true;
}

void CCNode::onEnterTransitionDidFinish() { forEachChild(*this, &CCNode::onEnterTransitionDidFinish); }

void CCNode::onExitTransitionDidStart() { forEachChild(*this, &CCNode::onExitTransitionDidStart); }

void CCNode::onExit() {
  pauseSchedulerAndActions();
  // Cleared before the children are told, so one that removes itself in its `onExit` is not sent a
  // second one by `dismiss`.
  _isRunning = false;
  forEachChild(*this, &CCNode::onExit);
}

// A button hidden under a finger is let go of at once: shown again before the finger lifts, it would
// otherwise still act on the lift, though its owner may have moved on.
void CCNode::setVisible(bool visible) {
  // Goes on only when a running node turns from visible to hidden; repeated hiding does nothing.
  if (!std::exchange(_visible, visible) || visible || !_isRunning) return;
  CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->touchDispatcher();
  if (!dispatcher) return;
  dispatcher->withdrawClaims([hidden = Ref<CCNode>(this)](const Object& delegate) {
    const auto* holder = dynamic_cast<const CCNode*>(&delegate);
    return holder && holder->holdsPressUnder(*hidden);
  });
}

void CCNode::cleanup() {
  // Stopping the actions may drop the last other reference to this node, which is still needed for
  // the calls below.
  const Ref<CCNode> self = this;
  stopAllActions();
  unscheduleAllSelectors();
  // Passes down the whole subtree, each node stopping its own actions and selectors before its
  // children do.
  forEachChild(*this, &CCNode::cleanup);
}

}  // namespace tib
