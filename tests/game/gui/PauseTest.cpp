/*
 * Drives the pause menu, the boost buttons and the way through losing, continuing and restarting
 * on a running level, then compares node positions, saved keys and live buttons with what each
 * step should leave. A test starts a level with chosen saved keys, presses handlers by name and
 * lets frames or seconds pass before it reads the state, because the menus slide and the changes
 * take time. A restart takes two presses of the same handler: the first opens the boost menu, the
 * second starts the level.
 */
#include "game/common/Nodes.h"
#include "game/popups/boostPopup.h"
#include "game/shell/MyNavigationController.h"
#include "platform/services/ControllerDiscovery.h"
#include "tests/game/gui/GuiTest.h"

namespace tib {
namespace {

class PauseTest : public GuiTest {
protected:
  // Flattens seven nodes into x, y pairs and adds two scales, 16 numbers in a fixed order, so that
  // two calls can be compared item by item.
  static std::vector<double> displayPlacement() {
    const Gui::Display& display = state().display;
    std::vector<double> numbers;
    for (const CCNode* node : std::initializer_list<CCNode*>{
             display.CoinAnimation, display.CoinsLabel, display.GemAnimation, display.GemsLabel,
             display.progressBack, display.Herz[0], state().boosts.ButtonBoostQuick}) {
      numbers.insert(numbers.end(), {node->position().x, node->position().y});
    }
    numbers.insert(numbers.end(), {display.CoinAnimation->scaleX(), display.GemAnimation->scaleX()});
    return numbers;
  }

