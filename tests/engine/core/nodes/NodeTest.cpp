/*
 * Checks nodes on their own and inside the running scene: placement, coordinate spaces, drawing
 * order, ownership, timers and opacity. Witness nodes write what happens to them into the
 * fixture's journal, and events() hands that over and empties it. Several tests have a node remove
 * itself from within its own callback, which works only while something else keeps it alive.
 */
#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCNodeRGBA.h"
#include "engine/world/grids/CCGridBase.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

using testing::ElementsAre;

class Witness : public CCNode {
public:
  ~Witness() override { note("died"); }
  void draw() override { note("drawn"); }
  void tick() { note("tick"); }

  void onEnter() override {
    // The base call comes first and enters the children, so their entries stand before their
    // parent's.
    CCNode::onEnter();
    note("entered");
    if (leavesAtOnce) removeFromParent();
  }

  void onExit() override {
    CCNode::onExit();
    note("exited");
  }

  void leave() {
    // Uses the node again after its removal, so the caller must hold a reference until this
    // returns.
    removeFromParent();
    note("left");
  }

  void note(const std::string& event) { journal->push_back(name + " " + event); }

  std::string name;
  // Not owned and not checked for null: it must be set before the first event and still exist when
  // the node dies.
  Journal* journal = nullptr;
  bool leavesAtOnce = false;
};

class NodeTest : public EngineTest {
protected:
  Witness* witness(const std::string& name, CCNode* parent = nullptr, int64_t z = 0) {
    Witness* node = create<Witness>();
    node->name = name;
    node->journal = &journal;
    // Added last, because joining a running parent makes the node write to its journal.
    if (parent) parent->addChild(node, z);
    return node;
  }

  Journal events() { return std::exchange(journal, {}); }

  // Its lower left corner lies at (10 - 20, 20 - 15) = (-10, 5) in the parent.
  static CCNode* box() {
    CCNode* node = CCNode::node();
    node->setContentSize({40, 30});
    node->setAnchorPoint({0.5, 0.5});
    node->setPosition({10, 20});
    return node;
  }

  Journal journal;
};

TEST_F(NodeTest, TheTransformFollowsEveryPlacement) {
  // Follows the fixed point (40, 30) of the node, also where the size changes. Rotation is
  // clockwise: at 90 degrees the offset (20, 15) from the anchor turns into (15, -20), which gives
  // (25, 0). In the last row the skew uses the unscaled x offset: 20 + 15 + 20 = 55.
  const std::pair<void (*)(CCNode*), Point> whereTheTopRightCornerGoes[] = {
      {[](CCNode*) {}, {30, 35}},
      {[](CCNode* node) { node->setIgnoreAnchorPointForPosition(true); }, {50, 50}},
      {[](CCNode* node) {
         node->setAnchorPoint({1, 0});
       },
       {10, 50}},
      {[](CCNode* node) {
         node->setContentSize({20, 20});
       },
       {40, 40}},
      {[](CCNode* node) { node->setRotation(90); }, {25, 0}},
      {[](CCNode* node) { node->setRotationX(30); }, {37.5, 32.990}},
      {[](CCNode* node) { node->setScale(2); }, {50, 50}},
      {[](CCNode* node) { node->setScaleY(-1); }, {30, 5}},
      {[](CCNode* node) { node->setSkewX(45); }, {45, 35}},
      {[](CCNode* node) { node->setSkewY(45), node->setScaleX(2); }, {50, 55}},
  };
  for (const auto& [change, corner] : whereTheTopRightCornerGoes) {
    CCNode* node = box();
    // Asking for the inverse before the change means that a result kept from this call would show
    // up as stale below.
    EXPECT_EQ(node->parentToNodeTransform().apply(Point(-10, 5)), Point());
    change(node);
    EXPECT_THAT(node->nodeToParentTransform().apply(Point(40, 30)), IsNear(corner));
    EXPECT_THAT(node->parentToNodeTransform().apply(corner), IsNear({40, 30}));
  }
}

TEST_F(NodeTest, SpacesChainUpToTheRoot) {
  CCNode* parent = CCNode::node();
  parent->setPosition({100, 0});
  parent->setScale(2);
  CCNode* node = box();
  parent->addChild(node);
  // The corner (-10, 5) is doubled and then moved by 100.
  EXPECT_EQ(node->convertToWorldSpace({0, 0}), Point(80, 10));
  // In the parent the point is ((122 - 100) / 2, 40 / 2) = (11, 20), one unit right of the anchor
  // at (10, 20).
  EXPECT_EQ(node->convertToNodeSpaceAR({122, 40}), Point(1, 0));
  EXPECT_EQ(node->boundingBox(), Rect(-10, 5, 40, 30));
  // The width in design units: 40 * 480 / 568.
  EXPECT_NEAR(node->boundingBox2().size.width, 33.80, 0.01);
  const Touch* touch = Touch::touchAt(node->convertToWindowSpace({3, 4}));
  EXPECT_THAT(node->convertTouchToNodeSpace(touch), IsNear({3, 4}));
}

