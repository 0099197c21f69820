/*
 * Checks how a menu follows fingers: which button is pressed, when a press is let go without
 * acting, and what the scrolling screen is told. Tests send touches at fixed points and compare
 * two records, the names of the activated buttons and the calls on the current screen. A finger
 * given to a screen must be matched by one end, and the menu must be ready for the next press
 * however the last one ended. The last test checks the layouts.
 */
#include "engine/render/menus/CCMenu.h"
#include "engine/render/menus/ScrollingScreen.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Calls = std::vector<std::string>;

class RecordingScreen final : public ScrollingScreen {
public:
  bool ccTouchBegan(Touch*, const TouchEvent&) override {
    calls.push_back("began");
    return true;
  }
  void ccTouchMoved(Touch*, const TouchEvent&) override { calls.push_back("moved"); }
  void ccTouchEnded(Touch*, const TouchEvent&) override { calls.push_back("ended"); }
  void addAFinger() override { calls.push_back("finger"); }

  Calls calls;
};

/// Its buttons are 60 points wide, the first at (100, 100).
class MenuTest : public EngineTest {
protected:
  static constexpr Point first{100, 100}, second{200, 100}, nowhere{300, 250};

  MenuTest() : EngineTest({.device = "phone-small"}) {
    // The finder is shared by the whole program and refers to this fixture, so the destructor has
    // to clear it. Reading live at each call lets a test switch screens in mid-press.
    ScrollingScreen::setFinder([this] { return live; });
  }
  ~MenuTest() override { ScrollingScreen::setFinder(nullptr); }

  void SetUp() override {
    EngineTest::SetUp();
    a = button("a", first);
    b = button("b", second);
    menu = add(CCMenu::menuWithItems({a, b}));
    // With the menu at the origin, item positions are also the points to touch.
    menu->setPosition({0, 0});
  }

  CCMenuItem* button(const char* name, Point position = {}, Size size = {60, 60}) {
    // The name pointer is kept, not copied, so callers pass literals.
    CCMenuItem* item = CCMenuItem::itemWithBlock([this, name] { activated.push_back(name); });
    item->setContentSize(size);
    item->setPosition(position);
    return item;
  }

  void drag(Point from, Point to) {
    touchDown(from);
    touchMove(to);
    touchUp();
  }

  CCMenu* menu = nullptr;
  CCMenuItem *a = nullptr, *b = nullptr;
  Calls activated;
  RecordingScreen map, shop;
  ScrollingScreen* live = nullptr;
};

TEST_F(MenuTest, APressGrowsTheButtonAndReachesTheLiveScreen) {
  live = &map;
  touchDown(first);
  EXPECT_TRUE(a->isSelected());
  runFrames(5);
  EXPECT_LT(a->scale(), 1.04f);
  runFrames();
  EXPECT_FLOAT_EQ(a->scale(), 1.04f);
  EXPECT_THAT(map.calls, ElementsAre("began", "finger"));

  touchUp();
  runSeconds(0.2);
  EXPECT_FLOAT_EQ(a->scale(), 1);
  EXPECT_FALSE(a->isSelected());
  EXPECT_THAT(activated, ElementsAre("a"));
  EXPECT_THAT(map.calls, ElementsAre("began", "finger", "ended"));
}

TEST_F(MenuTest, SwitchingTouchesOffInMidPressDoesNotJamIt) {
  auto* owner = static_cast<CCMenu*>(a->parent());
  touchDown(first);
  // The lift comes while the menu takes no touches, so the press has to be dropped without it.
  owner->setTouchEnabled(false);
  touchUp();
  owner->setTouchEnabled(true);
  EXPECT_FALSE(a->isSelected());
  tap(first);
  EXPECT_THAT(activated, ElementsAre("a"));
}

TEST_F(MenuTest, OnlyALongDragOverALiveScreenCancelsThePress) {
  const struct {
    ScrollingScreen* screen;
    Point distance;
    size_t activations;
  } cases[] = {{&map, {15, -15}, 1}, {&map, {16, 0}, 0}, {&map, {0, -16}, 0}, {nullptr, {16, 16}, 1}};
  // The limit holds for each axis: 15 on both still acts, although the way is 21 points long, and
  // 16 on one doesn't. A button reaches 30 points from its centre, so these drags stay on it. With
  // no live screen, 16 on both acts.
  for (const auto& [screen, distance, activations] : cases) {
    live = screen;
    drag(first, first + distance);
    EXPECT_EQ(std::exchange(activated, {}).size(), activations) << distance.x << ", " << distance.y;
  }
}

