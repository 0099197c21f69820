#pragma once

#include <array>
#include <vector>

#include "engine/world/sound/CDLongAudioSource.h"
#include "engine/world/sound/CDOperation.h"
#include "engine/world/sound/CDSoundEngine.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Selector.h"
#include "platform/media/audio/AudioSession.h"

namespace tib {

enum CDAudioManagerMode : int {
  kCDModeEffectsOnly,
  kCDModeEffectsPlusMusic,
  kCDModeEffectsPlusMusicIfNoOtherAudio,  ///< The default, and what any other value means.
  kCDModeMediaPlayback,
  kCDModePlayAndRecord,
};

/// What happens to the music channels while the application is inactive.
enum CDResignBehavior : int { kCDResignDoNothing, kCDResignStopAndResume, kCDResignStop };

enum class CDAudioManagerState { none, initialising, initialised };

/// Ties sound to the platform: owns the effects engine and two music channels, chooses the audio
/// session's category, and brings sound back after an interruption.
class CDAudioManager : public Object, public CDAudioInterruptProtocol, public CDLongAudioSourceDelegate {
public:
  static CDAudioManager* sharedManager();
  static CDAudioManagerState sharedManagerState();
  /// The mode of shared managers made afterwards.
  static void configure(CDAudioManagerMode mode);
  /// Makes the first shared manager on another thread; ends with `kCDN_AudioManagerInitialised`.
  static void initAsynchronously(CDAudioManagerMode mode);
  static void end();

  bool init(CDAudioManagerMode mode);
  ~CDAudioManager() override;

  void setMode(CDAudioManagerMode mode);
  bool audioSessionSetActive(bool active);
  bool audioSessionSetCategory(AudioSession::Category category);
  bool isOtherAudioPlaying() const;
  bool isDeviceMuted() const;

  CDSoundEngine* soundEngine() const { return _soundEngine; }
  CDLongAudioSource* backgroundMusic() const { return _audioSourceChannels[0]; }
  /// Channel 0 is the background music. Null for any but 0 and 1.
  CDLongAudioSource* audioSourceForChannel(int channel) const;
  CDLongAudioSource* audioSourceLoad(std::string_view filePath, int channel);

  bool willPlayBackgroundMusic() const { return _willPlayBackgroundMusic; }
  bool isBackgroundMusicPlaying() const { return backgroundMusic()->isPlaying(); }
  void preloadBackgroundMusic(std::string_view filePath) { backgroundMusic()->load(filePath); }
  void playBackgroundMusic(std::string_view filePath, bool loop);
  void stopBackgroundMusic() { backgroundMusic()->stop(); }
  void pauseBackgroundMusic() { backgroundMusic()->pause(); }
  void resumeBackgroundMusic();
  void rewindBackgroundMusic() { backgroundMusic()->rewind(); }
  /// The listener is not held.
  void setBackgroundMusicCompletionListener(Object* listener, Selector selector);
  void cdAudioSourceDidFinishPlaying(CDLongAudioSource* source) override;

  /// With `autoHandle` the manager follows the application's lifecycle by itself from now on.
  void setResignBehavior(CDResignBehavior behavior, bool autoHandle);
  void applicationWillResignActive();
  void applicationDidBecomeActive();
  void applicationWillTerminate() { stopBackgroundMusic(); }

  void interruption(const Notification& notification);
  void beginInterruption() { audioSessionInterrupted(); }
  void endInterruption() { audioSessionResumed(); }
  void endInterruptionWithFlags(uint64_t /*flags*/) {}
  void endInterruptionWithOptions(uint64_t options);
  void audioSessionInterrupted();
  /// Blocks for up to five seconds while the session refuses to come back.
  void audioSessionResumed();
  void badAlContextHandler();

private:
  void muteChanged() override;
  void enabledChanged() override;
  void observe(std::string_view notification, void (CDAudioManager::*handler)());
  bool mayPlayMusic() const { return _willPlayBackgroundMusic && !_mute; }

  Ref<CDSoundEngine> _soundEngine;
  std::array<Ref<CDLongAudioSource>, 2> _audioSourceChannels;
  CDAudioManagerMode _mode = kCDModeEffectsPlusMusicIfNoOtherAudio;
  CDResignBehavior _resignBehavior = kCDResignDoNothing;
  Object* _backgroundMusicCompletionListener = nullptr;
  Selector _backgroundMusicCompletionSelector;
  bool _willPlayBackgroundMusic = false;
  bool _resigned = false;
  bool _interrupted = false;
  bool _isObservingAppEvents = false;
  std::vector<Subscription> _subscriptions;
};

/// Makes the shared manager in the background.
class CDAsynchInitialiser : public CDOperation {
public:
  void main() override { CDAudioManager::sharedManager(); }
};

}  // namespace tib
