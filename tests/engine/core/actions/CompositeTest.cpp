/*
 * Checks how actions built from other actions divide time among their parts. Recorders stand in as
 * the parts, and the journal shows which part ran, with what progress and in which order. The
 * cases concentrate on borders: parts without duration, steps that jump over several parts, time
 * running backwards, and rounding at the end of a repeat. The last two cover wrappers that alter
 * time or target, and a layer that follows a node.
 */
#include "engine/core/actions/CCActionComposite.h"
#include "engine/core/actions/CCActionEase.h"
#include "engine/core/actions/CCActionEndless.h"
#include "platform/base/ObjectArray.h"
#include "tests/engine/core/actions/ActionTest.h"

namespace tib {
namespace {

using testing::ElementsAre;
using Composite = ActionTest;

// The whole lasts 4, so a step of 2 is progress 0.5. Part a owns the first quarter and is
// finished; b gets (0.5 - 0.25) / 0.75 = 0.333. Going back to 0.125 rewinds b to 0 and stops it
// before a starts again at 0.125 / 0.25 = 0.5.
TEST_F(Composite, ASequenceFinishesEachPartBeforeTheNext) {
  CCAction* action = begin(sequence(recorder("a", 1), recorder("b", 3)));
  action->step(2);
  EXPECT_THAT(events(), ElementsAre("a start", "a 0", "a 1", "a stop", "b start", "b 0.333"));
  action->update(0.125);
  action->stop();
  EXPECT_THAT(events(), ElementsAre("b 0", "b stop", "a start", "a 0.5", "a stop"));
}

// A sequence without duration is not done after the first step, which counts no time; the second
// step completes it, and neither note may run twice.
TEST_F(Composite, InstantStepsRunOnceWhateverTheFrames) {
  CCActionInterval* action = begin(sequence(note("1"), note("2")));
  EXPECT_FALSE(action->isDone());
  action->step(0.1);
  EXPECT_TRUE(action->isDone());
  EXPECT_THAT(events(), ElementsAre("1", "2"));

  // The null in the middle is skipped by this helper: the notes behind it still run.
  action =
      sequence(note("1"), delay(0.3), nullptr, note("2"), spawn(note("3"), delay(0.2)), sequence(note("4")));
  play(action);
  EXPECT_THAT(events(), ElementsAre("1", "2", "3", "4"));
  // Begins the same action again and covers all of it in one step, so nothing may be left over
  // from the first play or lost in the jump.
  begin(action)->step(10);
  EXPECT_THAT(events(), ElementsAre("1", "2", "3", "4"));
}

// The shorter a is padded to 2. After 1.5 it has reached 1 and stopped, while b stands at 0.75.
TEST_F(Composite, ASpawnPadsItsShorterPart) {
  CCActionInterval* action = begin(spawn(recorder("a", 1), recorder("b", 2)));
  events();
  action->step(0.5);
  action->step(1);
  EXPECT_THAT(events(), ElementsAre("a 0.5", "b 0.25", "a 1", "a stop", "b 0.75"));
}

// A copy reaches down to the recorders but loses the tag. The reverse starts with the reversed b.
// One part that cannot be reversed, here scaleTo, makes the whole reverse null.
TEST_F(Composite, CopiesAreDeepAndReversesSwapTheOrder) {
  CCActionInterval* action = tagged(repeat(sequence(recorder("a"), recorder("b")), 2), 3);
  EXPECT_EQ(begin(action->copy())->tag(), noActionTag);
  begin(action->reverse());
  EXPECT_THAT(events(), ElementsAre("a copy start", "a copy 0", "b reverse start", "b reverse 0"));
  EXPECT_EQ(sequence(delay(1), scaleTo(1, 2))->reverse(), nullptr);
}

// These list factories stop at the first null: a leading null yields no action at all, and a
// single action before the null is returned unwrapped. The durations 1, 2 and 4 add up to 7.
TEST_F(Composite, AListEndsAtNullAndOneActionIsItself) {
  CCFiniteTimeAction* action = delay(1);
  EXPECT_EQ(CCSequence::actions({nullptr, action}), nullptr);
  EXPECT_EQ(CCSpawn::actions({action, nullptr, delay(2)}), action);
  EXPECT_EQ(
      CCSequence::actionWithArray(ObjectArray::arrayWithObjects({action, delay(2), delay(4)}))->duration(),
      7);
}

// Fractions such as 1/3 or 1/7 are inexact, so a repeat could lose its last run or add one at the
// end; twelve counts probe for that.
TEST_F(Composite, ARepeatRunsExactlyItsCount) {
  for (int count = 1; count <= 12; ++count) {
    CCNode* node = CCNode::node();
    play(repeat(moveBy(1, {10, 0}), count), node);
    EXPECT_THAT(node->position(), IsNear({10.0 * count, 0}, 1e-9));

    CCActionInterval* action = repeat(sequence(note("first"), delay(0.1), note("last")), count);
    play(action);
    // Four lines per count: two notes in a run, once played frame by frame and once in a single
    // oversized step.
    begin(action)->step(100);
    EXPECT_EQ(events().size(), 4u * count);
  }
}

// After 0.9 and 0.6 the total is 1.5, so the first run is completed and stopped before the second
// starts directly at 0.5.
TEST_F(Composite, ARepeatCarriesItsProgressIntoTheNextRun) {
  CCAction* action = begin(repeat(recorder("a"), 3));
  action->step(0.9);
  action->step(0.6);
  EXPECT_THAT(events(), ElementsAre("a start", "a 0", "a 0.9", "a 1", "a stop", "a start", "a 0.5"));
}

// Repeating an instant takes no time, so begin runs nothing and the next step performs all three.
// A count of 0 runs nothing even when played to its end.
TEST_F(Composite, ARepeatedInstantRunsOnTheSecondStep) {
  CCAction* action = begin(repeat(note("run"), 3));
  EXPECT_THAT(events(), ElementsAre());
  action->step(0.1);
  play(repeat(note("never"), 0));
  EXPECT_THAT(events(), ElementsAre("run", "run", "run"));
}

// Back-out passes 1 before it settles, so progress exceeds the whole for a while. Three moves of
// 10 must still end at 30, without a fourth.
TEST_F(Composite, AnOvershootingEaseAddsNoRun) {
  CCNode* node = CCNode::node();
  play(CCEaseBackOut::actionWithAction(repeat(moveBy(1, {10, 0}), 3)), node);
  EXPECT_THAT(node->position(), IsNear({30, 0}));
}

// Forever turns 1.25 into one full run and 0.25 of the next, reversed time turns 0.25 into 0.75,
// and double speed ends a duration of 1 after 0.5. The targeted move shifts other and leaves the
// scene in place.
TEST_F(Composite, WrappersChangeTimeOrTarget) {
  Recorder* inner = recorder("a");
  begin(forever(inner))->step(1.25);
  EXPECT_THAT(events(), ElementsAre("a start", "a 0", "a 1", "a start", "a 0", "a 0.25"));
  begin(CCReverseTime::actionWithAction(inner))->step(0.25);
  EXPECT_EQ(inner->lastProgress, 0.75);
  CCAction* fast = begin(CCSpeed::actionWithAction(inner, 2));
  fast->step(0.5);
  EXPECT_TRUE(fast->isDone());

  CCNode* other = CCNode::node();
  play(CCTargetedAction::actionWithTarget(other, moveBy(1, {5, 0}))->copy());
  EXPECT_EQ(other->position(), Point(5, 0));
  EXPECT_EQ(scene()->position(), Point());
}

// The screen centre is (284, 160), so the free case gives 284 - 100 and 160 - 500. In a world of
// 2000 by 600, x stops at 0 and y at 320 - 600 = -280. A width of 368 is centred with (568 - 368)
// / 2 = 100, and a world smaller both ways leaves the layer at the origin.
TEST_F(Composite, FollowingCentresANodeWithinTheWorld) {
  CCNode* hero = add(CCNode::node());
  hero->setPosition({100, 500});
  const std::pair<CCAction*, Point> cases[] = {
      {CCFollow::actionWithTarget(hero), {184, -340}},
      {CCFollow::actionWithTarget(hero, {0, 0, 2000, 600}), {0, -280}},
      {CCFollow::actionWithTarget(hero, {0, 0, 368, 2000}), {100, -340}},
      {CCFollow::actionWithTarget(hero, {0, 0, 100, 100}), {0, 0}},
  };
  for (const auto& [action, position] : cases) {
    CCNode* layer = CCNode::node();
    EXPECT_FALSE(begin(action->copy(), layer)->isDone());
    EXPECT_EQ(layer->position(), position);
  }
  // The action has no end of its own; it is done once the followed node has left the scene.
  hero->removeFromParent();
  EXPECT_TRUE(cases[0].first->isDone());
}

}  // namespace
}  // namespace tib