TEST_F(NodeTest, ChildrenDrawByOrderThenArrival) {
  CCNode* parent = witness("parent");
  CCNode* a = witness("A", parent);
  witness("B", parent, -1);
  CCNode* c = witness("C", parent);
  parent->visit();
  EXPECT_THAT(events(), ElementsAre("B drawn", "parent drawn", "A drawn", "C drawn"));
  // The order is unchanged, but A now counts as the latest arrival and moves behind C.
  parent->reorderChild(a, 0);
  parent->visit();
  EXPECT_THAT(events(), ElementsAre("B drawn", "parent drawn", "C drawn", "A drawn"));
  c->setZOrder(-2);
  a->setVisible(false);
  parent->visit();
  EXPECT_THAT(events(), ElementsAre("C drawn", "B drawn", "parent drawn"));
}

TEST_F(NodeTest, AnActiveGridSurroundsTheDrawing) {
  struct Grid : CCGridBase {
    void beforeDraw() override { journal->push_back("before"); }
    void afterDraw(CCNode*) override { journal->push_back("after"); }
    Journal* journal = nullptr;
  };
  const Ref<Grid> grid = allocate<Grid>();
  grid->journal = &journal;
  CCNode* node = witness("node");
  node->setGrid(grid);
  // The grid is not active yet, so this visit adds a bare "node drawn".
  node->visit();
  grid->setActive(true);
  node->visit();
  EXPECT_THAT(events(), ElementsAre("node drawn", "before", "node drawn", "after"));
}

TEST_F(NodeTest, StrangersAndNullAreIgnored) {
  const Ref<CCNode> child = CCNode::node();
  CCNode* parent = CCNode::node();
  parent->addChild(child, 0, 7);
  // The child already has a parent, so this must change neither its parent nor its tag 7.
  scene()->addChild(child, 3, 4);
  scene()->addChild(nullptr, 3, 4);
  scene()->removeChild(child);
  parent->removeChildByTag(8);
  EXPECT_EQ(scene()->childCount(), 0u);
  EXPECT_EQ(parent->getChildByTag(7), child);
  EXPECT_EQ(child->parent(), parent);
  // Destroys the parent, which the pool alone still owned. The child lives on through its Ref and
  // must not keep a pointer to the dead parent.
  drainPool();
  EXPECT_EQ(child->parent(), nullptr);
  child->removeFromParent();
}

TEST_F(NodeTest, TimersAndActionsRestOutsideTheRunningScene) {
  Witness* node = witness("node");
  node->setVisible(false);
  node->schedule(SELECTOR(Witness, tick));
  // Moves one unit per frame, but the first step of an action counts as time zero.
  node->runAction(moveBy(1, {60, 0}));
  runFrames(3);
  add(node);
  runFrames(2);
  // Without cleanup the timer and the action are merely suspended. Two frames before and one after
  // give position 2 and two ticks, since the timer does not fire on its first step either.
  node->removeFromParentAndCleanup(false);
  runFrames(3);
  add(node);
  runFrames(1);
  EXPECT_THAT(node->position(), IsNear({2, 0}));
  // This removal does clean up, so adding the node again revives neither of them.
  scene()->removeAllChildren();
  add(node);
  runFrames(3);
  EXPECT_THAT(node->position(), IsNear({2, 0}));
  EXPECT_EQ(std::ranges::count(journal, "node tick"), 2);
}

TEST_F(NodeTest, ANodeThatRemovesItselfOutlivesTheCall) {
  const std::function<void(Witness*)> ways[] = {
      [](Witness* node) { node->schedule(SELECTOR(Witness, leave)); },
      [](Witness* node) {
        // The second action checks that the sequence copes with its node having left halfway.
        node->runAction(sequence(call([=] { node->leave(); }), moveBy(1, {1, 1})));
      },
      [](Witness* node) { node->runAction(call(node, SELECTOR(Witness, leave))); },
  };
  for (const auto& arrange : ways) {
    Witness* node = witness("node", scene());
    // Keeps "drawn" entries out of the exact list below.
    node->setVisible(false);
    arrange(node);
    // From here on the scene is the last owner apart from whoever runs the callback, so "left"
    // before "died" shows that the running timer or action holds the node.
    drainPool();
    runFrames(3);
    EXPECT_THAT(events(), ElementsAre("node entered", "node exited", "node left", "node died"));
  }
}

TEST_F(NodeTest, AChildThatLeavesOnEnteringHidesNoSibling) {
  CCNode* parent = witness("parent");
  witness("A", parent)->leavesAtOnce = true;
  witness("B", parent);
  add(parent);
  // B must still be entered although A vanished from the list being walked. A leaves while its
  // parent is still entering, and no exit is noted for it.
  EXPECT_THAT(events(), ElementsAre("A entered", "B entered", "parent entered"));
}

TEST_F(NodeTest, OpacityCascadesOnlyWhereItIsAskedTo) {
  CCNodeRGBA* parent = CCNodeRGBA::node();
  CCNodeRGBA* child = CCNodeRGBA::node();
  parent->addChild(child);
  child->setCascadeOpacityEnabled(true);
  parent->setOpacity(128);
  child->setOpacity(128);
  // The child's own flag concerns its children. The parent's is off, so its 128 has no effect
  // here.
  EXPECT_EQ(child->displayedOpacity(), 128);
  parent->setCascadeOpacityEnabled(true);
  child->setOpacity(128);
  // 128 * 128 / 255, rounded down to 64.
  EXPECT_EQ(child->displayedOpacity(), 64);
  parent->setOpacity(255);
  EXPECT_EQ(child->displayedOpacity(), 128);
}

}  // namespace
}  // namespace tib
