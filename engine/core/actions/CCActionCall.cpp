/*
 * Builds and fires the actions that hand control to other code, either a selector on an object or
 * a stored block. An `update` leads to `execute`, where each class chooses the arguments. The
 * `init` methods store what their own class adds and leave the rest to the base.
 */
#include "engine/core/actions/CCActionCall.h"

#include <fmt/core.h>

#include "engine/core/nodes/CCNode.h"

namespace tib {

CCCallFunc* CCCallFunc::actionWithTarget(Object* target, Selector selector) {
  return TIB_CREATE(CCCallFunc, initWithTarget(target, selector));
}

bool CCCallFunc::initWithTarget(Object* target, Selector selector) {
  _targetCallback = target;
  _selector = selector;
  return true;
}

std::string CCCallFunc::description() const {
  return fmt::format("<{} | Tag = {} | selector = {}>", classAndAddress(), tag(), _selector.name());
}

// The temporary `Ref` holds the object for the length of the call, so the method may replace this
// action's callback target while it is still running on the old one.
void CCCallFunc::call(Object* argument) const { _selector.perform(Ref<Object>(_targetCallback), argument); }

CCCallFuncN* CCCallFuncN::actionWithTarget(Object* target, Selector selector) {
  return TIB_CREATE(CCCallFuncN, initWithTarget(target, selector));
}

CCCallFuncND* CCCallFuncND::actionWithTarget(Object* target, Selector selector, void* data) {
  return TIB_CREATE(CCCallFuncND, initWithTarget(target, selector, data));
}

bool CCCallFuncND::initWithTarget(Object* target, Selector selector, void* data) {
  _data = data;
  // `execute` performs this selector itself, because `call` has no room for the extra pointer.
  _callbackMethod = selector;
  return CCCallFunc::initWithTarget(target, selector);
}

CCCallFuncO* CCCallFuncO::actionWithTarget(Object* target, Selector selector, Object* object) {
  return TIB_CREATE(CCCallFuncO, initWithTarget(target, selector, object));
}

bool CCCallFuncO::initWithTarget(Object* target, Selector selector, Object* object) {
  _object = object;
  return CCCallFunc::initWithTarget(target, selector);
}

CCCallBlock* CCCallBlock::actionWithBlock(Block block) {
  return TIB_CREATE(CCCallBlock, initWithBlock(std::move(block)));
}

CCCallBlockN* CCCallBlockN::actionWithBlock(Block block) {
  return TIB_CREATE(CCCallBlockN, initWithBlock(std::move(block)));
}

void CCCallBlockN::execute() {
  // Without a node the block is not called: `targetAs` answers null for a stopped action, and also
  // for a target of another kind.
  if (auto* node = targetAs<CCNode>()) block()(node);
}

CCCallBlockO* CCCallBlockO::actionWithBlock(Block block, Object* object) {
  return TIB_CREATE(CCCallBlockO, initWithBlock(std::move(block), object));
}

bool CCCallBlockO::initWithBlock(Block block, Object* object) {
  _object = object;
  return BlockAction::initWithBlock(std::move(block));
}

}  // namespace tib