TEST_F(MenuTest, ASecondFingerIsRefusedButForgivesTheDrag) {
  live = &map;
  touchDown(first);
  touchMove(first + Point(20, 0));
  // The 20 points are past the limit, but a second finger on the menu wipes the drag out; b isn't
  // pressed and the screen hears nothing of that finger.
  touchDown(second, 1);
  touchUp(1);
  touchUp();
  EXPECT_THAT(activated, ElementsAre("a"));
  EXPECT_THAT(map.calls, ElementsAre("began", "finger", "moved", "ended"));
}

TEST_F(MenuTest, MissesAndCancellationsActivateNothing) {
  live = &map;
  tap(nowhere);
  // Off the buttons the screen hears of the touch, but no finger is handed over, so no end
  // follows.
  EXPECT_THAT(std::exchange(map.calls, {}), ElementsAre("began"));
  touchDown(first);
  // A cancelled touch still has to give the finger back.
  touchCancel();
  EXPECT_THAT(std::exchange(map.calls, {}), ElementsAre("began", "finger", "ended"));

  a->setIsEnabled(false);
  b->setVisible(false);
  drag(first, second);
  drag(second, first);
  map.calls.clear();
  a->setIsEnabled(true);
  scene()->setVisible(false);
  tap(first);
  EXPECT_THAT(map.calls, IsEmpty());
  EXPECT_THAT(activated, IsEmpty());
}

TEST_F(MenuTest, SlidingMovesThePressAndADarkButtonNeverGrows) {
  b->setIsNormalDarkMenu(true);
  touchDown(first);
  runSeconds(0.2);
  touchMove(second);
  touchMove(second + Point(1, 0));
  runSeconds(0.2);
  EXPECT_FLOAT_EQ(a->scale(), 1);
  EXPECT_EQ(b->scale(), 1);
  EXPECT_TRUE(b->isSelected() && !a->isSelected());
  touchUp();
  EXPECT_THAT(activated, ElementsAre("b"));
}

TEST_F(MenuTest, AScreenThatTheButtonOpensGetsTheEnd) {
  live = &map;
  // The screen is looked up again after the action, so the end goes to shop although map was given
  // the finger.
  a->setBlock([this] { live = &shop; });
  tap(first);
  tap(second);
  EXPECT_THAT(map.calls, ElementsAre("began", "finger"));
  EXPECT_THAT(shop.calls, ElementsAre("ended", "began", "finger", "ended"));
}

// The fixture fails these when a removed button stays alive, and the sanitizer when it dies too early.

TEST_F(MenuTest, AButtonMayRemoveItselfOrItsMenu) {
  // A string this long lives on the heap, so a block destroyed while it runs would read freed
  // memory below.
  const std::string captured(100, 'x');
  a->setBlock([this, captured](CCMenuItem* sender) {
    sender->removeFromParent();
    activated.push_back(captured);
  });
  b->setBlock([this] { menu->removeFromParent(); });
  // Objects waiting in the pool would blur the count. Afterwards a, b and the menu must be gone,
  // hence 3.
  drainPool();
  const long before = Object::liveCount();
  tap(first);
  tap(second);
  drainPool();
  EXPECT_THAT(activated, ElementsAre(captured));
  EXPECT_LE(Object::liveCount(), before - 3);
}

TEST_F(MenuTest, AButtonRemovedDuringThePressIsLetGo) {
  const Ref<CCMenuItem> held = a;
  drainPool();
  touchDown(first);
  a->removeFromParent();
  touchUp();
  EXPECT_EQ(held->retainCount(), 1);
  tap(second);
  EXPECT_THAT(activated, ElementsAre("b"));
}

TEST_F(MenuTest, AMenuThatLeavesInMidTouchWorksWhenItReturns) {
  touchDown(first);
  // Off both buttons nothing is selected, yet the menu still follows the finger; leaving has to
  // end that, or the later tap could be refused as a second finger.
  touchMove(nowhere);
  menu->removeFromParentAndCleanup(false);
  touchUp();
  add(menu);
  tap(first);
  EXPECT_THAT(activated, ElementsAre("a"));
}

