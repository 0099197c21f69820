/*
 * Joins, repeats, reverses and redirects other actions by turning the whole's progress into a
 * progress for each part. The `init` methods refuse a null part, and the later methods use the
 * parts unchecked. A sequence and a repeat also start and stop their parts in the middle of an
 * `update`; `_last` and `_total` record how far that has come, and `startWithTarget` resets them.
 */
#include "engine/core/actions/CCActionComposite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/actions/CCActionInstant.h"
#include "platform/base/ObjectArray.h"

namespace tib {
namespace {

// Both sides of a spawn get the same progress, so the shorter is stretched with a delay. Beside 3
// seconds, an action of 1 second gets a delay of 2 and is through after a third of the progress.
CCFiniteTimeAction* paddedTo(double duration, CCFiniteTimeAction* action) {
  if (action->duration() >= duration) return action;
  return CCSequence::actionOne(action, CCDelayTime::actionWithDuration(duration - action->duration()));
}

}  // namespace

template <class Self>
Self* ActionPair<Self>::actionOne(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
  return TIB_CREATE(Self, initOne(one, two));
}

template <class Self>
CCFiniteTimeAction* ActionPair<Self>::actions(ActionList list) {
  CCFiniteTimeAction* whole = nullptr;
  for (CCFiniteTimeAction* action : list) {
    if (!action) break;
    // The pairs nest to the left: a, b, c becomes ((a, b), c). An empty list answers null.
    whole = whole ? actionOne(whole, action) : action;
  }
  return whole;
}

template <class Self>
CCFiniteTimeAction* ActionPair<Self>::actions(std::initializer_list<CCFiniteTimeAction*> list) {
  return actions(ActionList(list.begin(), list.size()));
}

template <class Self>
CCFiniteTimeAction* ActionPair<Self>::actionWithArray(const ObjectArray* array) {
  std::vector<CCFiniteTimeAction*> list;
  // An object of another kind turns into null here, and so ends the list instead of being skipped.
  for (Object* object : array->objects()) list.push_back(dynamic_cast<CCFiniteTimeAction*>(object));
  return actions(list);
}

// The member templates are defined in this source file, so both kinds have to be instantiated here
// for other files to link.
template class ActionPair<CCSequence>;
template class ActionPair<CCSpawn>;

CCActionInterval* asInterval(CCFiniteTimeAction* action) {
  if (auto* interval = dynamic_cast<CCActionInterval*>(action)) return interval;
  return CCSequence::actionOne(action, CCActionInstant::action());
}

bool CCSequence::initOne(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
  _actions[0] = one;
  _actions[1] = two;
  // The null checks must come before the durations are read.
  return one && two && initWithDuration(one->duration() + two->duration());
}

void CCSequence::startWithTarget(Object* target) {
  CCActionInterval::startWithTarget(target);
  _split = _actions[0]->duration() / std::max(duration(), shortestDuration);
  _last = none;
}

void CCSequence::update(double progress) {
  const int current = progress < _split ? 0 : 1;
  const double share = current == 0 ? _split : 1 - _split;
  // With a split of 0.25, progress 0.4 gives the second action (0.4 - 0.25) / 0.75 = 0.2. A part
  // without a share goes straight to 1, which also avoids dividing by 0.
  const double local = share == 0 ? 1 : (current == 0 ? progress : progress - _split) / share;
  CCFiniteTimeAction& action = *_actions[current];

  if (current != _last) {
    // The other action is left before this one starts, so that this one starts from the state the
    // other leaves behind.
    leaveOtherThan(current);
    action.startWithTarget(target());
  } else if (action.isDone()) {
    return;
  }
  action.update(local);
  _last = current;
}

// The first action runs to its end even when a long frame skips it. The second is rewound when time runs
// backwards.
void CCSequence::leaveOtherThan(int current) {
  if (current == 0 && _last == none) return;
  CCFiniteTimeAction& other = *_actions[1 - current];
  // The very first update landed in the second action, so the first has yet to start before it can
  // be ended.
  if (_last == none) other.startWithTarget(target());
  other.update(current == 1 ? 1 : 0);
  other.stop();
}

void CCSequence::stop() {
  // Only the action with the last update is still running; the other was stopped at the switch or
  // has not started.
  if (_last != none) _actions[_last]->stop();
  CCActionInterval::stop();
}

bool CCSpawn::initOne(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
  if (!one || !two) return false;
  const double longer = std::max(one->duration(), two->duration());
  _one = paddedTo(longer, one);
  _two = paddedTo(longer, two);
  return initWithDuration(longer);
}

void CCSpawn::startWithTarget(Object* target) {
  CCActionInterval::startWithTarget(target);
  _one->startWithTarget(target);
  _two->startWithTarget(target);
}

void CCSpawn::update(double progress) {
  _one->update(progress);
  _two->update(progress);
}

void CCSpawn::stop() {
  _one->stop();
  _two->stop();
  CCActionInterval::stop();
}

CCRepeat* CCRepeat::actionWithAction(CCFiniteTimeAction* action, uint64_t times) {
  return TIB_CREATE(CCRepeat, initWithAction(action, times));
}

bool CCRepeat::initWithAction(CCFiniteTimeAction* action, uint64_t times) {
  _times = times;
  _innerAction = action;
  _isActionInstant = isKindOf<CCActionInstant>(action);
  return action && initWithDuration(action->duration() * static_cast<double>(times));
}

void CCRepeat::startWithTarget(Object* target) {
  _total = 0;
  CCActionInterval::startWithTarget(target);
  _innerAction->startWithTarget(target);
}

// One update can finish several runs. With 4 runs, a jump in progress from 0.2 to 0.6 gives 0.6 *
// 4 = 2.4: two runs are completed and the third is updated to 0.4.
void CCRepeat::update(double progress) {
  while (!isDone() && isPastCurrentRun(progress)) completeRun();
  if (isDone() || _isActionInstant) return;

  const double runs = progress * static_cast<double>(_times);
  const double inCurrentRun = runs - static_cast<double>(_total);
  // Below 0, an ease has swung back into an earlier run.
  _innerAction->update(static_cast<float>(inCurrentRun < 0 ? std::fmod(runs, 1) : inCurrentRun));
}

// Each boundary comes from the run's index: a sum of shares would let rounding add a run or never end.
bool CCRepeat::isPastCurrentRun(double progress) const {
  if (_isActionInstant) return progress > 0;
  // The test for 1 is needed for the last run, since 4 runs at progress 1 give 4, which is not
  // more than 4.
  return progress >= 1 || progress * static_cast<double>(_times) > static_cast<double>(_total + 1);
}

void CCRepeat::completeRun() {
  // The run is taken to its exact end and stopped before the next one starts, so a relative action
  // continues from where this run ended.
  _innerAction->update(1);
  ++_total;
  _innerAction->stop();
  if (!isDone()) _innerAction->startWithTarget(target());
}

void CCRepeat::stop() {
  _innerAction->stop();
  CCActionInterval::stop();
}

CCReverseTime* CCReverseTime::actionWithAction(CCFiniteTimeAction* action) {
  return TIB_CREATE(CCReverseTime, initWithAction(action));
}

bool CCReverseTime::initWithAction(CCFiniteTimeAction* action) {
  _other = action;
  return action && initWithDuration(action->duration());
}

CCActionInterval* CCReverseTime::reverse() const { return asInterval(_other->copy()); }

void CCReverseTime::startWithTarget(Object* target) {
  CCActionInterval::startWithTarget(target);
  _other->startWithTarget(target);
}

void CCReverseTime::setAmplitudeRate(double rate) { asInterval(_other)->setAmplitudeRate(rate); }

double CCReverseTime::getAmplitudeRate() const { return asInterval(_other)->getAmplitudeRate(); }

void CCReverseTime::stop() {
  _other->stop();
  CCActionInterval::stop();
}

CCTargetedAction* CCTargetedAction::actionWithTarget(Object* target, CCFiniteTimeAction* action) {
  return TIB_CREATE(CCTargetedAction, initWithTarget(target, action));
}

bool CCTargetedAction::initWithTarget(Object* target, CCFiniteTimeAction* action) {
  _forcedTarget = target;
  _action = action;
  return action && initWithDuration(action->duration());
}

void CCTargetedAction::startWithTarget(Object* target) {
  CCActionInterval::startWithTarget(target);
  // Kept apart from `_forcedTarget`, so that setting another target during a run does not release
  // the one in use.
  _startedTarget = _forcedTarget;
  _action->startWithTarget(_startedTarget);
}

}  // namespace tib
