/*
 * Plays effects and music, mixes the output in memory and measures how strong known pitches are in
 * it, so the tests judge what would be heard as well as what calls return. Beep and hum have
 * different pitches, which lets a test tell one effect from another. Some tests go through the
 * shared audio object and others use the engine below it with buffer ids and source groups. The
 * later ones deal with shutdown, several engines, loading in the background and running without a
 * device.
 */
#include <AL/al.h>

#include <climits>
#include <set>

#include "engine/world/sound/CDAsynchBufferLoader.h"
#include "engine/world/sound/CDAudioInterruptTargetGroup.h"
#include "engine/world/sound/CDBufferManager.h"
#include "engine/world/sound/CDSoundSource.h"
#include "engine/world/sound/CDUtilities.h"
#include "platform/base/Log.h"
#include "tests/engine/world/sound/SoundTest.h"

namespace tib {
namespace {

using testing::ElementsAre;

class SoundEffects : public SoundTest {
protected:
  // Plays in a loop, so the source stays occupied until something stops it or takes it over.
  static EffectId playIn(int group, int sound = 0) { return engine().playSound(sound, group, 1, 0, 1, true); }
};

TEST_F(SoundEffects, PlayOnceAtTheGivenPitchPanAndGain) {
  audio().playEffect("beep.wav");
  const double centre = level(effectPitch);
  EXPECT_GT(centre, fullLevel / 2);
  // Mixing is what moves playback forward, so this runs the effect past its end.
  mixLoopback(0.1);
  EXPECT_FALSE(hears(effectPitch));

  audio().playEffect("beep.wav", 1.4f, 0, 0.5f);
  // The raised pitch moves the tone to 1.4 times its frequency, which is where the level has to be
  // measured; the gain of 0.5 halves it.
  EXPECT_NEAR(level(1.4 * effectPitch), centre / 2, 0.01);

  const auto rightOverLeft = [](float pan) {
    // An effect left over from the previous call would add its own left and right share to the
    // ratio.
    engine().stopAllSounds();
    audio().playEffect("beep.wav", 1, pan, 1);
    const auto mix = listen();
    return levelIn(mix, effectPitch, 1) / levelIn(mix, effectPitch, 0);
  };
  EXPECT_NEAR(rightOverLeft(0), 1, 0.01);
  EXPECT_THAT(rightOverLeft(0.5f), testing::AllOf(testing::Gt(1.2), testing::Lt(2.5)));
  EXPECT_GT(rightOverLeft(1), rightOverLeft(0.5f) * 1.3);
  EXPECT_LT(rightOverLeft(-1), 0.5);
}

TEST_F(SoundEffects, ALoopPlaysOnUntilItIsStopped) {
  const EffectId id = loop("beep.wav");
  mixLoopback(1);
  // The value returned for a sound that did not play matches no source, so stopping it must leave
  // the loop alone.
  audio().stopEffect(kCDSoundNotPlayed);
  EXPECT_TRUE(hears(effectPitch));
  audio().stopEffect(id);
  EXPECT_FALSE(hears(effectPitch));
}

TEST_F(SoundEffects, TheThirtyThirdPlayCutsOffTheFirstEvenWithMusicPlaying) {
  audio().playBackgroundMusic("tune.wav");
  const EffectId first = loop("beep.wav");
  std::set<EffectId> ids{first};
  // Gain 0 keeps these 31 silent while they fill the remaining sources, so beep alone decides what
  // is heard.
  for (int i = 1; i < 32; ++i) ids.insert(audio().playEffect("hum.wav", 1, 0, 0));
  EXPECT_EQ(ids.size(), 32u);
  EXPECT_TRUE(hears(effectPitch));
  // With all 32 sources taken, the next play takes over the oldest one and returns the same id.
  // The music does not count among the 32.
  EXPECT_EQ(audio().playEffect("hum.wav"), first);
  EXPECT_FALSE(hears(effectPitch));
}

TEST_F(SoundEffects, FilesThatDoNotLoadAreReportedAndLeftOutOfTheRecord) {
  std::vector<std::string> missing;
  const LogListener listener([&](LogKind kind, std::string_view text) {
    if (kind == LogKind::missingResource) missing.emplace_back(text);
  });
  write("junk.caf", "caff and nothing else");
  audio().playEffect("beep.wav");
  EXPECT_EQ(audio().playEffect("absent.caf"), 0x0FEEDBABu);
  EXPECT_EQ(audio().playEffect("junk.caf"), 0x0FEEDBABu);
  EXPECT_EQ(audio().soundSourceForFile("absent.caf"), nullptr);
  audio().playBackgroundMusic("absent.mp3");
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  audio().playBackgroundMusic("tune.wav");
  audio().playEffect("hum.wav");
  // Hum sounds at twice the pitch of beep, and hearing it shows that the failures before it left
  // playback working.
  EXPECT_TRUE(hears(2 * effectPitch));
  // The record keeps the order of playing and leaves out the three names that failed.
  EXPECT_THAT(takePlayedSounds(), ElementsAre("beep.wav", "tune.wav", "hum.wav"));
  EXPECT_THAT(missing, testing::IsSupersetOf({"absent.caf", "junk.caf", "absent.mp3"}));
}

// Format 0 with no bytes stands for a refusal, through the empty value used when loading gives
// nothing. Names ending in caf go through conversion to 16 bits: 72 bytes of 24-bit samples become
// 72 / 3 * 2 = 48, and 72 of 8 bits become 144. The same 24-bit data under a wav name is refused.
TEST_F(SoundEffects, WaveFilesAreTakenAsTheyAreAndOthersConverted) {
  const struct {
    const char* name;
    int channels, bits;
    int64_t missing;
    int format;
    size_t bytes;
  } cases[] = {
      {"a.WAV", 1, 8, 0, AL_FORMAT_MONO8, 72},
      {"b", 2, 8, 0, AL_FORMAT_STEREO8, 72},
      {"c.wav", 2, 16, 0, AL_FORMAT_STEREO16, 72},
      {"d.wav", 1, 24, 0, 0, 0},
      {"e.caf", 1, 24, 0, AL_FORMAT_MONO16, 48},
      {"f.caf", 1, 8, 0, AL_FORMAT_MONO16, 144},
      {"g.caf", 3, 16, 0, 0, 0},
      {"h.caf", 2, 16, 0xF0000000, AL_FORMAT_STEREO16, 72},
  };
  for (const auto& c : cases) {
    writeWave(c.name, std::string(72, '\x21'), c.channels, c.bits, c.missing);
    const PcmData pcm = CDLoadAudioFileData(folder / c.name).value_or(PcmData{});
    EXPECT_EQ(pcm.format, c.format) << c.name;
    EXPECT_EQ(pcm.bytes.size(), c.bytes) << c.name;
  }
  EXPECT_THAT(CDLoadAudioFileData(folder / "a.WAV")->bytes, testing::Each(0x21));
  // Each 24-bit sample consists of three equal bytes, so keeping the upper two leaves the same
  // value everywhere.
  EXPECT_THAT(CDLoadAudioFileData(folder / "e.caf")->bytes, testing::Each(0x21));

  const char bigEndian[] = ".snd\0\0\0\30\0\0\0\4\0\0\0\3\0\0\37\100\0\0\0\1wxyz";
  // The length is given because the data contains zero bytes, at which a plain C string would end;
  // the subtraction drops the terminator.
  write("big.wav", std::string(bigEndian, sizeof bigEndian - 1));
  EXPECT_TRUE(CDLoadConvertedFileData(folder / "big.wav"));
  EXPECT_FALSE(CDLoadAudioFileData(folder / "big.wav"));
}

TEST_F(SoundEffects, TheBufferTableGrowsAndChecksItsIds) {
  ASSERT_TRUE(engine().loadBuffer(64, "tune.wav"));
  // The table grows to the next multiple of 16 above the id: 64 needs 65 entries and gets 80, and
  // 100 needs 101 and gets 112.
  EXPECT_EQ(engine().bufferTotal(), 80);
  EXPECT_EQ(engine().bufferDurationInSeconds(64), 1);
  ASSERT_TRUE(engine().loadBuffer(100, "beep.wav"));
  EXPECT_EQ(engine().bufferTotal(), 112);
  // These are an id below the range, one inside the table with nothing loaded, the first past the
  // end, and the largest int, where adding one would overflow.
  for (const int id : {-1, 5, 112, INT_MAX}) {
    EXPECT_EQ(playIn(0, id), kCDSoundNotPlayed);
    EXPECT_EQ(engine().bufferSizeInBytes(id), -1);
    EXPECT_EQ(engine().soundSourceForSound(id, 0), nullptr);
  }
  EXPECT_FALSE(engine().loadBuffer(INT_MAX, "beep.wav"));

  playIn(0, 100);
  // OpenAL does not let a buffer be refilled while a source uses it, so loading over a playing
  // sound has to stop that sound first.
  EXPECT_TRUE(engine().loadBuffer(100, "hum.wav"));
  EXPECT_FALSE(hears(effectPitch));
}

TEST_F(SoundEffects, TheRegistryReusesTheIdFreedLast) {
  auto* registry = TIB_CREATE(CDBufferManager, initWithEngine(&engine()));
  // Without permission to create, a lookup reports that there is no buffer and loads nothing, so
  // the next call still gets id 0.
  EXPECT_EQ(registry->bufferForFile("beep.wav", false), kCDNoBuffer);
  EXPECT_EQ(registry->bufferForFile("beep.wav", true), 0);
  EXPECT_EQ(registry->bufferForFile("hum.wav", true), 1);
  registry->releaseBufferForFile("beep.wav");
  EXPECT_FALSE(engine().validateBufferId(0));
  // The freed id 0 is given out again before a new one, while hum keeps id 1.
  EXPECT_EQ(registry->bufferForFile("tune.wav", true), 0);
  EXPECT_EQ(registry->bufferForFile("hum.wav", true), 1);
}

TEST_F(SoundEffects, GroupsShareOutTheSources) {
  engine().loadBuffer(0, "beep.wav");
  ASSERT_TRUE(engine().defineSourceGroups(ValueArray{2, 1}));
  // Refused are an empty list, a group of size zero, 33 sources where there are 32, a size given
  // as text, and two sizes whose sum overflows an int. A refusal leaves the earlier two groups as
  // they were.
  for (const ValueArray& bad : {ValueArray{}, {0, 1}, {30, 3}, {1, "2"}, {INT_MAX, INT_MAX}}) {
    EXPECT_FALSE(engine().defineSourceGroups(bad));
  }
  EXPECT_EQ(engine().sourceGroupTotal(), 2u);
  EXPECT_EQ(playIn(2), kCDNoSourceAvailable);
  EXPECT_EQ(playIn(-1), kCDNoSourceAvailable);

  engine().setSourceGroupNonInterruptible(0, true);
  playIn(0);
  const EffectId second = playIn(0);
  // Both sources of the group are looping and may not be interrupted, so a third play is turned
  // down. Stopping one frees its source, and the next play gets that same id.
  EXPECT_EQ(playIn(0), 0x0FEEDFACu);
  engine().stopSound(second);
  EXPECT_EQ(playIn(0), second);

  engine().setSourceGroupEnabled(0, true);
  EXPECT_FALSE(hears(effectPitch));
  EXPECT_EQ(playIn(0), kCDSoundNotPlayed);
  playIn(1);
  EXPECT_TRUE(hears(effectPitch));
}

TEST_F(SoundEffects, MutingKeepsTheVolumesAndDisablingStopsEverything) {
  loop("beep.wav");
  audio().playBackgroundMusic("tune.wav");
  const double full = level(effectPitch);
  audio().setMute(true);
  // Volumes set while muted are stored and can be read back, but they take effect only once the
  // mute is lifted.
  audio().setEffectsVolume(0.5f);
  audio().setBackgroundMusicVolume(0.25f);
  EXPECT_EQ(audio().effectsVolume(), 0.5f);
  EXPECT_THAT(listen(), testing::Each(testing::FloatNear(0, silence)));
  audio().setMute(false);
  EXPECT_NEAR(level(effectPitch), full / 2, 0.01);
  EXPECT_NEAR(level(musicPitch), fullLevel / 4, 0.01);

  audio().setEnabled(false);
  EXPECT_EQ(audio().playEffect("beep.wav"), kCDSoundNotPlayed);
  audio().playBackgroundMusic("tune.wav");
  EXPECT_THAT(listen(), testing::Each(testing::FloatNear(0, silence)));
}

TEST_F(SoundEffects, ASourceObjectReservesItsSlotUntilItGoes) {
  const auto playsUntilAnIdReturns = [] {
    std::set<EffectId> ids;
    while (ids.insert(audio().playEffect("hum.wav")).second) continue;
    return ids.size();
  };
  audio().soundSourceForFile("beep.wav");
  // The source object holds one of the 32 even though it is not playing.
  EXPECT_EQ(playsUntilAnIdReturns(), 31u);
  while (audio().soundSourceForFile("beep.wav")) continue;
  EXPECT_EQ(audio().playEffect("hum.wav"), kCDNoSourceAvailable);
  // The pool held the source objects; draining it destroys them and gives all their sources back.
  pool.drain();
  EXPECT_EQ(playsUntilAnIdReturns(), 32u);
}

TEST_F(SoundEffects, ASourceObjectFollowsItsInterruptGroup) {
  CDSoundSource* source = audio().soundSourceForFile("beep.wav");
  source->setLooping(true);
  ASSERT_TRUE(source->play());
  EXPECT_TRUE(source->looping());
  const double full = level(effectPitch);

  auto* group = create<CDAudioInterruptTargetGroup>();
  source->setGain(0.8f);
  group->setMute(true);
  // Joining a group applies the group's mute at once, yet the source still reports its own gain.
  group->addAudioInterruptTarget(source);
  EXPECT_EQ(source->gain(), 0.8f);
  // A gain set under mute stays silent for now and shows up after unmuting, at half the level
  // measured with gain 1.
  source->setGain(0.5f);
  EXPECT_FALSE(hears(effectPitch));
  group->setMute(false);
  EXPECT_NEAR(level(effectPitch), full / 2, 0.01);

  group->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  // Once removed, the source is out of the group's reach, so enabling the group again leaves it
  // disabled.
  group->removeAudioInterruptTarget(source);
  group->setEnabled(true);
  EXPECT_FALSE(source->play());
}

TEST_F(SoundEffects, WhatOutlivesEndIsHarmlessAndSoundWorksAgain) {
  SimpleAudioEngine* holder = &audio();
  Ref<CDSoundSource> orphan = holder->soundSourceForFile("hum.wav");
  Ref<CDSoundEngine> oldEngine = &engine();
  // Empties the pool so that the two references above are what keeps the source and the engine
  // alive past the shutdown.
  pool.drain();
  holder->playBackgroundMusic("tune.wav");
  holder->setMute(true);
  SimpleAudioEngine::end();
  EXPECT_EQ(AudioDevice::inUse(), nullptr);

  // Playing through the same object after the shutdown brings sound up again with fresh settings,
  // so the earlier mute is gone.
  holder->playEffectKorvo("beep.wav", 1, 0, 1, true);
  EXPECT_FALSE(holder->mute());
  EXPECT_FALSE(orphan->stop());
  // These calls and the two releases act on leftovers of the ended engine. If one of them reached
  // the new device, the beep would be silent or cut off.
  orphan->setGain(0);
  oldEngine->setMasterGain(0);
  oldEngine->stopAllSounds();
  orphan = nullptr;
  oldEngine = nullptr;
  EXPECT_TRUE(hears(effectPitch));
  EXPECT_FALSE(hears(musicPitch));
}

TEST_F(SoundEffects, AnEngineDestroysOnlyItsOwnContext) {
  Ref<CDSoundEngine> older = allocate<CDSoundEngine>();
  older->init();
  EXPECT_TRUE(older->getGainWorks());
  loop("beep.wav");
  // The loop brought up the shared engine, whose context is now the current one. Destroying the
  // older engine must clear neither that context nor its sound.
  older = nullptr;
  EXPECT_EQ(alcGetCurrentContext(), engine().openALContext());
  EXPECT_TRUE(hears(effectPitch));
}

TEST_F(SoundEffects, ABackgroundLoadGrowsTheTableWhileEffectsPlay) {
  // Atomic because the count can change on the loading thread while this one reads it.
  std::atomic<int> completions = 0;
  const auto observer = NotificationCenter::shared().observe(kCDN_AsynchLoadComplete,
                                                             [&](const Notification&) { ++completions; });
  float progressAtFailure = 0;
  const LogListener listener(
      [&](LogKind, std::string_view) { progressAtFailure = engine().asynchLoadProgress(); });
  std::vector<Ref<CDBufferLoadRequest>> requests;
  for (int i = 1; i <= 4; ++i) {
    // Ids 500, 1000, 1500 and 2000 each lie beyond the table as it stands, so every successful
    // load makes it grow.
    requests.push_back(TIB_CREATE(CDBufferLoadRequest, init(500 * i, i == 3 ? "absent.wav" : "hum.wav")));
  }
  engine().loadBuffer(0, "beep.wav");
  engine().loadBuffersAsynchronously(requests);
  while (completions == 0) ASSERT_LT(playIn(0), kCDSoundNotPlayed);
  CDOperation::waitUntilAllAreFinished();
  EXPECT_EQ(completions, 1);
  // The third of four requests fails after two are done, and 2 / 4 = 0.5. The fourth is still
  // loaded, and the batch reports completion once, not per file.
  EXPECT_EQ(progressAtFailure, 0.5f);
  EXPECT_EQ(engine().asynchLoadProgress(), 1);
  EXPECT_TRUE(engine().validateBufferId(2000));
}

// Each load takes the table's lock, so loads started together need no lock of their own.
TEST_F(SoundEffects, TwoBackgroundLoadsStartedTogetherBothFinish) {
  std::atomic<int> completions = 0;
  const auto observer = NotificationCenter::shared().observe(kCDN_AsynchLoadComplete,
                                                             [&](const Notification&) { ++completions; });
  std::vector<Ref<CDBufferLoadRequest>> first, second;
  for (int i = 0; i < 8; ++i) {
    // The two batches use interleaved ids, 100, 140, 180 and 120, 160, 200 and so on, so both keep
    // growing and filling the same stretch of the table.
    first.push_back(TIB_CREATE(CDBufferLoadRequest, init(100 + 40 * i, "hum.wav")));
    second.push_back(TIB_CREATE(CDBufferLoadRequest, init(120 + 40 * i, "beep.wav")));
  }
  engine().loadBuffersAsynchronously(first);
  engine().loadBuffersAsynchronously(second);
  CDOperation::waitUntilAllAreFinished();
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(engine().asynchLoadProgress(), 1);
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(engine().validateBufferId(100 + 40 * i));
    EXPECT_TRUE(engine().validateBufferId(120 + 40 * i));
  }
}

TEST_F(SoundEffects, WithoutADeviceAllIsSilentAndSaidOnce) {
  int lines = 0;
  const LogListener listener([&](LogKind, std::string_view) { ++lines; });
  setAudioOutput(AudioOutput::none);
  // Ending and starting over gives a new engine that finds no device either, yet the message must
  // not appear a second time. Every call in between has to return quietly.
  for (int level = 0; level < 2; ++level) {
    EXPECT_FALSE(engine().functioning());
    EXPECT_EQ(audio().playEffect("beep.wav"), kCDSoundNotPlayed);
    audio().playBackgroundMusic("tune.wav");
    audio().stopEffect(1);
    audio().setMute(true);
    SimpleAudioEngine::end();
  }
  setAudioOutput(AudioOutput::loopback);
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace tib
