/*
 * Passes music calls to the shared audio manager and effect calls to that manager's sound engine.
 * Effects are named by file here but by buffer number in the engine, so each effect lookup goes
 * through `buffers` first. The manager and the engine are fetched anew on each call and never
 * kept, because `end` closes them while this object lives on. After `end` the object is an empty
 * shell that `sharedEngine` or `buffers` fills again.
 */
#include "engine/world/sound/SimpleAudioEngine.h"

#include <mutex>

#include "engine/world/sound/CDAudioManager.h"
#include "engine/world/sound/CDBufferManager.h"
#include "engine/world/sound/CDSoundSource.h"
#include "platform/media/audio/AudioOutput.h"

namespace tib {
namespace {

constexpr int effectsGroup = 0;

// Held while `sharedEngine` creates and fills the object, so that two first calls on different
// threads cannot make two.
std::mutex facadeMutex;

Ref<SimpleAudioEngine>& facade() {
  static Ref<SimpleAudioEngine> shared;
  return shared;
}

CDAudioManager& manager() { return *CDAudioManager::sharedManager(); }

CDSoundEngine& engine() { return *manager().soundEngine(); }

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine() {
  const std::lock_guard lock(facadeMutex);
  if (!facade()) facade() = allocate<SimpleAudioEngine>();
  // Tested apart from the object itself: after `end` the object still exists but has lost its
  // buffer manager.
  if (!facade()->_bufferManager) facade()->init();
  return facade();
}

void SimpleAudioEngine::end() {
  CDAudioManager::end();
  if (SimpleAudioEngine* shared = facade()) {
    shared->_bufferManager = nullptr;
    // The fields are set directly, since `muteChanged` and `enabledChanged` would reach for the
    // manager that has just been ended.
    shared->_mute = false;
    shared->_enabled = true;
  }
}

bool SimpleAudioEngine::init() {
  _bufferManager = allocate<CDBufferManager>();
  return _bufferManager->initWithEngine(&engine());
}

// A screen that is fading out may still play a sound after `end`.
CDBufferManager& SimpleAudioEngine::buffers() {
  // Also replaces a buffer manager that is tied to an earlier engine, because its buffer numbers
  // would mean nothing to the present one.
  if (!_bufferManager || _bufferManager->soundEngine() != &engine()) init();
  return *_bufferManager;
}

void SimpleAudioEngine::preloadBackgroundMusic(std::string_view file) {
  manager().preloadBackgroundMusic(file);
}

void SimpleAudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
  manager().playBackgroundMusic(file, loop);
}

void SimpleAudioEngine::stopBackgroundMusic() { manager().stopBackgroundMusic(); }

void SimpleAudioEngine::pauseBackgroundMusic() { manager().pauseBackgroundMusic(); }

void SimpleAudioEngine::resumeBackgroundMusic() { manager().resumeBackgroundMusic(); }

void SimpleAudioEngine::rewindBackgroundMusic() { manager().rewindBackgroundMusic(); }

bool SimpleAudioEngine::isBackgroundMusicPlaying() { return manager().isBackgroundMusicPlaying(); }

bool SimpleAudioEngine::willPlayBackgroundMusic() { return manager().willPlayBackgroundMusic(); }

EffectId SimpleAudioEngine::playEffect(std::string_view file, float pitch, float pan, float gain) {
  return playEffectKorvo(file, pitch, pan, gain, false);
}

EffectId SimpleAudioEngine::playEffectKorvo(std::string_view file, float pitch, float pan, float gain,
                                            bool loop) {
  const int buffer = buffers().bufferForFile(file, true);
  if (buffer == kCDNoBuffer) return kCDSoundNotPlayed;
  const EffectId effect = engine().playSound(buffer, effectsGroup, pitch, pan, gain, loop);
  // Both failure values go back to the caller as they are, but only a sound that got a source is
  // recorded.
  if (effect != kCDSoundNotPlayed && effect != kCDNoSourceAvailable) recordPlayedSound(file);
  return effect;
}

void SimpleAudioEngine::stopEffect(EffectId effect) { engine().stopSound(effect); }

void SimpleAudioEngine::preloadEffect(std::string_view file) { buffers().bufferForFile(file, true); }

void SimpleAudioEngine::unloadEffect(std::string_view file) { buffers().releaseBufferForFile(file); }

CDSoundSource* SimpleAudioEngine::soundSourceForFile(std::string_view file) {
  const int buffer = buffers().bufferForFile(file, true);
  // The missing buffer is caught here, so the engine is never asked for a source without one.
  return buffer == kCDNoBuffer ? nullptr : engine().soundSourceForSound(buffer, effectsGroup);
}

float SimpleAudioEngine::backgroundMusicVolume() { return manager().backgroundMusic()->volume(); }

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
  manager().backgroundMusic()->setVolume(volume);
}

float SimpleAudioEngine::effectsVolume() { return engine().masterGain(); }

void SimpleAudioEngine::setEffectsVolume(float volume) { engine().setMasterGain(volume); }

// Takes no argument, so `_mute` must hold the new value before this runs.
void SimpleAudioEngine::muteChanged() { manager().setMute(_mute); }

void SimpleAudioEngine::enabledChanged() { manager().setEnabled(_enabled); }

}  // namespace tib