/// The menu sits in a holder of its own, and a second finger has a button of its own, "other", in a menu
/// over it.
class HeldMenuTest : public MenuTest {
protected:
  void SetUp() override {
    MenuTest::SetUp();
    live = &map;
    holder = CCNode::node();
    menu->removeFromParentAndCleanup(false);
    holder->addChild(menu);
    add(holder);
    other = button("other", nowhere);
    add(CCMenu::menuWithItems({other}), 1)->setPosition({0, 0});
  }

  /// Holds "a" while the second finger presses "other", whose action is recorded and then runs `action`;
  /// says whether the menu had let go of "a" once the second finger lifted. The first finger stays down.
  bool holdWhileTheOtherFingerPresses(const std::function<void()>& action) {
    other->setBlock([this, action] {
      activated.push_back("other");
      action();
    });
    touchDown(first);
    touchDown(nowhere, 1);
    touchUp(1);
    return !a->isSelected();
  }

  CCNode* holder = nullptr;
  CCMenuItem* other = nullptr;
};

// A second finger on a menu of its own hides, disables or covers what the first one holds.
TEST_F(HeldMenuTest, AHeldButtonThatAnotherFingerHidesOrCoversDoesNothing) {
  CCLayer* plain = CCLayer::node();
  CCLayer* dialog = CCLayer::node();
  dialog->setModal(true);

  // A dialog blocks the button even from below, at -5, because it is modal, while a plain layer
  // above it at 5 doesn't.
  const struct {
    const char* change;
    std::function<void()> body;
    bool activates;
  } cases[] = {
      {"nothing", [] {}, true},
      {"a plain layer opens", [&] { add(plain, 5); }, true},
      {"the button is hidden", [&] { a->setVisible(false); }, false},
      {"the menu is hidden", [&] { menu->setVisible(false); }, false},
      {"its parent is hidden", [&] { holder->setVisible(false); }, false},
      {"the menu is switched off", [&] { menu->setEnabled(false); }, false},
      {"the button is disabled", [&] { a->setIsEnabled(false); }, false},
      {"a dialog opens", [&] { add(dialog, -5); }, false},
  };
  for (const auto& [change, body, activates] : cases) {
    const bool isLetGo = holdWhileTheOtherFingerPresses(body);
    touchUp();
    EXPECT_EQ(std::exchange(activated, {}), activates ? Calls({"other", "a"}) : Calls({"other"})) << change;
    // Hiding and the dialog drop the press at once. A disabled button or menu stays pressed until
    // the lift and then does nothing.
    EXPECT_EQ(isLetGo, std::string_view(change).find("hidden") != std::string_view::npos ||
                           std::string_view(change) == "a dialog opens")
        << change;
    for (CCNode* node : {static_cast<CCNode*>(a), static_cast<CCNode*>(menu), holder}) node->setVisible(true);
    menu->setEnabled(true);
    a->setIsEnabled(true);
    plain->removeFromParent();
    dialog->removeFromParent();
  }
  // Every finger that the map was told of came back to it, once.
  EXPECT_EQ(std::ranges::count(map.calls, "finger"), std::ranges::count(map.calls, "ended"));
}

// Shown again before the finger lifts, a button that was hidden under it still does nothing.
TEST_F(HeldMenuTest, AHeldButtonHiddenAndShownAgainDoesNothing) {
  const auto blink = [](CCNode* node) {
    // The node ends as visible as it began, so a look at it on the lift alone would miss the
    // change.
    return [node] {
      node->setVisible(false);
      node->setVisible(true);
    };
  };
  const struct {
    const char* hidden;
    std::function<void()> blink;
    bool activates;
  } cases[] = {
      {"nothing", [] {}, true},
      {"the other button", blink(other), true},
      {"the button", blink(a), false},
      {"the menu", blink(menu), false},
      {"its parent", blink(holder), false},
  };
  for (const auto& [hidden, body, activates] : cases) {
    // By another finger, whose own touch is still being served.
    const bool isLetGo = holdWhileTheOtherFingerPresses(body);
    touchMove(first + Point{1, 0});
    touchUp();
    EXPECT_EQ(std::exchange(activated, {}), activates ? Calls({"other", "a"}) : Calls({"other"})) << hidden;
    EXPECT_EQ(isLetGo, !activates) << hidden;

    // Between touches, by the game's own doing.
    touchDown(first);
    // Now no touch is being served, and the button has to be let go right away.
    body();
    EXPECT_EQ(a->isSelected(), activates) << hidden;
    touchUp();
    EXPECT_EQ(std::exchange(activated, {}), activates ? Calls({"a"}) : Calls()) << hidden;

    // The menu takes the next press as ever.
    tap(first);
    EXPECT_THAT(std::exchange(activated, {}), ElementsAre("a")) << hidden;
  }
  EXPECT_EQ(std::ranges::count(map.calls, "finger"), std::ranges::count(map.calls, "ended"));
}

