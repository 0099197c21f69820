/*
 * Sends touches at screen points and key presses to a running level and reads the result from the
 * hero's state, the button overlays and the interface. His `right` and `left` are above zero while
 * he runs that way and at or below zero once he has been stopped. Several tests put a finger down
 * while the level does not take input yet, during the fade, the name sign or a pause. They expect
 * a held arrow to count afterwards, but a jump or a pause to need a new touch.
 */
#include "engine/core/director/CCDirector.h"
#include "engine/core/touch/CCTouchDispatcher.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Sounds.h"
#include "game/level/objects/gameTutorial.h"
#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"
#include "platform/services/sheets/Sheet.h"
#include "tests/game/level/hero/HeroTest.h"

namespace tib {
namespace {

class Controls : public HeroTest {
protected:
  KeyFingers& keys() { return game().host().keys(); }
  // The frame between press and release lets the level run once with the key down.
  void strike(Control control) {
    keys().press(control);
    frames(1);
    keys().release(control);
  }
  void giveCone() {
    act([] { gui().addZapfen(); });
  }
  static size_t shots() { return level().objects.shootArray.count(); }
};

TEST_F(Controls, ATouchActsByItsZone) {
  startOnFlat();
  const auto effectOf = [&](Point touch) -> std::string_view {
    // Gives the effect of the touch before time to die away, as the state read below would
    // otherwise still show it.
    wait(1);
    const size_t shotsBefore = shots();
    game().down(1, touch);
    // The order decides when several are true: a shot counts before a jump, and a jump before
    // running.
    const std::string_view effect = gui().Pause()            ? "pause"
                                    : shots() != shotsBefore ? "shoot"
                                    : hero().isJumping       ? "jump"
                                    : hero().left > 0        ? "left"
                                    : hero().right > 0       ? "right"
                                                             : "nothing";
    game().up(1);
    return effect;
  };
  // Without cones the touch at 530, 150 is a jump. Once he has one, the zone from about 488 across
  // and 100 up shoots instead.
  act([] {
    while (gui().iZapfen() > 0) gui().subZapfen();
  });
  EXPECT_EQ(effectOf({104, 259}), "left");
  EXPECT_EQ(effectOf({105, 50}), "right");
  EXPECT_EQ(effectOf({284, 50}), "right");
  EXPECT_EQ(effectOf({285, 150}), "jump");
  EXPECT_EQ(effectOf({530, 150}), "jump");
  giveCone();
  EXPECT_EQ(effectOf({487, 150}), "jump");
  EXPECT_EQ(effectOf({530, 99}), "jump");
  EXPECT_EQ(effectOf({489, 101}), "shoot");
  // Comes last because the game stays paused after it.
  EXPECT_EQ(effectOf({50, 261}), "pause");
}

TEST_F(Controls, AFingerThatSlidesAcrossTheArrowsTurnsHim) {
  startOnFlat();
  game().down(1, {150, 50});
  frames(30);
  // The finger is not lifted in between, so the move alone must end one arrow and begin the other.
  game().move(1, {50, 50});
  EXPECT_EQ(hero().right, -4);
  EXPECT_EQ(hero().left, 1);
  EXPECT_EQ(hero().Player->scaleX(), -1);
  EXPECT_TRUE(gui().Button_Left_Overlay()->visible());
  EXPECT_FALSE(gui().Button_Right_Overlay()->visible());
}

TEST_F(Controls, AFingerThatASheetTakesAwayLetsGoOfItsButton) {
  startOnFlat();
  game().down(1, {150, 50});
  frames(30);
  ASSERT_GT(hero().right, 0);
  // The sheet comes up while the finger is still down. The lift follows only after the checks, so
  // the button must have been let go without it.
  act([] { Sheet::present(Sheet::message("Title", "Text", "", {Sheet::button("Ok", paint::green)})); });
  frames(1);
  answer("Ok");
  frames(1);
  EXPECT_LE(hero().right, 0);
  EXPECT_FALSE(gui().Button_Right_Overlay()->visible());
  game().up(1);
}

TEST_F(Controls, KeysWorkTogetherOnEveryDeviceAndInEveryEdition) {
  for (const std::string_view edition : everyEdition) {
    for (const std::string_view device : {"phone", "phone-small", "phone-wide", "tablet", "tablet-hd"}) {
      SCOPED_TRACE(fmt::format("{} on {}", edition, device));
      use(edition, device);
      startOnFlat();
      wait(1.5);
      giveCone();
      const int cones = gui().iZapfen();
      keys().press(Control::right);
      keys().press(Control::jump);
      // Strikes once more than there are cones; with 3 cones there are 4 strikes and 3 shots, as
      // the last finds none left.
      for (int i = 0; i <= cones; ++i) strike(Control::shoot);
      EXPECT_EQ(std::ssize(ofType(level().objects.shootArray, 1)), cones);
      EXPECT_TRUE(hero().right > 0 && hero().isJumping && hero().TouchJump);

      // The newer arrow wins while both are down, and the older one takes over again when the
      // newer is released.
      keys().press(Control::left);
      EXPECT_GT(hero().left, 0);
      keys().release(Control::left);
      EXPECT_GT(hero().right, 0);
      keys().releaseAll();
      EXPECT_FALSE(hero().right > 0 || hero().left > 0 || hero().TouchJump);
      strike(Control::pause);
      EXPECT_TRUE(gui().Pause());
    }
  }
}

TEST_F(Controls, KeysLeaveThePauseMenuAloneAndAHeldArrowRunsOnAfterIt) {
  startOnFlat();
  keys().press(Control::right);
  frames(30);
  strike(Control::pause);
  wait(2);
  EXPECT_LT(hero().right, 0);
  const Point paused = heroOnMap();
  // Empties the list of sounds heard so far, so that the check below sees those of the four
  // strikes alone.
  sounds();
  for (const Control control : {Control::left, Control::jump, Control::shoot, Control::pause})
    strike(control);
  EXPECT_THAT(sounds(), testing::IsEmpty());
  EXPECT_EQ(heroOnMap(), paused);

  press("pushResume");
  // Nothing is pressed again; the key held since before the pause must bring him back to speed.
  framesUntil([] { return hero().right == 22; }, 200);
}

TEST_F(Controls, AFingerHeldThroughTheNameSignOrAPauseRunsWhenTheyEnd) {
  // `build` is used because `start` would wait until he has landed, and the name sign has to be
  // still up here.
  build(onFloor({".    @"}, 200), {.keys = {{key::tapToContinueEnabled, false}, {key::highestLevel, 40}}});
  framesUntil(
      [] { return gameEngine::sharedInstance()->parent() == CCDirector::sharedDirector()->runningScene(); });
  frames(20);
  ASSERT_TRUE(gui().Intro());
  game().down(1, {150, 50});
  game().down(2, {400, 150});
  game().down(3, {50, 261});
  framesUntil([] { return !gui().Intro() && !gui().Pause(); });
  frames(2);
  EXPECT_GT(hero().right, 0);
  EXPECT_TRUE(gui().Button_Right_Overlay()->visible());
  EXPECT_FALSE(hero().TouchJump) << "a jump needs a fresh touch";
  EXPECT_FALSE(gui().Pause()) << "and so does a pause";
  const double start = heroOnMap().x;
  frames(30);
  EXPECT_GT(heroOnMap().x, start + 20);
  // The jump and pause fingers go, but finger 1 stays on the arrow through the pause that follows.
  game().up(2);
  game().up(3);

  tap({50, 261});
  wait(1);
  ASSERT_TRUE(gui().Pause());
  EXPECT_LE(hero().right, 0);
  press("pushResume");
  framesUntil([] { return hero().right > 0; }, 200);
  game().up(1);
  frames(1);
  EXPECT_LE(hero().right, 0);
}

TEST_F(Controls, ASpeedLevelRunsHimOutOfTheNameSignAheadOfTheSwarm) {
  build(onFloor({"S    @"}, 300), {.cells = {{'S', {{{"Info", mark::speedLevel}}}}},
                                   .keys = {{key::tapToContinueEnabled, false}, {key::highestLevel, 40}}});
  framesUntil(
      [] { return gameEngine::sharedInstance()->parent() == CCDirector::sharedDirector()->runningScene(); });
  ASSERT_TRUE(level().run.SpeedLevel);
  ASSERT_FALSE(ofType(level().objects.itemArray, kind::wasp).empty());
  framesUntil([] { return !gui().Intro() && !gui().Pause(); });
  const int hearts = gui().iHerz();
  const double start = heroOnMap().x;
  // These 2 frames and the 118 below make 120, in which he must cover more than five tiles, or 135
  // points.
  frames(2);
  EXPECT_GT(hero().right, 0) << "nobody touched anything, and he runs";
  frames(118);
  EXPECT_GT(heroOnMap().x, start + 5 * tile);
  EXPECT_EQ(gui().iHerz(), hearts) << "the swarm caught him before the controls answered";
  EXPECT_FALSE(gui().bGameOver());
}

TEST_F(Controls, AFingerPutDownAsTheLevelFadesInRunsWhenItsControlsOpen) {
  build(onFloor({".    @"}, 200), {.keys = {{key::tapToContinueEnabled, false}, {key::highestLevel, 40}}});
  frames(20);
  // Proves that the touches below arrive while the dispatcher passes none on, so they have to be
  // remembered until the controls open.
  ASSERT_FALSE(CCDirector::sharedDirector()->touchDispatcher()->dispatchEvents()) << "the fade runs";
  game().down(1, {150, 50});
  game().down(2, {400, 150});
  framesUntil([] {
    const gameEngine* engine = gameEngine::sharedInstance();
    return engine && engine->parent() == CCDirector::sharedDirector()->runningScene() && !gui().Intro() &&
           !gui().Pause();
  });
  frames(2);
  EXPECT_GT(hero().right, 0);
  EXPECT_TRUE(gui().Button_Right_Overlay()->visible());
  EXPECT_FALSE(hero().TouchJump) << "a jump needs a fresh touch";
  const double start = heroOnMap().x;
  frames(30);
  EXPECT_GT(heroOnMap().x, start + 20);

  // The level must know this finger although it went down before the controls opened; otherwise he
  // would run on.
  game().up(1);
  frames(1);
  EXPECT_LE(hero().right, 0) << "the lift reaches the level";
  game().up(2);
}

TEST_F(Controls, EditionOnePausesItselfOnTheIdleFrame361) {
  start(onFloor({".    @      X b     X"}, 200), {.keys = {{key::tapToContinueEnabled, true}}});
  const CCSprite& sign = *level().autoPause.tapToContinue;
  const CCSprite& beetle = *ofType(level().objects.itemArray, kind::beetle).at(0);
  // Held for longer than the 361 frames that bring up the sign, to show that a held arrow keeps
  // the count from running.
  holdFor(Control::right, 400);
  EXPECT_FALSE(sign.visible()) << "a held arrow is no idling";
  EXPECT_EQ(framesUntil([&] { return sign.visible(); }), 361);

  // Taken with the sign up: the beetle, the clock and the music must all stand still until the
  // tap.
  const Point frozen = onMap(beetle);
  const int seconds = gui().iTime();
  wait(3);
  EXPECT_EQ(onMap(beetle), frozen);
  EXPECT_EQ(gui().iTime(), seconds);
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  // Turns the setting off, so after the tap a further spell of idling must not bring the sign
  // back.
  press("enableTapToContinue");
  EXPECT_FALSE(key::tapToContinueEnabled.asBool());

  tap({400, 150});
  EXPECT_NE(onMap(beetle), frozen);
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  wait(8);
  EXPECT_FALSE(sign.visible());
}

TEST_F(Controls, ASignShowsItsHintOnceUntilHeHasWalkedAway) {
  start(onFloor({".    @      H"}), {.cells = {{'H', {{{"Items", gid::hintSigns[0]}}}}}});
  const auto read = [&](Control direction) {
    hold(direction);
    framesUntil([] { return gui().Pause(); });
    release(direction);
    // A failed assertion leaves this lambda only, and the test itself goes on.
    ASSERT_TRUE(find<gameTutorial>());
    EXPECT_NEAR(find<gameTutorial>()->convertToWorldSpace({}).y, 0, 0.01) << "it covers the whole screen";
    wait(1.2);
    tap({400, 150});
  };
  read(Control::right);
  // The sign stands in column 12. He has to get well past it before it shows its hint again on the
  // way back.
  runTo(18);
  stop();
  read(Control::left);
}

}  // namespace
}  // namespace tib
