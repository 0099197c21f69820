/*
 * Creates the shared manager under a lock and ties it to the audio session, the application's
 * notifications and the OpenAL context. A mode becomes a session category plus a permission to
 * play music, which later gates starting and resuming the background channel. Resigning stops the
 * channels and activation resumes them, while an interruption drops the session and the context
 * until it ends. Both ways back check a flag first, so a return without a matching departure does
 * nothing.
 */
#include "engine/world/sound/CDAudioManager.h"

#include <AL/alc.h>

#include <atomic>

#include "platform/host/Application.h"

namespace tib {
namespace {

using Category = AudioSession::Category;

constexpr int activationRetries = 10;
constexpr double secondsBetweenRetries = 0.5;

struct SharedManager {
  // The manager's destructor needs the session, so the session must be the older of the two.
  AudioSession& session = AudioSession::shared();
  // Recursive because `initAsynchronously` calls `configure` while already holding it.
  std::recursive_mutex mutex;
  Ref<CDAudioManager> manager;
  CDAudioManagerMode configuredMode = kCDModeEffectsPlusMusicIfNoOtherAudio;
  // Atomic because `sharedManagerState` reads it without the mutex, and so need not wait while
  // another thread makes the manager.
  std::atomic<CDAudioManagerState> state = CDAudioManagerState::none;
};

SharedManager& shared() {
  static SharedManager instance;
  return instance;
}

struct SessionChoice {
  Category category;
  bool playsMusic;
};

SessionChoice choiceFor(CDAudioManagerMode mode, bool otherAudioPlaying) {
  switch (mode) {
    case kCDModeEffectsOnly: return {Category::ambient, false};
    case kCDModeEffectsPlusMusic: return {Category::soloAmbient, true};
    case kCDModeMediaPlayback: return {Category::playback, true};
    case kCDModePlayAndRecord: return {Category::playAndRecord, true};
    // The default mode and unknown values are settled by what else is playing: with other audio
    // the result is ambient without music, otherwise solo ambient with music. The recursion is one
    // step deep, as both modes passed on have a case of their own.
    default: return choiceFor(otherAudioPlaying ? kCDModeEffectsOnly : kCDModeEffectsPlusMusic, false);
  }
}

}  // namespace

CDAudioManager* CDAudioManager::sharedManager() {
  const std::lock_guard lock(shared().mutex);
  if (!shared().manager) {
    // Stored before `init` runs, so a nested call on the same thread gets this object instead of
    // making a second one.
    shared().manager = allocate<CDAudioManager>();
    shared().manager->init(shared().configuredMode);
    shared().state = CDAudioManagerState::initialised;
    NotificationCenter::shared().post(kCDN_AudioManagerInitialised);
  }
  return shared().manager;
}

CDAudioManagerState CDAudioManager::sharedManagerState() { return shared().state; }

void CDAudioManager::configure(CDAudioManagerMode mode) {
  const std::lock_guard lock(shared().mutex);
  shared().configuredMode = mode;
}

void CDAudioManager::initAsynchronously(CDAudioManagerMode mode) {
  const std::lock_guard lock(shared().mutex);
  // The state never returns to `none`, not even after `end`, so this works at most once, and not
  // at all if `sharedManager` came first. The mode passed in is then ignored.
  if (shared().state != CDAudioManagerState::none) return;
  shared().state = CDAudioManagerState::initialising;
  configure(mode);
  allocate<CDAsynchInitialiser>()->startInBackground();
}

void CDAudioManager::end() {
  const std::lock_guard lock(shared().mutex);
  // A fade, a source or a loader may hold the engine longer, and must not reach the next one's context.
  if (shared().manager) shared().manager->_soundEngine->shutDown();
  // The next `sharedManager` call makes a fresh manager in the configured mode.
  shared().manager = nullptr;
}

bool CDAudioManager::init(CDAudioManagerMode mode) {
  _subscriptions.push_back(NotificationCenter::shared().observe(
      AudioSession::interruptionNotification, [this](const Notification& notice) { interruption(notice); }));
  setMode(mode);
  _soundEngine = allocate<CDSoundEngine>();
  _soundEngine->init();
  for (auto& channel : _audioSourceChannels) channel = allocate<CDLongAudioSource>();
  // Only channel 0 is marked as music and reports its end to this manager; channel 1 plays without
  // asking for the music permission.
  backgroundMusic()->setBackgroundMusic(true);
  backgroundMusic()->setDelegate(this);
  observe(kCDN_BadAlContext, &CDAudioManager::badAlContextHandler);
  return true;
}

CDAudioManager::~CDAudioManager() {
  // The channels exist only once `init` has run. Without them there is nothing to stop, and the
  // session is left as it was.
  if (!backgroundMusic()) return;
  stopBackgroundMusic();
  // The source may outlive the manager through another reference, and its delegate is a plain
  // pointer.
  backgroundMusic()->setDelegate(nullptr);
  audioSessionSetActive(false);
}

void CDAudioManager::observe(std::string_view notification, void (CDAudioManager::*handler)()) {
  _subscriptions.push_back(NotificationCenter::shared().observe(
      notification, [this, handler](const Notification&) { (this->*handler)(); }));
}

void CDAudioManager::setMode(CDAudioManagerMode mode) {
  _mode = mode;
  // Other audio is looked at anew on each call, so setting the same mode again can give a
  // different answer.
  const SessionChoice choice = choiceFor(mode, isOtherAudioPlaying());
  _willPlayBackgroundMusic = choice.playsMusic;
  audioSessionSetCategory(choice.category);
}

bool CDAudioManager::audioSessionSetActive(bool active) { return AudioSession::shared().setActive(active); }

bool CDAudioManager::audioSessionSetCategory(Category category) {
  return AudioSession::shared().setCategory(category);
}

bool CDAudioManager::isOtherAudioPlaying() const {
  return AudioSession::shared().surroundings.otherAudioPlaying;
}

bool CDAudioManager::isDeviceMuted() const { return AudioSession::shared().surroundings.route.empty(); }

void CDAudioManager::muteChanged() {
  _soundEngine->setMute(_mute);
  for (CDLongAudioSource* channel : _audioSourceChannels) channel->setMute(_mute);
}

void CDAudioManager::enabledChanged() {
  _soundEngine->setEnabled(_enabled);
  for (CDLongAudioSource* channel : _audioSourceChannels) channel->setEnabled(_enabled);
}

CDLongAudioSource* CDAudioManager::audioSourceForChannel(int channel) const {
  return channel >= 0 && channel < std::ssize(_audioSourceChannels) ? _audioSourceChannels[channel].get()
                                                                    : nullptr;
}

CDLongAudioSource* CDAudioManager::audioSourceLoad(std::string_view filePath, int channel) {
  CDLongAudioSource* source = audioSourceForChannel(channel);
  if (source) source->load(filePath);
  return source;
}

void CDAudioManager::playBackgroundMusic(std::string_view filePath, bool loop) {
  backgroundMusic()->load(filePath);
  backgroundMusic()->setNumberOfLoops(loop ? -1 : 0);
  // The file is loaded and its loop count set even when music may not play, so
  // `resumeBackgroundMusic` can start it once that is allowed.
  if (mayPlayMusic()) backgroundMusic()->play();
}

void CDAudioManager::resumeBackgroundMusic() {
  if (mayPlayMusic()) backgroundMusic()->resume();
}

void CDAudioManager::setBackgroundMusicCompletionListener(Object* listener, Selector selector) {
  _backgroundMusicCompletionListener = listener;
  _backgroundMusicCompletionSelector = selector;
}

void CDAudioManager::cdAudioSourceDidFinishPlaying(CDLongAudioSource*) {
  _backgroundMusicCompletionSelector.perform(_backgroundMusicCompletionListener);
}

void CDAudioManager::setResignBehavior(CDResignBehavior behavior, bool autoHandle) {
  // Subscribes once, however often this is called. A later call without `autoHandle` changes the
  // behavior but keeps the subscriptions.
  if (autoHandle && !std::exchange(_isObservingAppEvents, true)) {
    observe(applicationWillResignActiveNotification, &CDAudioManager::applicationWillResignActive);
    observe(applicationDidBecomeActiveNotification, &CDAudioManager::applicationDidBecomeActive);
    observe(applicationWillTerminateNotification, &CDAudioManager::applicationWillTerminate);
  }
  _resignBehavior = behavior;
}

void CDAudioManager::applicationWillResignActive() {
  _resigned = true;
  audioSessionSetCategory(Category::ambient);
  if (_resignBehavior != kCDResignStop && _resignBehavior != kCDResignStopAndResume) return;
  for (CDLongAudioSource* channel : _audioSourceChannels) {
    // Must be read before the stop below, after which the channel no longer counts as playing.
    if (_resignBehavior == kCDResignStopAndResume) channel->_systemPaused = channel->isPlaying();
    channel->stop();
  }
}

void CDAudioManager::applicationDidBecomeActive() {
  if (!std::exchange(_resigned, false)) return;
  // Restores the category that resigning replaced with ambient. In the default mode, audio started
  // elsewhere in the meantime withdraws the music permission here, and the channels then stay
  // stopped.
  setMode(_mode);
  if (_resignBehavior != kCDResignStopAndResume || !_willPlayBackgroundMusic) return;
  for (CDLongAudioSource* channel : _audioSourceChannels) {
    // Clearing the mark keeps a later activation from resuming a channel that has since been
    // stopped on purpose.
    if (std::exchange(channel->_systemPaused, false)) channel->resume();
  }
}

void CDAudioManager::interruption(const Notification& notification) {
  const uint64_t type = notification.info[AudioSession::interruptionTypeKey].asInteger();
  if (type == AudioSession::interruptionBegan) {
    beginInterruption();
  } else if (type == AudioSession::interruptionEnded) {
    endInterruptionWithOptions(notification.info[AudioSession::interruptionOptionsKey].asInteger());
  }
}

void CDAudioManager::endInterruptionWithOptions(uint64_t options) {
  // With other options `_interrupted` stays set, so sound can still return through
  // `endInterruption` or `badAlContextHandler`.
  if (options == AudioSession::shouldResume) audioSessionResumed();
}

void CDAudioManager::audioSessionInterrupted() {
  if (std::exchange(_interrupted, true)) return;
  audioSessionSetActive(false);
  if (alcGetCurrentContext()) alcMakeContextCurrent(nullptr);
}

void CDAudioManager::audioSessionResumed() {
  if (!std::exchange(_interrupted, false)) return;
  // One attempt plus at most ten retries, each after a sleep of 0.5 seconds: eleven attempts and
  // five seconds of sleep in the worst case.
  for (int retry = 0; !audioSessionSetActive(true) && retry < activationRetries; ++retry) {
    AudioSession::shared().sleep(secondsBetweenRetries);
  }
  if (!alcGetCurrentContext()) alcMakeContextCurrent(_soundEngine->openALContext());
}

void CDAudioManager::badAlContextHandler() {
  // A context missing for a reason other than an interruption is left alone.
  if (_interrupted && !alcGetCurrentContext()) audioSessionResumed();
}

}  // namespace tib
