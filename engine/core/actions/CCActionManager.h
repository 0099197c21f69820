#pragma once

#include <vector>

#include "engine/core/actions/CCAction.h"
#include "engine/core/containers/ArrayRecord.h"
#include "engine/core/containers/OrderedHashTable.h"

namespace tib {

/// Steps all running actions once a frame, target by target in the order in which they came. It holds a
/// target for as long as that has actions, and a step may add and remove whatever it likes.
class CCActionManager : public Updatable {
public:
  using Targets = std::vector<Ref<Object>>;

  bool init() { return true; }
  ~CCActionManager() override { removeAllActions(); }

  void update(double delta) override;

  /// Starts the action; ignores null. `paused` counts only for a target's first action.
  void addAction(CCAction* action, Object* target, bool paused);

  void removeAllActions();
  void removeAllActionsFromTarget(Object* target);
  void removeAction(CCAction* action);
  /// Only the first with that tag.
  void removeActionByTag(int64_t tag, Object* target);

  CCAction* getActionByTag(int64_t tag, const Object* target) const;
  size_t numberOfRunningActionsInTarget(const Object* target) const;

  void pauseTarget(Object* target);
  void resumeTarget(Object* target);
  /// Answers the targets that were not paused before.
  Targets pauseAllRunningActions();
  void resumeTargets(const Targets& targets);

  // Old names.

  [[deprecated]] static CCActionManager* sharedManager();

private:
  struct HashElement {
    Ref<Object> target;
    OwnedArray actions;
    /// Wraps below 0 when the first action goes; the loop's increment brings it back.
    uint64_t stepIndex = 0;
    /// Cleared when that action is removed during its own step.
    CCAction* currentAction = nullptr;
    bool paused = false;
  };

  void stepActions(HashElement& element, double delta);
  void removeActionAtIndex(size_t index, HashElement& element);
  void deleteHashElement(HashElement& element);

  OrderedHashTable<const Object*, HashElement> _targets;
  HashElement* _currentTarget = nullptr;
};

}  // namespace tib
