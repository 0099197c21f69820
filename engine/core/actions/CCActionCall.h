#pragma once

#include <functional>

#include "engine/core/actions/CCActionInstant.h"
#include "platform/base/Selector.h"

// Instant actions that call back into other code. Each keeps what it calls alive, and its copies share that.

namespace tib {

class CCNode;

/// Calls a method of an object.
class CCCallFunc : public CCActionInstant {
public:
  static CCCallFunc* actionWithTarget(Object* target, Selector selector);
  bool initWithTarget(Object* target, Selector selector);
  std::string description() const override;
  CCCallFunc* copy() const override { return actionWithTarget(_targetCallback, _selector); }

  void update(double) override { execute(); }
  virtual void execute() { call(nullptr); }
  Object* targetCallback() const { return _targetCallback; }
  void setTargetCallback(Object* target) { _targetCallback = target; }

protected:
  Selector selector() const { return _selector; }
  void call(Object* argument) const;

private:
  Ref<Object> _targetCallback;
  Selector _selector;
};

/// Calls a method with the node that runs the action.
class CCCallFuncN : public CCCallFunc {
public:
  static CCCallFuncN* actionWithTarget(Object* target, Selector selector);
  CCCallFuncN* copy() const override { return actionWithTarget(targetCallback(), selector()); }
  void execute() override { call(target()); }
};

/// Calls a method with the node and a pointer, which it does not own.
class CCCallFuncND : public CCCallFuncN {
public:
  static CCCallFuncND* actionWithTarget(Object* target, Selector selector, void* data);
  bool initWithTarget(Object* target, Selector selector, void* data);
  CCCallFuncND* copy() const override { return actionWithTarget(targetCallback(), selector(), _data); }

  void execute() override { _callbackMethod.perform(Ref<Object>(targetCallback()), target(), _data); }
  Selector callbackMethod() const { return _callbackMethod; }
  void setCallbackMethod(Selector method) { _callbackMethod = method; }

private:
  void* _data = nullptr;
  Selector _callbackMethod;
};

/// Calls a method with a given object.
class CCCallFuncO : public CCCallFunc {
public:
  static CCCallFuncO* actionWithTarget(Object* target, Selector selector, Object* object);
  bool initWithTarget(Object* target, Selector selector, Object* object);
  CCCallFuncO* copy() const override { return actionWithTarget(targetCallback(), selector(), _object); }

  void execute() override { call(_object); }
  Object* object() const { return _object; }
  void setObject(Object* object) { _object = object; }

private:
  Ref<Object> _object;
};

/// What the three block actions share. A block must capture nodes as `Ref`s, unless the node is the one that
/// runs the action.
template <class... Arguments>
class BlockAction : public CCActionInstant {
public:
  using Block = std::function<void(Arguments...)>;

  bool initWithBlock(Block block) {
    _block = std::move(block);
    return true;
  }

  void update(double) override {
    if (_block) execute();
  }

  virtual void execute() = 0;

protected:
  const Block& block() const { return _block; }

private:
  Block _block;
};

class CCCallBlock : public BlockAction<> {
public:
  static CCCallBlock* actionWithBlock(Block block);
  CCCallBlock* copy() const override { return actionWithBlock(block()); }
  void execute() override { block()(); }
};

/// Calls a block with the node that runs the action.
class CCCallBlockN : public BlockAction<CCNode*> {
public:
  static CCCallBlockN* actionWithBlock(Block block);
  CCCallBlockN* copy() const override { return actionWithBlock(block()); }
  void execute() override;
};

/// Calls a block with a given object.
class CCCallBlockO : public BlockAction<Object*> {
public:
  static CCCallBlockO* actionWithBlock(Block block, Object* object);
  bool initWithBlock(Block block, Object* object);
  CCCallBlockO* copy() const override { return actionWithBlock(block(), _object); }

  void execute() override { block()(_object); }
  Object* object() const { return _object; }
  void setObject(Object* object) { _object = object; }

private:
  Ref<Object> _object;
};

}  // namespace tib
