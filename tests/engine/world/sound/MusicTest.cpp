/*
 * Plays short test tones through the sound classes and judges them by the pitches found in the
 * mix. Sound time passes as a test pulls the loopback mix, so mixLoopback(0.6) brings new music to
 * 0.6 seconds, and each level() or hears() uses up a further tenth. Two tests choose another audio
 * device and do so in a child process, since the choice is made through environment variables. The
 * fades run on the action manager's clock, which a test steps by hand and apart from the mix.
 */
#include <iostream>
#include <thread>

#include "engine/core/actions/CCActionManager.h"
#include "engine/core/director/CCDirector.h"
#include "engine/world/sound/CDXPropertyModifierAction.h"
#include "platform/base/RunLoop.h"
#include "platform/host/Application.h"
#include "tests/engine/world/sound/SoundTest.h"

namespace tib {
namespace {

using Category = AudioSession::Category;

class Music : public SoundTest {
protected:
  struct Listener : Object {
    bool init() { return true; }
    void finished() { ++count; }
    int count = 0;
  };

  static MusicPlayer& player() { return *manager().backgroundMusic()->audioSourcePlayer(); }

  AudioSession& session = AudioSession::shared();
};

TEST_F(Music, IsNotTouchedByTheEffectsVolume) {
  audio().setEffectsVolume(0);
  // The loop keeps the effect going while the music is measured, so its silence comes from the
  // volume and not from its end after 0.2 seconds.
  loop("beep.wav");
  audio().playBackgroundMusic("tune.wav");
  EXPECT_NEAR(level(musicPitch), fullLevel, 0.01);
  EXPECT_FALSE(hears(effectPitch));
}

TEST_F(Music, LoopsWithoutLosingASample) {
  audio().playBackgroundMusic("tune.wav");
  // Starts the comparison in the middle of the first tone. The tune lasts one second, so every
  // later block of one second must hold the same samples, and a single one lost or added at the
  // seam would shift the next block.
  mixLoopback(0.25);
  const auto first = mixLoopback(1);
  // The block holds the first tone for half of its length, 0.25 to 0.5 and then 0 to 0.25 after
  // the seam, so the level is about half of 0.5.
  EXPECT_GT(levelIn(first, musicPitch), 0.2);
  EXPECT_EQ(mixLoopback(1), first);
  EXPECT_EQ(mixLoopback(1), first);
  EXPECT_NEAR(player().currentTime(), 0.25, 0.001);
}

TEST_F(Music, ResumesWhereItWasPausedAndRestartsWhenPlayedAgain) {
  audio().playBackgroundMusic("tune.wav");
  // At 0.6 seconds the second tone is playing. Had the pause let time run on, the 0.1 seconds of
  // listening and the 0.5 mixed below would lead to 1.2, back in the first tone, and the check
  // after resuming would fail.
  mixLoopback(0.6);
  audio().pauseBackgroundMusic();
  EXPECT_FALSE(hears(laterMusicPitch));
  mixLoopback(0.5);
  audio().resumeBackgroundMusic();
  EXPECT_TRUE(hears(laterMusicPitch));
  audio().playBackgroundMusic("tune.wav");
  EXPECT_TRUE(hears(musicPitch));
  audio().playBackgroundMusic("beep.wav");
  EXPECT_FALSE(hears(musicPitch));
  EXPECT_TRUE(hears(effectPitch));
}

TEST_F(Music, TellsItsListenerOnALaterTurnWhenTheLastLoopHasEnded) {
  auto* listener = create<Listener>();
  manager().setBackgroundMusicCompletionListener(listener, SELECTOR(Listener, finished));
  audio().playBackgroundMusic("tune.wav", false);
  // One loop means one repeat, so the tune now lasts two seconds: it still plays at 1.9 and has
  // ended at 2.1.
  manager().backgroundMusic()->setNumberOfLoops(1);
  mixLoopback(1.9);
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  mixLoopback(0.2);
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  // The mix has already passed the end, but the listener must not be called from inside it. The
  // call waits for the run loop's next turn.
  EXPECT_EQ(listener->count, 0);
  RunLoop::main().advance(0);
  EXPECT_EQ(listener->count, 1);
  audio().resumeBackgroundMusic();
  EXPECT_TRUE(hears(musicPitch));
}

TEST_F(Music, AnEmptyFileEndsAlthoughItLoops) {
  // With no samples, a loop would never move forward, so the player has to stop despite being
  // asked to repeat.
  writeWave("empty.wav", "");
  audio().playBackgroundMusic("empty.wav");
  mixLoopback(0.1);
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(Music, IsFedByAThreadOnARealTimeDevice) {
  // OpenAL reads this once, so the test needs a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Runs in the child process, where the exit code is the result. It is 0 if the position was seen
  // to move, which here needs a thread that feeds the device, as nothing calls mixLoopback().
  const auto playToTheEnd = [] {
    setenv("ALSOFT_DRIVERS", "null", 1);
    setAudioOutput(AudioOutput::speakers);
    audio().playBackgroundMusic("tune.wav", false);
    double furthest = 0;
    while (audio().isBackgroundMusicPlaying()) {
      furthest = std::max(furthest, player().currentTime());
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Leaves music playing at the exit, so shutting down with a busy player is covered too.
    audio().playBackgroundMusic("tune.wav");
    std::exit(furthest > 0 ? 0 : 1);
  };
  EXPECT_EXIT(playToTheEnd(), testing::ExitedWithCode(0), "");
}

TEST_F(Music, ComesBackWithADeviceThatWasAwayAtOneRestart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto restartThreeTimes = [this] {
    // OpenAL's file writer is a device that opens only while its folder exists.
    const std::filesystem::path socket = folder / "socket";
    write("openal.conf", "[wave]\nfile = " + (socket / "mix.wav").string() + "\n");
    setenv("ALSOFT_CONF", (folder / "openal.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setAudioOutput(AudioOutput::speakers);
    // The engine is ended after each round, so the next play has to open the device anew. The
    // words printed to stderr are what the parent matches, in this order.
    for (const bool pluggedIn : {true, false, true}) {
      std::filesystem::remove_all(socket);
      if (pluggedIn) std::filesystem::create_directory(socket);
      audio().playBackgroundMusic("tune.wav");
      std::cerr << (engine().functioning() && audio().isBackgroundMusicPlaying() ? "<sound>" : "<silence>");
      SimpleAudioEngine::end();
    }
    // std::exit() skips the fixture's own clean-up, so the child removes its folder here.
    TearDown();
    std::exit(0);
  };
  EXPECT_EXIT(restartThreeTimes(), testing::ExitedWithCode(0), "<sound>.*<silence>.*<sound>");
}

TEST_F(Music, GivesWayToOtherAudioAsTheModeSays) {
  session.surroundings.otherAudioPlaying = true;
  audio().playBackgroundMusic("tune.wav");
  audio().resumeBackgroundMusic();
  // The file is loaded although it may not sound, and resuming does not get round that.
  EXPECT_NE(manager().backgroundMusic()->audioSourcePlayer(), nullptr);
  EXPECT_FALSE(hears(musicPitch));

  // Each row holds a mode, the session category it leads to and whether music may play while other
  // audio is playing. Mode 9 gives the same result as 0 and 2.
  const std::tuple<int, Category, bool> modes[] = {
      {0, Category::ambient, false}, {1, Category::soloAmbient, true},   {2, Category::ambient, false},
      {3, Category::playback, true}, {4, Category::playAndRecord, true}, {9, Category::ambient, false}};
  for (const auto& [mode, category, plays] : modes) {
    manager().setMode(static_cast<CDAudioManagerMode>(mode));
    EXPECT_EQ(session.category(), category) << mode;
    EXPECT_EQ(audio().willPlayBackgroundMusic(), plays) << mode;
  }
}

TEST_F(Music, FollowsTheResignBehaviour) {
  const std::tuple<CDResignBehavior, bool, bool> behaviours[] = {
      {kCDResignDoNothing, true, true}, {kCDResignStopAndResume, false, true}, {kCDResignStop, false, false}};
  for (const auto& [behaviour, playsWhileAway, playsOnReturn] : behaviours) {
    manager().setResignBehavior(behaviour, true);
    // Every round starts the music again, because the behaviour before it may have left it
    // stopped.
    audio().playBackgroundMusic("tune.wav");
    NotificationCenter::shared().post(applicationWillResignActiveNotification);
    EXPECT_EQ(hears(musicPitch), playsWhileAway);
    EXPECT_EQ(session.category(), Category::ambient);
    NotificationCenter::shared().post(applicationDidBecomeActiveNotification);
    EXPECT_EQ(hears(musicPitch), playsOnReturn);
    EXPECT_EQ(session.category(), Category::soloAmbient);
  }
}

TEST_F(Music, ComesBackAfterAnInterruptionWithinElevenAttempts) {
  audio().playBackgroundMusic("tune.wav");
  // Ten refusals are outlasted by the eleventh attempt, after 5 seconds of sleep, which fits half
  // a second after each refusal. With eleven the session stays inactive, without any longer sleep.
  for (const auto& [refusals, seconds, active] :
       {std::tuple{0, 0.0, true}, {10, 5.0, true}, {11, 5.0, false}}) {
    double slept = 0;
    // Adds up the waiting time instead of spending it, so the test does not take the seconds it
    // checks.
    session.surroundings.sleep = [&](double time) { slept += time; };
    session.surroundings.activationsToRefuse = refusals;
    session.postInterruption(AudioSession::interruptionBegan);
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    EXPECT_FALSE(hears(musicPitch));
    session.postInterruption(AudioSession::interruptionEnded, AudioSession::shouldResume);
    EXPECT_EQ(slept, seconds);
    EXPECT_EQ(session.isActive(), active);
    // The context comes back and the music sounds even in the round where the session could not be
    // activated.
    EXPECT_EQ(alcGetCurrentContext(), engine().openALContext());
    EXPECT_TRUE(hears(musicPitch));
  }
}

TEST_F(Music, AFailedPlayEndsAnInterruptionThatDidNotResume) {
  audio().preloadEffect("beep.wav");
  session.postInterruption(AudioSession::interruptionBegan);
  // Without shouldResume the session stays inactive. The next play finds no source but activates
  // the session, so the play after it is heard.
  session.postInterruption(AudioSession::interruptionEnded);
  EXPECT_FALSE(session.isActive());
  EXPECT_EQ(audio().playEffect("beep.wav"), kCDNoSourceAvailable);
  EXPECT_TRUE(session.isActive());
  audio().playEffect("beep.wav");
  EXPECT_TRUE(hears(effectPitch));
}

TEST_F(Music, TheManagerStartsInTheBackgroundOnlyTheFirstTime) {
  // The manager's state belongs to the process, so a test that ran earlier may already have
  // created one.
  if (CDAudioManager::sharedManagerState() != CDAudioManagerState::none)
    GTEST_SKIP() << "needs a fresh process";
  CDAudioManager::initAsynchronously(kCDModeMediaPlayback);
  // The state and the category are set by the background operation and can be read only after it
  // has finished.
  CDOperation::waitUntilAllAreFinished();
  EXPECT_EQ(CDAudioManager::sharedManagerState(), CDAudioManagerState::initialised);
  EXPECT_EQ(session.category(), Category::playback);
  CDAudioManager::end();
  CDAudioManager::initAsynchronously(kCDModeEffectsOnly);
  // The second call asked for effects only, yet music will play, so its mode was not taken up.
  EXPECT_TRUE(manager().willPlayBackgroundMusic());
  CDAudioManager::configure(kCDModeEffectsPlusMusicIfNoOtherAudio);
}

class SoundFades : public SoundTest {
protected:
  // Moves the actions on by an exact time without drawing a frame.
  static void step(double seconds) { CCDirector::sharedDirector()->actionManager()->update(seconds); }
};

TEST_F(SoundFades, CurvesPassThroughTheirPoints) {
  // Each row is type, start, end, time and value. Type 1 at 0.25 gives 1 + 2 * 0.15625 = 1.3125.
  // Type 2 is not symmetric: rising, it has covered about half of the way at 0.9, but falling,
  // three quarters at 0.2. Type 7 gives 0 midway, yet the end value for NaN.
  const std::tuple<int, float, float, float, float> points[] = {
      {0, 1, 3, 0.25f, 1.5f}, {1, 1, 3, 0.25f, 1.3125f}, {2, 1, 3, 0, 1},    {2, 1, 3, 0.9f, 1.998f},
      {2, 3, 1, 0.2f, 1.5f},  {2, 1, 3, 1, 3},           {7, 1, 3, 0.5f, 0}, {7, 1, 3, NAN, 3}};
  for (const auto& [type, start, end, t, value] : points) {
    const CDFloatInterpolator curve{static_cast<CDInterpolationType>(type), start, end};
    EXPECT_NEAR(curve.interpolate(t), value, 1e-5) << type << " at " << t;
  }
}

TEST_F(SoundFades, EndAtTheFinalVolumeAndStopTheirTargets) {
  audio().playBackgroundMusic("tune.wav");
  CDSoundSource* source = audio().soundSourceForFile("beep.wav");
  source->setLooping(true);
  source->play();
  loop("hum.wav");
  audio().setBackgroundMusicVolume(0.75f);
  CDXPropertyModifierAction::fadeBackgroundMusic(1, 0.25f, kCDInterpolationLinear, true);
  CDXPropertyModifierAction::fadeSoundEffect(1, 0.5f, kCDInterpolationLinear, true, source);
  CDXPropertyModifierAction::fadeSoundEffects(2, 0.5f, kCDInterpolationLinear, true);
  // The first update of an interval action in cocos2d only starts its clock, so this one uses no
  // time and the next counts in full.
  step(0);
  step(0.5);
  // Halfway, the source has gone from 1 towards 0.5 and the music from 0.75 towards 0.25, which
  // halves its level. The fade of all effects does not show in the source's own gain.
  EXPECT_EQ(source->gain(), 0.75f);
  EXPECT_NEAR(level(musicPitch), fullLevel / 2, 0.01);
  step(0.5);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  EXPECT_EQ(audio().backgroundMusicVolume(), 0.25f);
  // The fade of all effects takes two seconds, so the hum outlives the other two fades by one.
  EXPECT_TRUE(hears(2 * effectPitch));
  step(1);
  EXPECT_EQ(audio().effectsVolume(), 0.5f);
  EXPECT_FALSE(hears(2 * effectPitch));
}

TEST_F(SoundFades, GiveWayToWhoeverChangesTheVolume) {
  CDXPropertyModifierAction::fadeBackgroundMusic(1, 0, kCDInterpolationSCurve, false);
  // Releases what the fade left in the pool, so it goes on only if the action manager keeps it
  // alive.
  pool.drain();
  step(0);
  audio().setBackgroundMusicVolume(0.3f);
  step(0.5);
  // A fade that had merely skipped a step would lower this volume again in the step that follows.
  audio().setBackgroundMusicVolume(1);
  step(0.25);
  EXPECT_EQ(audio().backgroundMusicVolume(), 1);
}

}  // namespace
}  // namespace tib
