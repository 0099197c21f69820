/*
 * Wins levels of each kind and checks what the win screen saves, plays and draws. A test prepares
 * the run with pots, clock or points, ends it, and waits for the tally or the buttons, since the
 * results are counted up over many frames. The saved keys are then compared with the values before
 * the win. The later tests measure drawn boxes and pixels on every device, where the layout of the
 * picture, board and ribbon differs.
 */
#include <set>

#include "engine/core/nodes/CCLayerColor.h"
#include "engine/core/nodes/CCScene.h"
#include "game/common/Layout.h"
#include "game/gui/outside/Outside.h"
#include "game/menu/StoryLayer.h"
#include "game/popups/ratePopup.h"
#include "platform/host/Device.h"
#include "platform/services/Dialogs.h"
#include "tests/game/gui/GuiTest.h"
#include "tests/support/Drawn.h"

namespace tib {
namespace {

using testing::HasSubstr;

class WinningTest : public GuiTest {
protected:
  // The pots go in before the win, as the tally counts what the run holds when it ends.
  void winWithPots(std::initializer_list<int> pots) {
    act([&] {
      for (const int pot : pots) gui().addGoldTopf(pot);
    });
    win();
  }

  // Sets the run's clock directly, so that a time bonus can be foreseen without playing for that
  // long.
  void setClock(int seconds) { state().counters.iTime = seconds; }
};

TEST_F(WinningTest, TheNewestLevelRaisesProgressAndAWorseReplayChangesNothing) {
  start({{key::highestLevel, 5}}, 5);
  winWithPots({1, 3});
  // Level 5 has its code at index 4, as the list counts from 0. Pots 1 and 3 give the code 7.
  EXPECT_EQ(key::potCodes.intAt(4), 7);
  EXPECT_EQ(key::newWheelGoldPots.asInt(), 2);
  // `timesPlayed` counts the sounds since it was last asked. The first wait therefore ends with
  // the first cup, and the second begins at nought and measures the 42 frames to the next cup.
  const auto lands = [&] { return timesPlayed("GoldCupLevelComplete.caf") > 0; };
  EXPECT_NEAR(framesUntil(lands), 120, 2);
  EXPECT_NEAR(framesUntil(lands), 42, 2);
  EXPECT_NEAR(framesUntil([] { return !state().won.startTimePoints; }), 72, 2);
  awaitButtons();
  EXPECT_EQ(key::highestLevel.asInt(), 6);
  press("pushNext");
  wait(1.6);
  EXPECT_EQ(sceneName(), "MapScene");
  wait(5);
  EXPECT_EQ(key::leaguePoints.asInt(), 5);

  // `potCodes` is not set again, so the 7 of the first run is still stored. A single pot must not
  // replace it, and with level 6 already open, winning level 5 opens nothing.
  start({{key::highestLevel, 6}}, 5);
  winWithPots({2});
  awaitTally();
  EXPECT_EQ(key::potCodes.intAt(4), 7);
  EXPECT_EQ(key::highestLevel.asInt(), 6);
}

TEST_F(WinningTest, ATournamentPaysForPotsAndTimeButLeavesTheCampaignAlone) {
  start({{key::currentLevel, 10}}, 10, RunKind::daily);
  setClock(151);
  winWithPots({1, 2, 3});
  awaitButtons();
  // The lobby itself would take the points at once.
  routes().lobbyScene = [] { return CCScene::node(); };
  press("pushNext");
  // Three pots and a clock of 151 give 13 points. The campaign's record stays at 10, and the pots
  // of level 10, at index 9, stay at 0.
  EXPECT_EQ(key::newEloPoints.asInt(), 13);
  EXPECT_EQ(key::highestLevel.asInt(), 10);
  EXPECT_EQ(key::potCodes.intAt(9), 0);
  wait(1.1);
  EXPECT_FALSE(find<gameGUI>());
}

TEST_F(WinningTest, ABonusLevelTurnsTimeAndConesIntoPoints) {
  start({{slot(1).pineCones, 3}, {key::highestLevel, 1}}, 1, RunKind::bonus);
  setClock(8);
  act([] { gui().addPunkte(900); });
  // Empties the list of sounds heard so far, so that the counts below belong to the end of the
  // level alone.
  sounds();
  act([] { gui().gameOver(); });
  // A second call while the level is already ending must do nothing. If it ran the ending again,
  // the sound would be counted twice.
  act([] { gui().gameOver(); });
  EXPECT_EQ(timesPlayed("Complete.caf"), 1);
  awaitTally();
  EXPECT_EQ(timesPlayed("countWon.caf"), 7);
  // The 900 points of the run stay, and the remaining clock of 8 and the 3 cones add 1211.
  EXPECT_EQ(slot(1).points.asInt(), 900 + 1211);
  EXPECT_EQ(key::highestLevel.asInt(), 1);
}

TEST_F(WinningTest, TheTutorialStepsOnlyAtItsNewestLevel) {
  // Plays one tutorial level to its tally, then quits and launches the game again. What is checked
  // between two steps has therefore lasted through a relaunch. The campaign's `highestLevel` must
  // stay at 1 throughout.
  const auto winStep = [&](int step, const Entries& keys = {}) {
    Entries all = {{key::highestLevel, 1}};
    all.insert(all.end(), keys.begin(), keys.end());
    start(all, firstTutorialLevel + step);
    win();
    awaitTally();
    EXPECT_EQ(key::highestLevel.asInt(), 1);
    quit();
    game();
  };
  winStep(1, {{key::tutorialVar, 1}, {key::tutorialFinish, false}});
  // The first win moved `tutorialVar` from 1 to 2. This replay of the same level must not move it,
  // or the check for step 2 in the loop would find 3.
  winStep(1);
  for (int step = 2; step <= 5; ++step) {
    EXPECT_EQ(key::tutorialVar.asInt(), step);
    EXPECT_FALSE(key::tutorialFinish.asBool());
    winStep(step, {{key::mapLevelAnimation, "4"}});
  }
  // Winning step 5 sets the variable back to 0 instead of 6 and marks the tutorial as finished.
  EXPECT_EQ(key::tutorialVar.asInt(), 0);
  EXPECT_TRUE(key::tutorialFinish.asBool());
  EXPECT_EQ(key::mapLevelAnimation.value(), Value("0"));
}

TEST_F(WinningTest, AnAlternativeLevelKeepsItsBestPotsAndANewMedal) {
  use("duskvale");
  start({{key::alternativePotCodes, ValueArray{3, 0, 0, 0, 0}}}, 2);
  state().run.alternativeLevel = true;
  // Places the run in its last part, so that the win ends the level and reaches the tally.
  state().run.currentPartGlobal = state().run.levelPartsGlobal;
  set({{key::tempMedal, true}});
  winWithPots({1});
  awaitTally();
  // The route at level 2 has its code at index 0, unlike the campaign's list. The stored 3, pot 1
  // and the new medal together give 13.
  EXPECT_EQ(key::alternativePotCodes.intAt(0), 13);
  EXPECT_EQ(key::alternativeRoute1.asInt(), 2);
}

TEST_F(WinningTest, DuskvaleGoesOnToTheNextPartAndItsTournamentTallyEnds) {
  use("duskvale");
  start();
  // With two parts and the first being played, the win saves part 2 as the next one and leaves
  // `highestLevel` at 10, as the level is not yet done.
  act([] { gui().createLevelProgressParts(2, 1); });
  win();
  EXPECT_EQ(key::levelPart.asInt(), 2);
  EXPECT_EQ(key::highestLevel.asInt(), 10);

  use("duskvale");
  start();
  state().run.dailyChallengeAvailable = true;
  state().run.currentPartGlobal = state().run.levelPartsGlobal;
  win();
  awaitTally();
  // The counting sound is started once for the whole tally.
  EXPECT_EQ(timesPlayed("winScoreLoop.caf"), 1);
}

TEST_F(WinningTest, LevelEightOfEditionTwoBringsTheRatingAndTheComic) {
  use("2");
  start({}, 8);
  win();
  awaitTally();
  EXPECT_TRUE(find<ratePopup>());
  EXPECT_TRUE(find<StoryLayer>());
  wait(2);
  // The next button stays dead while the comic covers the screen, even after the two seconds.
  EXPECT_FALSE(isLive("pushNext"));
  act([] {
    // The order matters to the test: the coins are updated while the comic is still there, and the
    // menu must take touches again once it has gone. Both flags have to hold.
    gui().updateCoins();
    gui().removeStoryLayer();
  });
  EXPECT_TRUE(state().shared.PauseMenu->acceptsTouches() && state().shared.PauseMenu->isTouchEnabled());
}

TEST_F(WinningTest, ThePictureOfTheRunIsWhollyOnTheScreenOfEveryDevice) {
  for (const std::string_view edition : {"1", "3"}) {
    for (const Device& device : Device::all()) {
      SCOPED_TRACE(fmt::format("edition {} on the {}", edition, device.name));
      use(edition, device.name);
      start();
      win();
      wait(2);
      ASSERT_TRUE(state().video.videoFrame);
      const std::optional<Rect> frame = drawnBox(*state().video.videoFrame);
      ASSERT_TRUE(frame);
      const Size size = Layout::current().size();
      // The allowed area is the screen less 2 points on each side, which is why the size shrinks
      // by 4.
      EXPECT_TRUE(lieWithin(*frame, Rect({2, 2}, {size.width - 4, size.height - 4}))) << describe(*frame);
    }
  }
}

TEST_F(WinningTest, AKillIsPicturedAndShared) {
  // The picture must hold real pixels here, so drawing is switched on before the level starts.
  options.blind = false;
  start();
  gui().setIAllKills(1);
  EXPECT_EQ(framesUntil([] { return state().video.videoPreviewSprite != nullptr; }), 15);
  win();
  wait(2);
  EXPECT_TRUE(state().video.videoPreviewSprite->visible());
  press("pushImageShare");

  const std::optional<SharedItems>& shared = Dialogs::shared().lastShared;
  ASSERT_TRUE(shared && shared->picture);
  EXPECT_THAT(shared->text, HasSubstr("completed level 10. Can you beat that? Try it out! \n \nhttp"));
  // Gathers the different byte values of the picture. A blank or single-coloured one would have
  // only a handful, so more than 50 shows that a scene was drawn.
  const std::set<uint8_t> shades(shared->picture->pixels.begin(), shared->picture->pixels.end());
  EXPECT_GT(shades.size(), 50u);
}

// The picture of the run stands beside the board (on its left in duskvale, on its right elsewhere), and the
// video button above the heading's ribbon.
TEST_F(WinningTest, ThePictureOfTheRunAndTheVideoButtonStandClearOfTheBoard) {
  for (const std::string_view edition : {"1", "2", "3", "duskvale"}) {
    for (const Device& device : Device::all()) {
      SCOPED_TRACE(fmt::format("edition {} on the {}", edition, device.name));
      use(edition, device.name);
      start();
      state().run.currentPartGlobal = state().run.levelPartsGlobal;
      win();
      awaitTally();
      wait(1.5);
      CCSprite* heading = nullptr;
      // The heading is recognised by the file of its texture. The cast-off textures without a path
      // simply do not match.
      for (CCSprite* sprite : findAll<CCSprite>()) {
        const CCTexture2D* texture = sprite->texture();
        if (texture && CCTextureCache::sharedTextureCache()->getTexturePath(texture).find(
                           "WonHead_English") != std::string::npos)
          heading = sprite;
      }
      ASSERT_TRUE(heading && state().video.videoFrame && state().shared.GameOverBack);
      const std::optional<Rect> ribbon = drawnBox(*heading);
      const std::optional<Rect> board = drawnBox(*state().shared.GameOverBack);
      ASSERT_TRUE(ribbon && board);
      // The button sways and the frame pulses: a second and a half covers both. Overlaps in points.
      double overBoard = -99;
      double overRibbon = -99;
      for (int frame = 0; frame < 90; frame += 5) {
        frames(5);
        const std::optional<Rect> picture = drawnBox(*state().video.videoFrame);
        const std::optional<Rect> button = drawnBox(*state().shared.Button_ShareVideo);
        ASSERT_TRUE(picture && button);
        // Positive means overlap, negative a gap. A picture that ends at x 90 beside a board that
        // begins at 100 gives -10 in duskvale. Elsewhere the board's right edge is compared with
        // the picture's left edge.
        overBoard = std::max(overBoard, edition == "duskvale"
                                            ? picture->origin.x + picture->size.width - board->origin.x
                                            : board->origin.x + board->size.width - picture->origin.x);
        // Keeps the worst of 18 samples taken five frames apart, so that an overlap at one point
        // of the sway still counts.
        overRibbon = std::max(overRibbon, ribbon->origin.y + ribbon->size.height - button->origin.y);
      }
      EXPECT_LE(overBoard, 0);
      EXPECT_LE(overRibbon, 0);
    }
  }
}

// The picture of the run shows the same stretch of the level about the screen's middle on every device, and
// fits its frame. Marks laid over the level, in the middle and a little way to either side, show where they
// should in the picture: as far from its middle, in its own measure, on every device.
TEST_F(WinningTest, ThePictureOfTheRunShowsAsMuchOfTheLevelOnEveryDevice) {
  // Design points: the mark's side, how far apart the marks are, and the side of the square shown.
  constexpr double markSide = 16, apart = 110, shownSide = 284;
  constexpr int sides[] = {-1, 0, 1};
  options.blind = false;
  for (const Device& device : Device::all()) {
    SCOPED_TRACE(device.name);
    use("3", device.name);
    start();
    std::optional<Image> taken;
    act([&] {
      const double t = state().t();
      std::vector<Ref<CCNode>> marks;
      for (const int side : sides) {
        CCLayerColor* mark = CCLayerColor::layerWithColor({255, 0, 255, 255}, markSide * t, markSide * t);
        // A layer is placed by its lower left corner, so half the side is taken off to centre the
        // mark. For side 1 the corner lies 102 points right of the middle and the mark's centre
        // 110, all times `t`.
        mark->setPosition(state().layout.centre() + Point(side * apart - markSide / 2, -markSide / 2) * t);
        state().layer.parent()->addChild(mark, 10000);
        marks.emplace_back(mark);
      }
      state().layer.makeScreenForVideo();
      // The picture is taken while the marks are still on the screen, and they are removed in the
      // same step, so the win screen never shows them.
      taken = levelPicture(state());
      for (const Ref<CCNode>& mark : marks) mark->removeFromParent();
    });
    ASSERT_TRUE(taken);
    win();
    awaitTally();
    wait(2);
    const CCSprite* picture = state().video.videoPreviewSprite;
    ASSERT_TRUE(picture && picture->visible() && state().video.videoFrame);
    const Rect cut = picture->textureRect();
    EXPECT_NEAR(cut.size.width, cut.size.height, 0.01);
    for (const int side : sides) {
      // The cut stands for 284 design points. If it is 142 wide, a mark 110 points from the middle
      // must lie 55 from the middle of the cut.
      const Point at = cut.centre() + Point(side * cut.size.width * apart / shownSide, 0);
      // The position is in points and the pixels are counted in the image's own scale, hence the
      // multiplication before rounding down.
      const uint8_t* pixel = taken->pixel(truncated(at.x * taken->scale), truncated(at.y * taken->scale));
      // The marks are magenta. The margins allow for blending and scaling, yet a mark that is out
      // of place still fails.
      EXPECT_TRUE(pixel[0] > 200 && pixel[1] < 60 && pixel[2] > 200)
          << "mark " << side << " at " << at.x << ", " << at.y << " of " << taken->width / taken->scale
          << " by " << taken->height / taken->scale << ": " << int{pixel[0]} << " " << int{pixel[1]} << " "
          << int{pixel[2]};
    }
    // The level's picture has no file to find its clear margins in, and none to leave out.
    const Rect shown = picture->boundingBox();
    const std::optional<Rect> frame = drawnBox(*state().video.videoFrame);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(lieWithin(shown, *frame)) << describe(shown) << " in " << describe(*frame);
  }
}

}  // namespace
}  // namespace tib
