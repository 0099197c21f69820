/*
 * Steps the director's action manager by hand and compares what recorders write into the journal
 * with the expected order of starts, updates and stops. Most cases change the manager's records
 * while it walks them: actions are added, stopped or replaced from inside a step, or a target
 * dies. The rest cover tags, pausing and the arguments that call actions pass on. Because
 * addAction and runAction already write a start line, step clears the journal first and returns
 * only what its own update caused.
 */
#include "engine/core/actions/CCActionCall.h"
#include "engine/core/actions/CCActionManager.h"
#include "tests/engine/core/actions/ActionTest.h"

namespace tib {
namespace {

using testing::ElementsAre;

class ActionManagerTest : public ActionTest {
protected:
  static CCActionManager& manager() { return *director()->actionManager(); }

  // Lines written between two steps, such as "a start" from adding an action, are dropped here and
  // do not show up in the result.
  Journal step(double delta) {
    journal.clear();
    manager().update(delta);
    return journal;
  }
};

// The first step counts as 0 whatever its delta. With a duration of 2, two steps of 0.5 then give
// 0.25 and 0.5, and the last 1.5 would reach 1.25 but is cut to 1. The retain count of 1 shows
// that the manager has let go of the target.
TEST_F(ActionManagerTest, AnActionSkipsItsFirstTimeAndIsStoppedWhenDone) {
  const Ref<Probe> target = allocate<Probe>();
  manager().addAction(recorder("a", 2), target, false);
  EXPECT_THAT(step(0.7), ElementsAre("a 0"));
  EXPECT_THAT(step(0.5), ElementsAre("a 0.25"));
  EXPECT_THAT(step(0.5), ElementsAre("a 0.5"));
  EXPECT_THAT(step(1.5), ElementsAre("a 1", "a stop"));
  EXPECT_EQ(target->retainCount(), 1);
}

// The call stops a, which has had its turn, and adds d and e. Both are still reached in the same
// step, d behind c on the scene and e on a later target. stopAction writes no "a stop", and c and
// d are the two left on the scene.
TEST_F(ActionManagerTest, ChangesDuringAStepSkipNothingAndStopNothing) {
  CCAction* a = scene()->runAction(recorder("a"));
  scene()->runAction(call([&] {
    scene()->stopAction(a);
    scene()->runAction(recorder("d"));
    add(CCNode::node())->runAction(recorder("e"));
  }));
  scene()->runAction(recorder("c"));
  EXPECT_THAT(step(1), ElementsAre("a 0", "d start", "e start", "c 0", "d 0", "e 0"));
  EXPECT_EQ(scene()->numberOfRunningActions(), 2u);
}

// Unlike an action added beside others, the replacement only starts in this step and gets its
// first update in the next one.
TEST_F(ActionManagerTest, AnActionMayReplaceAllActionsOfItsTarget) {
  scene()->runAction(call([&] {
    scene()->stopAllActions();
    scene()->runAction(recorder("new"));
  }));
  scene()->runAction(recorder("old"));
  // Drops the pool's hold on the actions, so the running call has to be kept alive by others while
  // stopAllActions removes it.
  drainPool();
  EXPECT_THAT(step(1), ElementsAre("new start"));
  EXPECT_THAT(step(1), ElementsAre("new 0"));
}

TEST_F(ActionManagerTest, ADyingTargetMayRemoveTheNextRecord) {
  // The first record can go in two ways: its instant action finishes in a step, or everything is
  // removed at once.
  const std::function<void()> endings[] = {[&] { step(1); }, [] { manager().removeAllActions(); }};
  for (const auto& end : endings) {
    Ref<Probe> first = allocate<Probe>(), second = allocate<Probe>();
    manager().addAction(CCActionInstant::action(), first, false);
    manager().addAction(recorder("second"), second, false);
    scene()->runAction(CCActionInstant::action());
    // Captures a plain pointer, since a Ref here would keep second alive and its death could not
    // be observed.
    first->onDeath = [next = second.get()] { manager().removeAllActionsFromTarget(next); };
    second->onDeath = [&] { journal = {"second died"}; };
    // From here on the manager's records are the only owners. When first dies, its callback
    // removes the record the walk would visit next, and that kills second; the scene's action
    // behind them must still be finished.
    first = second = nullptr;
    end();
    EXPECT_THAT(journal, ElementsAre("second died"));
    EXPECT_EQ(scene()->numberOfRunningActions(), 0u);
  }
}

// Stopping tag 4 removes only the first of two matches, and tag 5 matches nothing. An action
// without a tag is found under noActionTag.
TEST_F(ActionManagerTest, TagsFindTheFirstMatch) {
  scene()->runAction(tagged(delay(1), 4));
  CCAction* untagged = scene()->runAction(delay(1));
  CCAction* second = scene()->runAction(tagged(delay(1), 4));
  scene()->stopActionByTag(4);
  scene()->stopActionByTag(5);
  EXPECT_EQ(scene()->getActionByTag(4), second);
  EXPECT_EQ(scene()->getActionByTag(noActionTag), untagged);
}

TEST_F(ActionManagerTest, ResumingAllLeavesPausedWhatWasPaused) {
  CCNode* resting = CCNode::node();
  resting->runAction(recorder("resting"));
  scene()->runAction(recorder("running"));
  // The scene already has a record, so the paused flag does not hold it back: both its actions run
  // after resumeTargets. The resting node has no parent and was paused from the start, so it is
  // not in the returned set and stays silent.
  manager().addAction(recorder("joined"), scene(), true);
  const CCActionManager::Targets paused = manager().pauseAllRunningActions();
  EXPECT_THAT(step(0), ElementsAre());
  manager().resumeTargets(paused);
  EXPECT_THAT(step(0), ElementsAre("running 0", "joined 0"));
}

TEST_F(ActionManagerTest, CallsPassWhatTheirKindPromises) {
  // Notes the two arguments of each call; a kind that passes less leaves null in the rest.
  struct Callee : Object {
    void take(Object* object, void* data) { calls.emplace_back(object, data); }
    std::vector<std::pair<Object*, void*>> calls;
  };
  const Ref<Callee> callee = allocate<Callee>();
  const Selector take = SELECTOR(Callee, take);
  const std::tuple<CCFiniteTimeAction*, Object*, void*> cases[] = {
      {call(callee, take), nullptr, nullptr},
      {callWithNode(callee, take), scene(), nullptr},
      {CCCallFuncND::actionWithTarget(callee, take, this), scene(), this},
      {CCCallFuncO::actionWithTarget(callee, take, director()), director(), nullptr},
      {callWithNode([&](CCNode* node) { callee->take(node, nullptr); }), scene(), nullptr},
      {CCCallBlockO::actionWithBlock([&](Object* object) { callee->take(object, nullptr); }, callee), callee,
       nullptr},
  };
  for (const auto& [action, object, data] : cases) {
    // Runs the reverse, which must pass the same arguments as the action it came from. One step of
    // 0 is enough, as calls are instant.
    scene()->runAction(action->reverse());
    step(0);
    EXPECT_THAT(std::exchange(callee->calls, {}), ElementsAre(std::pair(object, data)))
        << action->description();
  }
}

}  // namespace
}  // namespace tib