  // Holds finger 1 on the button until its counter equals `count`, then lets go. The comparison is
  // for equality, so `count` must be a value the counter really takes. The last two frames let the
  // release take effect before the caller reads the state.
  void holdQuickButton(int count) {
    const Point spot = state().boosts.ButtonBoostQuick->position();
    run(fmt::format("down 1 {} {}", spot.x, spot.y));
    framesUntil([&] { return state().boosts.ButtonBoostQuickCounter == count; });
    run("up 1");
    frames(2);
  }
};

TEST_F(PauseTest, TheDisplayReturnsToWhereItBegan) {
  start();
  const std::vector<double> atStart = displayPlacement();
  for (int cycle = 0; cycle < 5; ++cycle) {
    pause();
    EXPECT_NEAR(state().shared.Button_Resume->position().x, state().W() - 100, 0.01);
    press("pushResume");
    // The level runs on only once the menu has gone, about 45 frames after the press, so the next
    // cycle begins from a finished resume.
    EXPECT_NEAR(framesUntil([] { return !gui().Pause(); }), 45, 3);
  }
  // Dying and playing on moves the display by another way than the pause does, and it too must
  // lead back to the starting placement.
  die();
  wait(0.5);
  press("pushPlayOn");
  wait(3);
  EXPECT_THAT(displayPlacement(), testing::Pointwise(testing::DoubleNear(0.01), atStart));
}

TEST_F(PauseTest, TheProgressBarRisesOnlyAboveABanner) {
  for (const bool banners : {false, true}) {
    SCOPED_TRACE(banners ? "with banners" : "with ads but no banners");
    start({{key::adsEnabled, 1}, {key::brindlemas, banners}, {key::progressBar, true}});
    act([] { MyNavigationController::current()->createAdView(); });
    const double home = state().display.progressBack->position().y;
    pause();
    // The bar moves over time, so it is measured a second after the pause. With banners it must
    // have risen by more than a tenth of the screen's height, without them by no more than 0.01.
    wait(1);
    const double paused = state().display.progressBack->position().y;
    if (banners) {
      EXPECT_GT(paused, home + 0.1 * state().H());
    } else {
      EXPECT_NEAR(paused, home, 0.01);
    }
  }
}

// With a score, 10 lives become 9 and the refill clock starts. Without one, the lives stay at 10
// and the clock's key stays absent. The chosen boost is paid for either way, from 2 to 1.
TEST_F(PauseTest, ARestartCostsALifeOnlyAfterScoring) {
  for (const bool hasScored : {true, false}) {
    use("1");
    start({{key::lives, "10"}, {countKey(Boost::A), 2}, {key::livesRefillStart, Value()}});
    if (hasScored) act([] { gui().addPunkte(10); });
    // The title's sheet stays loaded in the game, with a blank frame of the same name.
    act([] { loadSheet("Menu.plist"); });
    pause();
    press("pushRestart");
    bool showsPlay = false;
    for (CCMenuItemSprite* item : findAll<CCMenuItemSprite>(state().boosts.PopUpMapBoost)) {
      showsPlay = showsPlay || shows(item->normalImage(), "Button_Play.png");
    }
    EXPECT_TRUE(showsPlay) << "the play button has its picture";
    press("pushBoostA");
    // The engine is remembered before the second press, so that `awaitLevel` can tell the new
    // level from the one being left.
    const CCNode* old = gameEngine::sharedInstance();
    press("pushRestart");
    EXPECT_EQ(key::lives.value(), Value(hasScored ? "9" : "10"));
    EXPECT_EQ(key::livesRefillStart.exists(), hasScored);
    awaitLevel(game(), old);
    EXPECT_EQ(countKey(Boost::A).asInt(), 1);
  }
}

TEST_F(PauseTest, TheConesOfBoostBLastThroughARestartIntoTheBossFight) {
  start({{countKey(Boost::B), 2}, {slot(1).pineCones, 3}});
  press("pushBoostB");
  frames(2);
  // The boost replaces the 3 cones of the slot with 50, and this number must outlast both the new
  // level and the boss's bar.
  ASSERT_EQ(gui().iZapfen(), 50);
  pause();
  press("pushRestart");
  const CCNode* old = gameEngine::sharedInstance();
  press("pushRestart");
  awaitLevel(game(), old);
  ASSERT_EQ(gui().iZapfen(), 50);
  act([] { gui().addWizardBalken(); });
  EXPECT_EQ(gui().iZapfen(), 50);
}

TEST_F(PauseTest, ABoostIsPaidForOnlyWhenItWorks) {
  start({{countKey(Boost::A), 1}, {slot(1).hearts, 3}, {key::selectedBoost, 0}});
  // With all three hearts the boost has nothing to do, so the count stays at 1. Once a heart is
  // lost, the same press takes it to 0 and makes this boost the selected one.
  press("pushBoostA");
  EXPECT_EQ(countKey(Boost::A).asInt(), 1);

  act([] { gui().subHerz(); });
  press("pushBoostA");
  EXPECT_EQ(countKey(Boost::A).asInt(), 0);
  EXPECT_EQ(key::selectedBoost.asInt(), 1);
  EXPECT_FALSE(state().boosts.ButtonBoost[0]->getChildByTag(1)->visible());

  // With none left, a press opens the shop popup and pauses the game, and closing the popup
  // resumes it.
  press("pushBoostA");
  wait(1);
  ASSERT_TRUE(find<boostPopup>());
  EXPECT_TRUE(gui().Pause());
  press("pushClosePopup");
  wait(1);
  EXPECT_FALSE(gui().Pause());
}

// The border lies between 60 and 61 counts. Released at 60, the button uses the selected boost, so
// 2 become 1. At 61 it opens the menu for choosing another.
TEST_F(PauseTest, TheQuickButtonTellsAPressFromAHold) {
  start({{countKey(Boost::C), 2}, {key::selectedBoost, 3}});
  holdQuickButton(60);
  EXPECT_EQ(countKey(Boost::C).asInt(), 1);
  EXPECT_FALSE(state().boosts.BoostMenuQuickChoose);

  holdQuickButton(61);
  ASSERT_TRUE(state().boosts.BoostMenuQuickChoose);
  EXPECT_EQ(state().boosts.BoostMenuQuickChoose->childCount(), 5u);
  wait(0.5);
  // Choosing stores the new selection and closes the menu.
  press("pushQuickChooseMenu", 2);
  EXPECT_EQ(key::selectedBoost.asInt(), 2);
  EXPECT_FALSE(state().boosts.BoostMenuQuickChoose);
}

TEST_F(PauseTest, TheRecorderNeverOutlivesItsButton) {
  start();
  pause();
  // With the service off, the press must leave no recording behind, and the button must show its
  // start picture again.
  run("service recorder off");
  press("pushRecord");
  wait(0.5);
  EXPECT_FALSE(state().video.recording);
  EXPECT_EQ(static_cast<CCSprite*>(state().shared.Button_Record->normalImage())->textureRect(),
            frameSprite("startRecord.png")->textureRect());

  run("service recorder on");
  press("pushRecord");
  wait(1.5);
  EXPECT_TRUE(ScreenRecorder::shared().isRecording());
  // Leaving for the main menu, with the recording still running, has to stop it.
  press("pushMainMenu");
  wait(2);
  EXPECT_FALSE(ScreenRecorder::shared().isRecording());
}

TEST_F(PauseTest, ResumingEndsTheControllerSearch) {
  start();
  pause();
  press("pushSearchController");
  EXPECT_TRUE(ControllerDiscovery::shared().isSearching());
  EXPECT_FALSE(state().shared.spinner->isAnimating());
  press("pushResume");
  EXPECT_FALSE(ControllerDiscovery::shared().isSearching());
}

TEST_F(PauseTest, EveryEditionPausesContinuesLosesAndWins) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    // The editions also differ in device and language here, so the menus are laid out in more than
    // one shape.
    use(edition, edition == "2" ? "tablet" : "phone-wide");
    start({{key::language, edition == "3" ? "GER" : "FRA"}});
    pause();
    press("pushRestart");
    press("pushRestartMenuClose");
    press("pushResume");
    wait(1);

    die();
    wait(2);
    press(edition == "duskvale" ? "pushPlayOnForward" : "pushPlayOn");
    EXPECT_EQ(key::gems.asInt(), 32);
    wait(2);
    act([] { gameEngine::sharedInstance()->GameOver(); });
    wait(4);
    press("pushGiveUp");
    awaitButtons();
    EXPECT_EQ(key::lives.asInt(), 4);

    const CCNode* old = gameEngine::sharedInstance();
    press("pushRestart");
    press("pushRestart");
    awaitLevel(game(), old);
    // Jumps to the last part, since a win in an earlier one would lead to the next part instead of
    // the end of the level.
    state().run.currentPartGlobal = state().run.levelPartsGlobal;
    runToFinish();
    awaitButtons();
    press("pushNext");
    wait(2);
    EXPECT_EQ(sceneName(), "MapScene");
  }
}

TEST_F(PauseTest, AMenuThatIsReopenedWhileItLeavesStays) {
  start();
  wait(1);
  pause();
  press("pushResume");
  // As the boost shop does when it closes.
  act([] { gui().updateCoins(); });
  // The condition itself asks for the pause each time it is checked, so the menu is called back at
  // the first moment the game accepts it. The two seconds afterwards outlast the old departure,
  // which must not take the reopened menu away.
  framesUntil([] {
    gui().pushBreak();
    return gui().Pause();
  });
  wait(2);
  EXPECT_TRUE(isLive("pushResume"));
}

}  // namespace
}  // namespace tib
