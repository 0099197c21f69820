#pragma once

#include <initializer_list>
#include <span>

#include "engine/core/actions/CCActionInterval.h"

// Interval actions made of other actions. Copies are deep. A factory that is given a null part answers null,
// and so does the reverse of a whole with a part that has none.

namespace tib {

class ObjectArray;

using ActionList = std::span<CCFiniteTimeAction* const>;

/// The factories of `Self`, which joins two actions. A list is folded from the left and ends at its first
/// null; a list of one answers that action itself.
template <class Self>
class ActionPair : public CCActionInterval {
public:
  static Self* actionOne(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
  static CCFiniteTimeAction* actions(ActionList list);
  static CCFiniteTimeAction* actions(std::initializer_list<CCFiniteTimeAction*> list);
  static CCFiniteTimeAction* actionWithArray(const ObjectArray* array);

  // Old names.

  [[deprecated]] static CCFiniteTimeAction* actionsWithArray(const ObjectArray* array) {
    return actionWithArray(array);
  }
};

/// One action after the other.
class CCSequence : public ActionPair<CCSequence> {
public:
  bool initOne(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
  CCSequence* copy() const override { return actionOne(_actions[0]->copy(), _actions[1]->copy()); }
  CCSequence* reverse() const override { return actionOne(_actions[1]->reverse(), _actions[0]->reverse()); }

  void startWithTarget(Object* target) override;
  void update(double progress) override;
  void stop() override;

private:
  static constexpr int none = -1;

  void leaveOtherThan(int current);

  Ref<CCFiniteTimeAction> _actions[2];
  /// The first action's share of the duration.
  double _split = 0;
  /// The action that got the last update.
  int _last = none;
};

/// Two actions at once, for as long as the longer takes.
class CCSpawn : public ActionPair<CCSpawn> {
public:
  bool initOne(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
  CCSpawn* copy() const override { return actionOne(_one->copy(), _two->copy()); }
  CCSpawn* reverse() const override { return actionOne(_one->reverse(), _two->reverse()); }

  void startWithTarget(Object* target) override;
  void update(double progress) override;
  void stop() override;

private:
  Ref<CCFiniteTimeAction> _one;
  Ref<CCFiniteTimeAction> _two;
};

/// Runs an action a number of times. An instant action has all its runs in one update.
class CCRepeat : public CCActionInterval {
public:
  static CCRepeat* actionWithAction(CCFiniteTimeAction* action, uint64_t times);
  bool initWithAction(CCFiniteTimeAction* action, uint64_t times);
  CCRepeat* copy() const override { return actionWithAction(_innerAction->copy(), _times); }
  CCRepeat* reverse() const override { return actionWithAction(_innerAction->reverse(), _times); }

  void startWithTarget(Object* target) override;
  void update(double progress) override;
  bool isDone() const override { return _total == _times; }
  void stop() override;

  CCFiniteTimeAction* innerAction() const { return _innerAction; }
  void setInnerAction(CCFiniteTimeAction* action) { _innerAction = action; }

private:
  bool isPastCurrentRun(double progress) const;
  void completeRun();

  uint64_t _times = 0;
  uint64_t _total = 0;
  bool _isActionInstant = false;
  Ref<CCFiniteTimeAction> _innerAction;
};

/// Runs an action from its end to its beginning.
class CCReverseTime : public CCActionInterval {
public:
  static CCReverseTime* actionWithAction(CCFiniteTimeAction* action);
  bool initWithAction(CCFiniteTimeAction* action);
  CCReverseTime* copy() const override { return actionWithAction(_other->copy()); }
  CCActionInterval* reverse() const override;

  void startWithTarget(Object* target) override;
  void update(double progress) override { _other->update(1 - progress); }
  void stop() override;

  // These are the reversed action's, so that an envelope can be reversed too.

  void setAmplitudeRate(double rate) override;
  double getAmplitudeRate() const override;

private:
  Ref<CCFiniteTimeAction> _other;
};

/// Runs an action on another target than its own, which it keeps alive.
class CCTargetedAction : public CCActionInterval {
public:
  static CCTargetedAction* actionWithTarget(Object* target, CCFiniteTimeAction* action);
  bool initWithTarget(Object* target, CCFiniteTimeAction* action);
  CCTargetedAction* copy() const override { return actionWithTarget(_forcedTarget, _action->copy()); }

  void startWithTarget(Object* target) override;
  void update(double progress) override { _action->update(progress); }
  void stop() override { _action->stop(); }

  Object* forcedTarget() const { return _forcedTarget; }
  /// Takes effect at the next start.
  void setForcedTarget(Object* target) { _forcedTarget = target; }

private:
  Ref<Object> _forcedTarget;
  Ref<Object> _startedTarget;
  Ref<CCFiniteTimeAction> _action;
};

/// `action` where an interval action is needed: itself, or else a sequence that only runs it.
CCActionInterval* asInterval(CCFiniteTimeAction* action);

}  // namespace tib
