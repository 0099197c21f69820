/*
 * Keeps one record per target with its list of running actions, and steps those lists on `update`.
 * Actions may add or remove others, or themselves, in the middle of a step, so the loop's position
 * and current action live in the record, where the removing methods correct them. An action that
 * is done gets `stop` and is then removed; removal by a caller does not call `stop`. A record goes
 * when its list is empty, unless it is the one being stepped.
 */
#include "engine/core/actions/CCActionManager.h"

namespace tib {
namespace {

// Just the starting capacity; the list grows when more are added.
constexpr size_t actionsPerTarget = 4;

CCAction* actionAt(const ccArray& actions, size_t index) {
  return static_cast<CCAction*>(actions.slots[index]);
}

size_t findAction(const ccArray& actions, auto&& matches) {
  for (size_t i = 0; i < actions.count; ++i) {
    if (matches(*actionAt(actions, i))) return i;
  }
  return ccArrayNotFound;
}

}  // namespace

void CCActionManager::update(double delta) {
  _targets.forEach([&](const Object*, HashElement& element) {
    // Looked at once per target, so a pause made by one of its own actions takes effect with the
    // next update.
    if (element.paused) return;
    _currentTarget = &element;
    stepActions(element, delta);
    // Cleared before the call below, which would otherwise keep an empty record.
    _currentTarget = nullptr;
    deleteHashElement(element);
  });
}

void CCActionManager::stepActions(HashElement& element, double delta) {
  // The count is read anew on each pass, so an action added behind the current one still gets its
  // first step in this update.
  for (element.stepIndex = 0; element.stepIndex < element.actions->count; ++element.stepIndex) {
    // The reference keeps the action alive if its own step removes it from the list.
    const Ref<CCAction> action = element.currentAction = actionAt(*element.actions, element.stepIndex);
    action->step(delta);
    // Tested again after `stop`, because that too may have removed the action. The index is looked
    // up afresh, since the removal of earlier actions shifts it.
    if (element.currentAction && action->isDone()) {
      action->stop();
      // Not through the action's original target, which a second start elsewhere would have changed.
      if (element.currentAction) removeActionAtIndex(ccArrayIndexOf(*element.actions, action), element);
    }
    element.currentAction = nullptr;
  }
}

void CCActionManager::addAction(CCAction* action, Object* target, bool paused) {
  if (!action || !target) return;
  HashElement& element = _targets[target];
  // A record without a target has just been made by the lookup above.
  if (!element.target) element = {target, ccArrayCreate(actionsPerTarget), 0, nullptr, paused};
  ccArrayPushGrowing(*element.actions, action);
  action->startWithTarget(target);
}

void CCActionManager::removeAllActions() {
  // Records are erased during the walk here and in `update`, so the table's `forEach` must allow
  // that.
  _targets.forEach([&](const Object*, HashElement& element) { removeAllActionsFromTarget(element.target); });
}

void CCActionManager::removeAllActionsFromTarget(Object* target) {
  HashElement* element = _targets.find(target);
  if (!element) return;
  // What the actions hold is let go only when the table is in order again, and before the target.
  const Ref<Object> held = target;
  // A fresh list is put in place because a record that is being stepped stays, and its loop goes
  // on to read the count. That count is now 0, which ends the loop.
  const OwnedArray actions = std::exchange(element->actions, ccArrayCreate(actionsPerTarget));
  element->currentAction = nullptr;
  deleteHashElement(*element);
}

void CCActionManager::removeAction(CCAction* action) {
  HashElement* element = action ? _targets.find(action->originalTarget()) : nullptr;
  if (element) removeActionAtIndex(ccArrayIndexOf(*element->actions, action), *element);
}

void CCActionManager::removeActionByTag(int64_t tag, Object* target) {
  HashElement* element = _targets.find(target);
  if (!element) return;
  const auto matches = [&](const CCAction& action) {
    return action.tag() == tag && action.originalTarget() == target;
  };
  // If nothing matches, the index is `ccArrayNotFound`, and the call does nothing.
  removeActionAtIndex(findAction(*element->actions, matches), *element);
}

void CCActionManager::removeActionAtIndex(size_t index, HashElement& element) {
  if (index == ccArrayNotFound) return;
  // Erasing the record may drop the last reference to the target. The locals are released in
  // reverse order, so the action goes before its target.
  const Ref<Object> held = element.target;
  const Ref<CCAction> action = actionAt(*element.actions, index);
  // Tells `stepActions` that the action is already out of the list, so that it neither asks
  // whether it is done nor removes it again.
  if (action == element.currentAction) element.currentAction = nullptr;
  ccArrayRemoveAt(*element.actions, index);
  // Compared as signed, because the step index may already have wrapped.
  if (static_cast<int64_t>(element.stepIndex) >= static_cast<int64_t>(index)) --element.stepIndex;
  deleteHashElement(element);
}

// The record being stepped stays, and keeps its target alive, until its turn is over.
void CCActionManager::deleteHashElement(HashElement& element) {
  // The erasure ends the life of `element`, so callers must not use it afterwards.
  if (element.actions->count == 0 && &element != _currentTarget) _targets.erase(element.target);
}

CCAction* CCActionManager::getActionByTag(int64_t tag, const Object* target) const {
  const HashElement* element = _targets.find(target);
  if (!element) return nullptr;
  const size_t index =
      findAction(*element->actions, [&](const CCAction& action) { return action.tag() == tag; });
  return index == ccArrayNotFound ? nullptr : actionAt(*element->actions, index);
}

size_t CCActionManager::numberOfRunningActionsInTarget(const Object* target) const {
  const HashElement* element = _targets.find(target);
  return element ? element->actions->count : 0;
}

void CCActionManager::pauseTarget(Object* target) {
  if (HashElement* element = _targets.find(target)) element->paused = true;
}

void CCActionManager::resumeTarget(Object* target) {
  if (HashElement* element = _targets.find(target)) element->paused = false;
}

CCActionManager::Targets CCActionManager::pauseAllRunningActions() {
  Targets paused;
  _targets.forEach([&](const Object*, HashElement& element) {
    // Targets that were paused already are left out, so `resumeTargets` with this list does not
    // wake them.
    if (!std::exchange(element.paused, true)) paused.push_back(element.target);
  });
  return paused;
}

void CCActionManager::resumeTargets(const Targets& targets) {
  for (Object* target : targets) resumeTarget(target);
}

}  // namespace tib
