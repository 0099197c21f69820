/*
 * Follows a lost run through its stages: the offer to continue, the final panel, and the shops
 * reached from either. The tests let the hero die, answer with a button, and compare gems, lives
 * and the state of the gui, since each edition has its own rules about what a loss costs and when
 * it is charged. Waits matter here, because panels move in and their buttons become live only
 * after a while. Lives are stored as text, so they are compared with a Value holding a string
 * where the stored form counts.
 */
#include "game/level/objects/gameTutorial.h"
#include "game/popups/characterPopup.h"
#include "game/popups/coinPopup.h"
#include "tests/game/gui/GuiTest.h"
#include "tests/support/Drawn.h"

namespace tib {
namespace {

class LosingTest : public GuiTest {
protected:
  /// A level that a player at progress 3 can have reached, so that its save keeps the progress.
  static constexpr int beginnersLevel = 3;

  // The two seconds give the offer time to come in and its buttons time to become live.
  void dieAndPress(std::string_view action) {
    die();
    wait(2);
    press(action);
  }
};

TEST_F(LosingTest, ContinuesGrowDearerUntilTheShopOpens) {
  start();
  dieAndPress("pushPlayOn");
  // The first continue costs 18 gems and the second 26, so 50 goes to 32 and then to 6. The third
  // costs more than 6, and the shop opens with nothing taken.
  EXPECT_EQ(key::gems.asInt(), 32);
  EXPECT_EQ(gui().iHerz(), 2);
  dieAndPress("pushPlayOn");
  EXPECT_EQ(key::gems.asInt(), 6);
  EXPECT_EQ(gui().iHerz(), 3);

  dieAndPress("pushPlayOn");
  EXPECT_EQ(key::gems.asInt(), 6);
  ASSERT_TRUE(find<coinPopup>());
  EXPECT_EQ(find<coinPopup>()->zOrder(), 99);
  // No life is charged as long as the player has not given up.
  EXPECT_EQ(key::lives.asInt(), 5);
}

TEST_F(LosingTest, AnOfferLeftAloneLapsesAndCostsALife) {
  start();
  const int losses = key::gameOverTracking.asInt();
  die();
  // The offer stands for exactly 900 frames, or 15 seconds, before the game treats it as refused.
  EXPECT_EQ(framesUntil([] { return gui().Pause(); }), 900);
  EXPECT_EQ(key::lives.value(), Value("4"));
  EXPECT_EQ(key::gameOverTracking.asInt(), losses + 1);
  EXPECT_EQ(timesPlayed("GameOver.caf"), 1);
  // The sound comes between 2.0 and 2.3 seconds after the offer lapses, and the button is live by
  // 2.6.
  wait(2.0);
  EXPECT_EQ(timesPlayed("LostALife.caf"), 0);
  wait(0.3);
  EXPECT_EQ(timesPlayed("LostALife.caf"), 1);
  EXPECT_FALSE(isLive("pushMainMenu"));
  wait(0.3);
  EXPECT_TRUE(isLive("pushMainMenu"));
}

// Only edition 1 counts the offer down; the others wait for the player.
TEST_F(LosingTest, OnlyEditionOneCountsTheOfferDown) {
  for (const std::string_view edition : {"2", "3", "duskvale"}) {
    SCOPED_TRACE(edition);
    use(edition);
    start({{key::firstDeath, 1}});
    die();
    // Longer than the 15 seconds after which edition 1 gives up by itself.
    wait(20);
    EXPECT_EQ(state().offer.fiveSecLeftBG, nullptr);
    EXPECT_EQ(state().offer.fiveSecLeftNumberValue, -1);
    EXPECT_TRUE(isLive("pushPlayOn"));
    EXPECT_TRUE(isLive("pushGiveUp"));
  }
}

TEST_F(LosingTest, FreeContinuesAndVideosCostNoGems) {
  start({{key::freeTimeBacks, 1}, {key::adsEnabled, 1}, {key::brindlemas, true}});
  // The free continue is used before a video is offered, and it does not count as a try.
  dieAndPress("pushPlayOn");
  EXPECT_FALSE(gui().bGameOver());
  EXPECT_EQ(key::freeTimeBacks.asInt(), 0);
  EXPECT_EQ(key::timeTries.asInt(), 0);

  dieAndPress("pushPlayOn");
  // The run stays over while the video plays and resumes only when it has ended.
  EXPECT_TRUE(gui().bGameOver());
  framesUntil([] { return !gui().bGameOver(); }, 3000);
  EXPECT_EQ(key::gems.asInt(), 50);
}

TEST_F(LosingTest, TheLastLifeCanBeBoughtBack) {
  start({{key::lives, "1"}});
  die();
  // With the last life there is no offer to wait for, so it is charged at once.
  EXPECT_EQ(key::lives.value(), Value("0"));
  EXPECT_FALSE(state().offer.timeBackMenu);
  wait(3);

  run("service store fails");
  // The error is a picture that comes and goes, so it is looked for among the sprites on the scene
  // each time.
  const auto showsError = [&] {
    return std::ranges::any_of(findAll<CCSprite>(),
                               [](CCSprite* sprite) { return shows(sprite, "errorIAP.png"); });
  };
  press("pushextraTrialAndHeart");
  framesUntil(showsError);
  // The notice stays for about 165 frames, or 2.75 seconds, and then clears the way for another
  // try.
  EXPECT_NEAR(framesUntil([&] { return !showsError(); }), 165, 3);

  run("service store buys");
  press("pushextraTrialAndHeart");
  framesUntil([] { return !gui().bGameOver(); });
  EXPECT_EQ(key::lives.value(), Value("2"));
  EXPECT_TRUE(level().rewind.timeBackEnabled);

  // The run is an ordinary one again, and a second transaction leaves it alone.
  wait(4);
  // A transaction that arrives again must not bring the hero back a second time.
  act([] { gui().extraLifeBuyed(); });
  EXPECT_FALSE(level().rewind.timeBackEnabled);
  pause();
  press("pushRestart");
  EXPECT_TRUE(isLive("pushRestartMenuClose"));
}

TEST_F(LosingTest, ShopsKeepTheCoinsOfTheRun) {
  use("duskvale");
  // 17 gems are one short of the 18 for a continue, so the button leads to the shop. The 7 coins
  // must be in the purse by then.
  start({{key::gems, 17}, {key::coinPurse, 0}});
  act([] { gui().addCoin(7); });
  dieAndPress("pushPlayOnForward");
  ASSERT_TRUE(find<coinPopup>());
  EXPECT_EQ(key::coinPurse.asInt(), 7);

  use("3");
  // The same must hold for the character shop, which opens from the final panel.
  start({{key::coinPurse, 0}});
  act([] { gui().addCoin(7); });
  dieAndPress("pushGiveUp");
  wait(3);
  press("pushNext");
  ASSERT_TRUE(find<characterPopup>());
  EXPECT_EQ(key::coinPurse.asInt(), 7);
}

TEST_F(LosingTest, DuskvaleGivesTheFirstBubbleOnceAndSellsNoneAfterGivingUp) {
  use("duskvale");
  start({{key::firstDeath, 0}});
  die();
  wait(4);
  EXPECT_FALSE(isLive("pushGiveUp"));
  press("pushPlayOnForward");
  EXPECT_EQ(key::gems.asInt(), 50);
  EXPECT_TRUE(gui().Pause()) << "the hint of the free bubble waits for a tap";
  EXPECT_TRUE(find<gameTutorial>());
  wait(1.5);
  // The bubble's hint keeps the game paused, and this tap lets play go on.
  tap({200, 150});
  EXPECT_FALSE(gui().Pause());
  EXPECT_EQ(key::firstDeath.asInt(), 1);

  // The first round buys a bubble for 18 gems, which leaves 32. The second gives up, after which
  // no bubble may be on sale.
  for (const std::string_view answer : {"pushPlayOnForward", "pushGiveUp"}) {
    wait(10);
    act([] { gameEngine::sharedInstance()->GameOver(); });
    wait(4);
    press(answer);
    EXPECT_FALSE(find<gameTutorial>());
  }
  EXPECT_EQ(key::gems.asInt(), 32) << "the second bubble is sold, and shows no hint";
  EXPECT_FALSE(isLive("pushPlayOnForward"));
}

TEST_F(LosingTest, DuskvalesFirstBubbleIsPointedAtOverNoOtherButton) {
  for (const std::string_view device : {"phone", "phone-small", "tablet"}) {
    SCOPED_TRACE(device);
    use("duskvale", device);
    start({{key::firstDeath, 0}});
    die();
    wait(4);
    const Gui::ContinueOffer& offer = state().offer;
    // The search is limited to the button that the finger belongs to.
    const std::vector<CCSprite*> sprites = findAll<CCSprite>(offer.timeBackPlayOn);
    const auto finger =
        std::ranges::find_if(sprites, [](const CCSprite* sprite) { return shows(sprite, "finger.png"); });
    ASSERT_NE(finger, sprites.end());
    const std::optional<Rect> hand = drawnBox(**finger);
    const std::optional<Rect> giveUp = drawnBox(*offer.timeBackGiveUp);
    const std::optional<Rect> target = drawnBox(*offer.timeForwardPlayOn);
    // All three are dereferenced below, so this has to stop the test if one is empty.
    ASSERT_TRUE(hand && giveUp && target);
    // The two checks differ in strictness: the finger's drawing must stay out of the give-up
    // button, while for the target it is enough that the boxes meet.
    EXPECT_FALSE(drawsInto(**finger, *giveUp)) << describe(*hand) << " over " << describe(*giveUp);
    EXPECT_TRUE(overlap(*hand, *target));
  }
}

TEST_F(LosingTest, HeartLivesAreSpentOnlyWhenTheRunIsReallyOver) {
  // One row is one loss. Progress matters because beginners are not charged: in edition 1, a
  // single life is lost at progress 10 but kept at progress 3.
  struct Case {
    const char* edition;
    const char* lives;
    int progress;
    bool unlimited;
    bool offersContinue;
    const char* livesLeft;
    bool isLastLife;
    /// On the panel, before the new count drops in.
    const char* shownBefore;
  };
  const Case cases[] = {
      {"1", "5", 10, false, true, "4", false, "05"},       {"1", "1", 10, false, false, "0", true, "01"},
      {"1", "1", 3, false, false, "1", false, "01"},       {"1", "0", 10, false, false, "0", true, "00"},
      {"1", "1", 10, true, false, "1", false, "01"},       {"2", "2", 10, false, true, "1", false, "02"},
      {"duskvale", "0", 3, false, true, "0", false, "00"}, {"duskvale", "1", 3, true, true, "1", false, "01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("edition {}, lives {}, progress {}", c.edition, c.lives, c.progress));
    use(c.edition);
    start({{key::lives, c.lives},
           {key::highestLevel, c.progress},
           {key::unlimitedHearts, c.unlimited},
           {key::availableHearts, 7},
           {key::livesRefillStart, Value()}},
          beginnersLevel);
    die();
    // The cast turns the menu's pointer into a yes or no that can be compared with the table.
    ASSERT_EQ(static_cast<bool>(state().offer.timeBackMenu), c.offersContinue);
    if (c.offersContinue) {
      EXPECT_EQ(key::lives.value(), Value(c.lives)) << "the offer itself costs nothing";
      wait(4);
      // Only refusing the offer charges the life; without an offer that has already happened in
      // die.
      press("pushGiveUp");
    }
    EXPECT_EQ(key::lives.value(), Value(c.livesLeft));
    EXPECT_EQ(state().course.totalGameOver, c.isLastLife);
    EXPECT_EQ(static_cast<bool>(state().lost.BuyExtraLifeMenu), c.isLastLife);
    EXPECT_EQ(state().shared.LifeGOFont->string(), c.shownBefore);
    // The broken heart shows exactly when the count has changed. The string_view makes this a
    // comparison of text and not of addresses.
    EXPECT_EQ(state().lost.heartBrokeLeft->visible(), std::string_view(c.livesLeft) != c.lives);
    // The clock starts when the count stands one below the most. The most is 7 here and no row
    // ends at 6, so it must stay unset.
    EXPECT_FALSE(key::livesRefillStart.exists());
  }
}

TEST_F(LosingTest, TheRefillClockStartsOneBelowTheMost) {
  // Whether or not the loss cost anything.
  for (const int progress : {10, 3}) {
    // Both rounds end at 9 of 10: at progress 10 a life is taken from 10, at progress 3 the 9 are
    // left as they were.
    start({{key::lives, progress > 4 ? "10" : "9"},
           {key::highestLevel, progress},
           {key::availableHearts, 10},
           {key::livesRefillStart, Value()}},
          beginnersLevel);
    dieAndPress("pushGiveUp");
    EXPECT_EQ(key::lives.value(), Value("9"));
    EXPECT_TRUE(key::livesRefillStart.exists());
  }
}

TEST_F(LosingTest, ATournamentAllowsOneContinueAndCostsLeaguePoints) {
  start({}, 9, RunKind::daily);
  // The one continue is used up here, so the second death goes straight to the final panel.
  dieAndPress("pushPlayOn");
  die();
  EXPECT_FALSE(state().offer.timeBackMenu);
  EXPECT_EQ(key::newEloPoints.asInt(), -15);
  // With no offer to refuse and lives to spare, the loss costs none, and the panel says so.
  EXPECT_EQ(key::lives.value(), Value("5"));
  EXPECT_EQ(state().shared.LifeGOFont->string(), "05");
  EXPECT_FALSE(state().lost.heartBrokeLeft->visible());
}

// Edition 2 has speed levels among its first worlds (its level 20), where a first death brings the final
// panel.
TEST_F(LosingTest, ASpeedLevelOffersNoContinue) {
  for (const bool isSpeedLevel : {false, true}) {
    SCOPED_TRACE(isSpeedLevel ? "speed level" : "ordinary level");
    use("2");
    start();
    if (isSpeedLevel) act([] { gui().speedLevel(); });
    die();
    wait(2);
    // The ordinary level runs through the same steps, which shows that the missing offer comes
    // from the speed level and not from the edition.
    EXPECT_EQ(state().offer.timeBackMenu != nullptr, !isSpeedLevel);
    EXPECT_EQ(isLive("pushPlayOn"), !isSpeedLevel);
  }
}

TEST_F(LosingTest, AContinueTakesDownTheResultOfALostRace) {
  use("3");
  start({{key::lives, "1"}, {key::multiplayer, true}});
  const auto showsTime = [&] {
    return std::ranges::any_of(findAll<CCLabelBMFont>(),
                               [](CCLabelBMFont* label) { return label->string() == "999 : 00"; });
  };
  // The count of children before the loss reveals anything the result has hung on the restart
  // button and not taken away again.
  const size_t onRestart = state().shared.Button_Restart->childCount();
  die();
  wait(2);
  EXPECT_TRUE(showsTime());
  // In this state the button continues the run, as the assertion below confirms.
  press("pushNext");
  ASSERT_FALSE(gui().bGameOver());
  EXPECT_FALSE(showsTime());
  EXPECT_EQ(state().shared.Button_Restart->childCount(), onRestart);
  EXPECT_TRUE(state().display.BreakLeiste->visible());
}

TEST_F(LosingTest, BoughtLivesAreDockedOnlyInARace) {
  for (const bool isRace : {false, true}) {
    use("3");
    start({{key::lives, "1"}, {key::multiplayer, isRace}});
    die();
    wait(3);
    set({{slot(1).lifes, 9}, {slot(multiplayerSlot).lifes, 9}});
    // Holds on to the gui so that it can still be read should the call replace it.
    Ref<gameGUI> old = &gui();
    act([] { gui().changeLifeLabel(); });
    EXPECT_EQ(old->state().counters.iLife, isRace ? 8 : 9);
  }
}

TEST_F(LosingTest, TheRestartPopupHidesThePreviewOfTheRunThatStandsOverThePanel) {
  start();
  pause();
  run("service recorder on");
  press("pushRecord");
  wait(1);
  press("pushResume");
  wait(1);
  dieAndPress("pushGiveUp");
  wait(3);
  // The reference keeps the frame alive through the popup, so its visibility can be asked for
  // before and after.
  const Ref<CCSprite> frame = state().video.videoFrame;
  ASSERT_TRUE(frame && frame->visible());
  ASSERT_TRUE(isLive("showScreenRecording"));
  press("pushRestart");
  wait(1);
  ASSERT_TRUE(state().boosts.createRestartBoostMenuVar());
  // The frame stands above the panel and would show through the popup. Hiding it is not enough,
  // since its button must not take a press either; closing the popup brings both back.
  EXPECT_FALSE(frame->visible());
  EXPECT_FALSE(isLive("showScreenRecording"));
  press("pushRestartMenuClose");
  wait(1);
  EXPECT_TRUE(frame->visible());
  EXPECT_TRUE(isLive("showScreenRecording"));
}

}  // namespace
}  // namespace tib
