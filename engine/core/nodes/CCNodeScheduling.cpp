// A node as the handle of its actions and timers. Whatever it starts outside the running scene starts paused.

#include "engine/core/actions/CCActionManager.h"
#include "engine/core/nodes/CCNode.h"
#include "engine/core/scheduler/CCScheduler.h"

namespace tib {

CCActionManager* CCNode::actionManager() const { return _actionManager; }

void CCNode::setActionManager(CCActionManager* manager) {
  // The old manager is cleared before the switch, since afterwards `stopAllActions` would ask the
  // new one and miss what the old still runs.
  if (_actionManager && manager != _actionManager) stopAllActions();
  _actionManager = manager;
}

CCAction* CCNode::runAction(CCAction* action) {
  _actionManager->addAction(action, this, !_isRunning);
  return action;
}

void CCNode::stopAllActions() { _actionManager->removeAllActionsFromTarget(this); }

// The manager is given the action alone, not this node.
void CCNode::stopAction(CCAction* action) { _actionManager->removeAction(action); }

void CCNode::stopActionByTag(int64_t tag) { _actionManager->removeActionByTag(tag, this); }

CCAction* CCNode::getActionByTag(int64_t tag) const { return _actionManager->getActionByTag(tag, this); }

size_t CCNode::numberOfRunningActions() const { return _actionManager->numberOfRunningActionsInTarget(this); }

CCScheduler* CCNode::scheduler() const { return _scheduler; }

void CCNode::setScheduler(CCScheduler* scheduler) {
  if (_scheduler && scheduler != _scheduler) unscheduleAllSelectors();
  _scheduler = scheduler;
}

void CCNode::scheduleUpdateWithPriority(int64_t priority) {
  _scheduler->scheduleUpdateForTarget(this, priority, !_isRunning);
}

void CCNode::unscheduleUpdate() { _scheduler->unscheduleUpdateForTarget(this); }

void CCNode::schedule(Selector selector, double interval) {
  schedule(selector, interval, CCTimerRepeatForever, 0);
}

void CCNode::schedule(Selector selector, double interval, uint32_t repeat, double delay) {
  // For a selector that the node already has, the scheduler takes only the new interval and
  // ignores the repeat, delay and pause state.
  _scheduler->scheduleSelector(selector, this, interval, repeat, delay, !_isRunning);
}

// Nothing is left to repeat, so the interval is 0 and only the delay counts.
void CCNode::scheduleOnce(Selector selector, double delay) { schedule(selector, 0, 0, delay); }

void CCNode::unschedule(Selector selector) { _scheduler->unscheduleSelector(selector, this); }

// Ends the per-frame update as well as the timers.
void CCNode::unscheduleAllSelectors() { _scheduler->unscheduleAllForTarget(this); }

// Both calls go through the pointers unchecked, so the node needs a scheduler and an action
// manager by then.
void CCNode::pauseSchedulerAndActions() {
  _scheduler->pauseTarget(this);
  _actionManager->pauseTarget(this);
}

void CCNode::resumeSchedulerAndActions() {
  _scheduler->resumeTarget(this);
  _actionManager->resumeTarget(this);
}

}  // namespace tib