TEST_F(MenuTest, ADialogThatOpensOnItsOwnLetsGoOfTheHeldButtonAtOnceAndTakesTapsItself) {
  CCLayer* dialog = CCLayer::node();
  dialog->setModal(true);
  CCMenuItem* inside = button("inside", nowhere);
  CCMenu* dialogMenu = CCMenu::menuWithItems({inside});
  dialogMenu->setPosition({0, 0});
  dialog->addChild(dialogMenu);

  touchDown(first);
  runSeconds(0.2);
  // At -1 the dialog lies under the menu but is modal, and no touch comes in to tell the menu of
  // it.
  add(dialog, -1);
  EXPECT_FALSE(a->isSelected());
  runSeconds(0.2);
  EXPECT_FLOAT_EQ(a->scale(), 1);
  touchDown(nowhere, 1);
  touchUp(1);
  // The first finger is still down; sliding onto b must not start a press there.
  touchMove(second);
  touchUp();
  EXPECT_THAT(activated, ElementsAre("inside"));

  // A button that opens the dialog ends its own press as before.
  dialog->removeFromParent();
  a->setBlock([&] {
    activated.push_back("a");
    add(dialog, -1);
  });
  live = &map;
  tap(first);
  EXPECT_THAT(activated, ElementsAre("inside", "a"));
  // The press ends once, by its own action, though the dialog opens in the middle of it.
  EXPECT_THAT(map.calls, ElementsAre("began", "finger", "ended"));
}

TEST_F(MenuTest, LayoutsCentreTheItems) {
  const std::vector<CCMenuItem*> items{button("", {}, {40, 20}), button("", {}, {31, 10}),
                                       button("", {}, {20, 30})};
  // Scaled, this item is 40 by 60. The alignments in one line count it so; those in columns and
  // rows count 20 by 30.
  items[2]->setScale(2);
  CCMenu* grid = CCMenu::menuWithArray(items);
  const auto positions = [&] {
    return std::vector{items[0]->position(), items[1]->position(), items[2]->position()};
  };

  grid->alignItemsVertically();
  // Heights 20, 10 and 60 with two gaps of 5 make 100, so the first centre is at 50 - 10 = 40.
  EXPECT_THAT(positions(), ElementsAre(Point(0, 40), Point(0, 20), Point(0, -20)));
  grid->alignItemsHorizontallyWithPadding(10);
  EXPECT_THAT(positions(), ElementsAre(Point(-45.5, 0), Point(0, 0), Point(45.5, 0)));
  grid->alignItemsInColumns({2, 1});
  // Rows of 20 and 30 and a gap of 5 make 55. From the top at 27.5 the first item lies 10 lower,
  // 17.5, rounded down to 17; the last lies at 2.5 - 15 = -12.5, which becomes -13.
  EXPECT_THAT(positions(), ElementsAre(Point(-80, 17), Point(80, 22), Point(0, -13)));
  grid->alignItemsInRows({2, 1});
  const std::vector<Point> inRows = positions();
  EXPECT_THAT(inRows, ElementsAre(Point(-15, 17.5), Point(-15, -12.5), Point(20, 15)));

  // Counts that don't add up to the three items, or hold a zero, leave the layout alone. SIZE_MAX
  // + 4 wraps round to 3, so comparing the plain sum would let it through.
  for (const auto& counts : std::vector<std::vector<size_t>>{{}, {2}, {2, 2}, {0, 3}, {SIZE_MAX, 4}}) {
    grid->alignItemsInColumns(counts);
    grid->alignItemsInRows(counts);
    EXPECT_EQ(positions(), inRows);
  }
}

}  // namespace
}  // namespace tib
