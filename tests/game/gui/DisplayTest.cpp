/*
 * Checks the display during play: the clock, the counters, the touch controls, the progress bar,
 * the hints and the boost buttons. A test starts the short level, changes the counters directly
 * through the gui or presses buttons, and then reads the state or the stored keys. Direct calls
 * are wrapped in act, while presses and touches take the same way as a player's. Layout is checked
 * by comparing rectangles on the screen for several devices, and colours by reading a screenshot.
 */
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Sounds.h"
#include "game/gui/boosts/BoostButtons.h"
#include "game/popups/boostPopup.h"
#include "tests/game/gui/GuiTest.h"

namespace tib {
namespace {

using DisplayTest = GuiTest;

/// The rectangle on the screen that a node and its children cover, unrotated.
Rect onScreen(const CCNode& node) {
  // Two opposite corners are enough as long as nothing is rotated. Children are taken in
  // recursively whether or not they are visible, so a caller that cares about visibility has to
  // ask for it.
  const Point low = node.convertToWorldSpace({0, 0});
  const Point high = node.convertToWorldSpace(Point(node.contentSize().width, node.contentSize().height));
  Rect box(low, Size(high.x - low.x, high.y - low.y));
  for (size_t i = 0; i < node.childCount(); ++i) {
    const Rect child = onScreen(*node.childAt(i));
    // The box grows to the union of both. If it spans 10 to 30 and a child 25 to 50, left stays 10
    // and the width becomes 40.
    const double left = std::min(box.minX(), child.minX()), bottom = std::min(box.minY(), child.minY());
    box = Rect(left, bottom, std::max(box.maxX(), child.maxX()) - left,
               std::max(box.maxY(), child.maxY()) - bottom);
  }
  return box;
}

TEST_F(DisplayTest, TheClockCountsPlayOnlyAndEndsTheRunOnce) {
  start();
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  const int atStart = gui().iTime();
  // 600 frames are 10 seconds of play.
  frames(600);
  EXPECT_EQ(gui().iTime(), atStart - 10);

  pause();
  const int paused = gui().iTime();
  wait(3);
  EXPECT_EQ(gui().iTime(), paused);
  press("pushResume");
  wait(1);

  // Adding the difference sets the clock to 2, whatever it showed. The 8 seconds that follow run
  // well past zero, so a second ending would have time to play its sound again.
  act([] { gui().addTime(2 - gui().iTime()); });
  sounds();
  wait(8);
  EXPECT_TRUE(state().course.timeOver);
  EXPECT_EQ(state().display.TimeLabel->string(), "000");
  EXPECT_EQ(timesPlayed("GameOver.caf"), 1);
  EXPECT_EQ(state().display.GemsLabel->position(), state().fromCentre(-6, 133));
}

TEST_F(DisplayTest, CountersStayWithinTheirBounds) {
  start({{slot(1).pineCones, 1}});
  // Takes the last cone, and the button for throwing goes with it.
  act([] { gui().subZapfen(); });
  EXPECT_FALSE(state().controls.shoot->visible());
  act([] {
    gui().addAllZapfen();
    gui().addAllHerz();
    gui().addHerz();
    gui().addGoldTopf(7);
  });
  EXPECT_EQ(gui().iZapfen(), 50);
  EXPECT_TRUE(state().controls.shoot->visible());
  // The refill gives 3 hearts, and the single heart after it must not go beyond that.
  EXPECT_EQ(gui().iHerz(), 3);
}

TEST_F(DisplayTest, RefillsLeaveTheRoomOfHelmetAndPackToPickups) {
  start({{key::helmetItemEnabled, true}, {key::packItemEnabled, true}});
  act([] {
    gui().addAllHerz();
    gui().addAllZapfen();
  });
  // Helmet and pack each allow one more than usual, but a refill stops at the ordinary 3 and 50. A
  // single pickup then fills the extra place, giving 4 and 51.
  EXPECT_EQ(gui().iHerz(), 3);
  EXPECT_EQ(gui().iZapfen(), 50);
  act([] {
    gui().addHerz();
    gui().addZapfen();
  });
  EXPECT_EQ(gui().iHerz(), 4);
  EXPECT_EQ(gui().iZapfen(), 51);
}

TEST_F(DisplayTest, GemsThatArriveInMidPlayLeaveTheRunItsCoins) {
  start({{key::gemUpdate, true}, {key::coinPurse, "20"}});
  state().counters.iCoin += 7;
  key::gems.add(18);
  // The run has 20 coins from the purse and 7 of its own. The update has to show the new 68 gems
  // without setting the coins back to the stored 20.
  act([] { gui().updateCoins(); });
  EXPECT_EQ(gui().iCoin(), 27);
  EXPECT_EQ(state().display.GemsLabel->string(), "0068");
  EXPECT_FALSE(gui().Pause());
}

TEST_F(DisplayTest, EachControlIsDrawnOnItsTouchZoneOnEveryDevice) {
  for (const char* device : {"phone", "phone-small", "phone-large", "phone-wide", "tablet", "tablet-hd"}) {
    SCOPED_TRACE(device);
    use("1", device);
    start();
    const Gui::Controls& controls = state().controls;
    for (CCSprite* control : {controls.left, controls.right, controls.jump, controls.shoot}) {
      // Touches 22 units to either side of the centre, scaled to the device, so a zone that has
      // shifted away from its picture misses one of them.
      for (const double side : {-22, 22}) {
        const Point spot = control->position() + state().scaled(side, 0);
        run(fmt::format("down 1 {} {}", spot.x, spot.y));
        frames(1);
        // The first child is the pressed look, visible while the finger is down.
        EXPECT_TRUE(control->childAt(0)->visible()) << spot.x << ", " << spot.y;
        run("up 1");
        frames(50);
      }
    }
  }
}

TEST_F(DisplayTest, TheProgressBarAndTheRaisedGemsLeaveTheirNeighboursRoom) {
  for (const char* device : {"phone", "phone-small", "phone-large", "phone-wide", "tablet", "tablet-hd"}) {
    SCOPED_TRACE(device);
    use("1", device);
    // With none of boost A left, pressing it opens its shop, which raises the gems into the middle
    // of the display.
    start({{key::progressBar, true}, {countKey(Boost::A), 0}, {key::selectedBoost, 1}});
    const Gui::Display& display = state().display;
    const Rect bar = onScreen(*display.progressBack);
    // The casts give both pointers one type, which the braced list needs.
    for (const CCNode* neighbour : {static_cast<const CCNode*>(state().boosts.ButtonBoostQuick.get()),
                                    static_cast<const CCNode*>(state().controls.right.get())}) {
      EXPECT_FALSE(bar.intersects(onScreen(*neighbour)));
    }

    press("pushBoostA");
    wait(1);
    const Rect gems = onScreen(*display.GemsLabel), gem = onScreen(*display.GemAnimation);
    const std::vector<const CCNode*> middle = {display.TimeAnimation.get(), display.TimeLabel.get(),
                                               display.potMarks[0].get(), display.potMarks[1].get()};
    for (const CCNode* node : middle) {
      // A mark may make room by hiding or by standing clear of both the gem and its number. After
      // the shop closes, all of them must be back.
      EXPECT_TRUE(!node->visible() ||
                  (!gems.intersects(onScreen(*node)) && !gem.intersects(onScreen(*node))));
    }
    press("pushClosePopup");
    wait(1);
    for (const CCNode* node : middle) EXPECT_TRUE(node->visible());
  }
}

TEST_F(DisplayTest, TheControlsStandOutFromPaleGround) {
  // The test reads pixels, so the picture has to be drawn.
  options.blind = false;
  constexpr int meadow = 1, clouds = 7;
  for (const int look : {meadow, clouds}) {
    SCOPED_TRACE(look);
    use("1", "phone-small");
    play(onFloor({".   @                       F"}), {.look = look, .keys = {{key::progressBar, true}}});
    wait(1);
    const Image screen = game().host().screenshot();
    const auto brightness = [&](Point spot) {
      // Rows of the screenshot run from the top, while positions run from the bottom: on a height
      // of 320, y 40 is row 280. The result is the sum of three channels, from 0 to 765.
      const uint8_t* pixel = screen.pixel(static_cast<int>(spot.x), static_cast<int>(state().H() - spot.y));
      return pixel[0] + pixel[1] + pixel[2];
    };
    // The arrow in the middle of the button, against the ground beside the button.
    const Point arrow = state().controls.right->position();
    // Half the width reaches the edge, so 0.6 lands just outside: for a button 60 wide, 36 from
    // the centre and 6 beyond the edge.
    const Point ground = arrow + Point(state().controls.right->contentSize().width * 0.6, 0);
    EXPECT_GT(std::abs(brightness(arrow) - brightness(ground)), 120);
  }
}

TEST_F(DisplayTest, TheProgressBarFollowsTheHero) {
  start();
  EXPECT_LT(state().display.progressFill->scaleX(), 0.1);
  runToFinish();
  // The bar need not be quite full, since the run is won on reaching the finish.
  EXPECT_GT(state().display.progressFill->scaleX(), 0.85);
}

TEST_F(DisplayTest, RepeatedSavesCountEverythingOnce) {
  start();
  act([] {
    gui().addCoin(3);
    gui().addPunkte(70);
    gui().saveToUserDefaults();
    gui().addCoin(1);
    // The second save may add only what came since the first. Adding the run's total again would
    // make 7 coins and 140 points.
    gui().saveToUserDefaults();
  });
  EXPECT_EQ(key::totalCoins.asInt(), 4);
  EXPECT_EQ(key::totalPoints.asInt(), 70);
}

TEST_F(DisplayTest, FiveDifferentLettersEarnTheMedal) {
  use("duskvale");
  start();
  act([] {
    gui().addMedalGUI();
    // The second 2 is a repeat and 9 is no letter of the medal, so 2, 5, 1 and 3 make four. The 4
    // that follows is the fifth.
    for (const int letter : {2, 2, 5, 9, 1, 3}) EXPECT_FALSE(gui().addMedal(letter));
    EXPECT_FALSE(key::tempMedal.asBool());
    EXPECT_TRUE(gui().addMedal(4));
  });
  EXPECT_TRUE(key::tempMedal.asBool());
}

TEST_F(DisplayTest, AHintStopsTheClockAndLetsOnlyItsBoostThrough) {
  start({{countKey(Boost::A), 2}, {countKey(Boost::C), 0}});
  act([] { gui().startTutorial(4); });
  const int time = gui().iTime();
  // The hint asks for boost C, so this press must neither use up an A nor set the clock going.
  press("pushBoostA");
  wait(3);
  EXPECT_EQ(countKey(Boost::A).asInt(), 2);
  EXPECT_EQ(gui().iTime(), time);

  // There is no C in stock, and the hint still lets it work.
  press("pushBoostC");
  EXPECT_EQ(state().hint.tutorialPause, 0);
  EXPECT_GT(hero().powers.immortal, 60);

  act([] { gui().startTutorial(6); });
  wait(1);
  // This hint ends with a tap on the open screen instead of a boost.
  tap({20, 150});
  EXPECT_EQ(state().hint.tutorialPause, 0);
}

// Duskvale sells no boost C: its third button always chooses the flying start for the next run.
TEST_F(DisplayTest, DuskvalesThirdBoostInPlayChoosesTheFlyingStart) {
  use("duskvale");
  start({{countKey(Boost::C), 2}, {countKey(Boost::E), 1}, {selectedKey(Boost::C), false}});
  press("pushBoostC");
  EXPECT_EQ(countKey(Boost::C).asInt(), 2);
  EXPECT_EQ(countKey(Boost::E).asInt(), 1);
  // Boost C would have made the hero immortal for longer than this.
  EXPECT_LT(hero().powers.immortal, 60);
  EXPECT_TRUE(selectedKey(Boost::C).asBool());
  EXPECT_FALSE(state().run.boostUsedElo);
  // A second press takes the choice back.
  press("pushBoostC");
  EXPECT_FALSE(selectedKey(Boost::C).asBool());

  // With none left its shop opens, and play goes on.
  act([] { countKey(Boost::E).set(0); });
  press("pushBoostC");
  EXPECT_TRUE(state().course.boostPopupOpen);
  EXPECT_FALSE(state().course.Pause);
  EXPECT_TRUE(boostPopup::sharedInstance());
  EXPECT_EQ(countKey(Boost::C).asInt(), 2);
}

// Every press on it goes to the flying start, so it shows that and what is left of it, not boost C.
TEST_F(DisplayTest, DuskvalesThirdBoostButtonInPlayShowsAndSellsTheFlyingStart) {
  use("duskvale");
  start({{countKey(Boost::C), 2}, {countKey(Boost::E), 0}, {key::gems, 500}});
  // The reference is kept across the purchase, so the button has to be updated in place and not
  // replaced.
  const CCNode& third = *state().boosts.ButtonBoost[2];
  const auto count = [&third] {
    return static_cast<CCLabelBMFont*>(third.getChildByTag(boostTag::count))->string();
  };
  EXPECT_TRUE(shows(third.getChildByTag(boostTag::picture), "Boost5.png"));
  EXPECT_FALSE(third.getChildByTag(boostTag::count)->visible()) << "none left";
  press("pushBoostC");
  ASSERT_TRUE(boostPopup::sharedInstance());
  press("buyBoost", 0);
  EXPECT_LT(key::gems.asInt(), 500);
  // One purchase brings three, and they go to E although the button carries the action of C.
  EXPECT_EQ(countKey(Boost::E).asInt(), 3);
  EXPECT_EQ(countKey(Boost::C).asInt(), 2);
  EXPECT_TRUE(third.getChildByTag(boostTag::count)->visible());
  EXPECT_EQ(count(), "3");
  EXPECT_TRUE(shows(third.getChildByTag(boostTag::picture), "Boost5.png"));
}

// The chooser's third item goes to the flying start too, so it shows that and its count.
TEST_F(DisplayTest, DuskvalesThirdChoiceShowsAndSellsTheFlyingStart) {
  use("duskvale");
  start({{countKey(Boost::C), 2}, {countKey(Boost::E), 0}, {key::gems, 500}, {key::quickChoose, false}});
  press("pushBoostQuick");
  // Kept as a plain pointer to compare with later: the purchase must leave the same chooser
  // standing, or the item below would dangle.
  const CCMenu* chooser = state().boosts.BoostMenuQuickChoose;
  ASSERT_TRUE(chooser);
  const CCNode& third = *chooser->getChildByTag(static_cast<int>(Boost::C));
  const auto count = [&third] {
    return static_cast<CCLabelBMFont*>(third.getChildByTag(boostTag::count))->string();
  };
  EXPECT_TRUE(shows(third.getChildByTag(boostTag::picture), "Boost5.png"));
  // Here an empty stock is written out as 0, while the button in play hides its count.
  EXPECT_EQ(count(), "0");
  wait(0.5);
  press("pushQuickChooseMenu", static_cast<int>(Boost::C));
  ASSERT_TRUE(boostPopup::sharedInstance());
  press("buyBoost", 0);
  EXPECT_EQ(countKey(Boost::E).asInt(), 3);
  EXPECT_EQ(countKey(Boost::C).asInt(), 2);
  ASSERT_EQ(state().boosts.BoostMenuQuickChoose.get(), chooser);
  EXPECT_EQ(count(), "3");
  EXPECT_TRUE(shows(third.getChildByTag(boostTag::picture), "Boost5.png"));
}

}  // namespace
}  // namespace tib
