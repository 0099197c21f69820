#pragma once

#include <cstdint>

#include "platform/base/Ref.h"

namespace tib {

inline constexpr int64_t noActionTag = -1;

/// A change over time that runs on one target at a time. It is started, stepped once a frame until it is
/// done, and then stopped; an action that is removed early is not stopped. It does not own its target.
class CCAction : public Object {
public:
  static CCAction* action() { return create<CCAction>(); }
  bool init() { return true; }
  std::string description() const override;

  /// A pooled action with the same parameters that has never run.
  virtual CCAction* copy() const;

  virtual void startWithTarget(Object* target) { _originalTarget = _target = target; }
  /// `delta` is in seconds.
  virtual void step(double /*delta*/) {}
  /// Applies a progress, which runs from 0 to 1 unless an ease overshoots.
  virtual void update(double /*progress*/) {}
  virtual bool isDone() const { return true; }
  virtual void stop() { _target = nullptr; }

  /// Null once stopped.
  Object* target() const { return _target; }
  /// Only a key after `stop`: the object may be gone.
  Object* originalTarget() const { return _originalTarget; }
  int64_t tag() const { return _tag; }
  void setTag(int64_t tag) { _tag = tag; }

protected:
  /// The target as the kind of object that this action works on. Another kind is logged, and answers null.
  template <class Subject>
  Subject* targetAs() const {
    auto* subject = dynamic_cast<Subject*>(_target);
    if (_target && !subject) logUnfitTarget();
    return subject;
  }

private:
  void logUnfitTarget() const;

  Object* _originalTarget = nullptr;
  Object* _target = nullptr;
  int64_t _tag = noActionTag;
};

/// An action with a duration in seconds.
class CCFiniteTimeAction : public CCAction {
public:
  CCFiniteTimeAction* copy() const override = 0;
  /// A pooled action that undoes this one; null where there is none.
  virtual CCFiniteTimeAction* reverse() const { return nullptr; }

  double duration() const { return _duration; }
  void setDuration(double duration) { _duration = duration; }
  void setValueForKey(float value, std::string_view key) override;

private:
  double _duration = 0;
};

}  // namespace tib
