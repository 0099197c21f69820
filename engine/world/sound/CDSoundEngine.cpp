/*
 * Opens an OpenAL context, fills the source pool and plays decoded sounds on it. A play checks the
 * sound and the group, asks the group for a source, sets that source up and returns its OpenAL
 * name as the effect id. Without a usable context the engine still exists, but stopping does
 * nothing and the master gain is merely remembered. The mutex is recursive, because methods that
 * hold it call others that take it again.
 */
#include "engine/world/sound/CDSoundEngine.h"

#include <AL/al.h>

#include "platform/base/NotificationCenter.h"

namespace tib {
namespace {

constexpr size_t initialBufferTotal = 64;

float mixerSampleRate = 44100;

void applyMixerSampleRate() {
  // Looked up once, on first use. The pointer is null where the extension is missing, and the rate
  // is then ignored.
  static const auto setRate =
      reinterpret_cast<void (*)(double)>(alcGetProcAddress(nullptr, "alcMacOSXMixerOutputRate"));
  if (setRate) setRate(mixerSampleRate);
}

float listenerGain() {
  float gain = 0;
  alGetListenerf(AL_GAIN, &gain);
  return gain;
}

}  // namespace

void CDSoundEngine::setMixerSampleRate(float rate) { mixerSampleRate = rate; }

bool CDSoundEngine::init() {
  _functioning = initOpenAL();
  if (!_functioning) return true;
  // Until the caller defines groups, group 0 holds the whole pool.
  defineSourceGroups(std::array{_sourceTotal});
  _preMuteGain = masterGain();
  testGetGain();
  return true;
}

CDSoundEngine::~CDSoundEngine() { shutDown(); }

void CDSoundEngine::shutDown() {
  const std::lock_guard lock(_mutexBufferLoad);
  if (!_context) return;
  {
    // By now no context may be current, or another engine's.
    const AudioContext::Use use(*_context);
    // Order matters: stopping needs `_functioning` still true, and OpenAL refuses to delete a
    // buffer while a source has it attached, so the sources go first.
    stopAllSounds();
    for (const SourceInfo& source : usableSources()) alDeleteSources(1, &source.alSourceId);
    for (const BufferInfo& buffer : _buffers) alDeleteBuffers(1, &buffer.alBufferId);
    succeeded();
  }
  _functioning = false;
  _sourceTotal = 0;
  _sourceGroups.clear();
  _buffers.clear();
  _context = nullptr;
}

bool CDSoundEngine::initOpenAL() {
  // Comes before the context is created, so that the rate is in place for it.
  applyMixerSampleRate();
  _context = AudioContext::create();
  if (!_context) return false;
  alcMakeContextCurrent(_context->handle());
  resizeBuffers(initialBufferTotal);
  generateSources();
  alGetError();
  return _sourceTotal > 0;
}

// Stops at the first source OpenAL refuses. `_sourceTotal` thus counts an unbroken run from the
// start of the table: if 20 are granted, entries 0 to 19 are usable.
void CDSoundEngine::generateSources() {
  alGetError();
  for (SourceInfo& source : _sources) {
    alGenSources(1, &source.alSourceId);
    if (alGetError() != AL_NO_ERROR) return;
    alSourcei(source.alSourceId, AL_BUFFER, 0);
    if (alGetError() != AL_NO_ERROR) return;
    ++_sourceTotal;
  }
}

// Sets the gain to 0 and then to 0.7, and checks that exactly 0.7 is read back.
void CDSoundEngine::testGetGain() {
  constexpr float probe = 0.7f;
  const ALuint source = _sources[0].alSourceId;
  alSourcef(source, AL_GAIN, 0);
  alSourcef(source, AL_GAIN, probe);
  float gain = 0;
  alGetSourcef(source, AL_GAIN, &gain);
  _getGainWorks = gain == probe;
}

bool CDSoundEngine::succeeded() {
  // Reading the error also clears it, so call this once per operation and use `lastErrorCode`
  // afterwards.
  _lastErrorCode = alGetError();
  return _lastErrorCode == AL_NO_ERROR;
}

bool CDSoundEngine::isSourcePlaying(unsigned sourceId) {
  ALint state = 0;
  alGetSourcei(sourceId, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void CDSoundEngine::reportLostContext() {
  if (!alcGetCurrentContext()) NotificationCenter::shared().post(kCDN_BadAlContext);
}

EffectId CDSoundEngine::playSound(int soundId, int sourceGroupId, float pitch, float pan, float gain,
                                  bool loop) {
  const std::lock_guard lock(_mutexBufferLoad);
  if (!_enabled || !validateBufferId(soundId) || sourceGroupEnabled(sourceGroupId)) return kCDSoundNotPlayed;
  const std::optional<int> index = getSourceIndexForSourceGroup(sourceGroupId);
  if (!index) return kCDNoSourceAvailable;

  const ALuint source = _sources[*index].alSourceId;
  const ALuint buffer = _buffers[soundId].alBufferId;
  // OpenAL refuses a new buffer on a source that is playing or paused.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source, AL_PITCH, pitch);
  alSourcei(source, AL_LOOPING, loop);
  alSourcef(source, AL_GAIN, gain);
  // Pan is the source's x coordinate, with the listener's position left as it is.
  alSource3f(source, AL_POSITION, pan, 0, 0);
  // Drops errors from the setup above, so that the check below judges the play alone.
  alGetError();
  alSourcePlay(source);
  if (!succeeded()) {
    reportLostContext();
    return kCDNoSourceAvailable;
  }
  // Lets `unloadBuffer` find the sources it must detach.
  _sources[*index].attachedBuffer = buffer;
  return source;
}

void CDSoundEngine::stopSources(std::span<const SourceInfo> sources) {
  const std::lock_guard lock(_mutexBufferLoad);
  if (!_functioning) return;
  for (const SourceInfo& source : sources) alSourceStop(source.alSourceId);
  // Clears the error slot, so that a bad id passed to `stopSound` does not show up in a later
  // check.
  alGetError();
}

void CDSoundEngine::stopSound(EffectId sourceId) {
  stopSources(std::array{SourceInfo{.alSourceId = sourceId}});
}

void CDSoundEngine::stopAllSounds() { stopSources(usableSources()); }

float CDSoundEngine::masterGain() const { return _mute || !_functioning ? _preMuteGain : listenerGain(); }

void CDSoundEngine::setMasterGain(float gain) {
  if (_mute || !_functioning) {
    _preMuteGain = gain;
  } else {
    alListenerf(AL_GAIN, gain);
  }
}

// Expects `_mute` to hold the new value already. With a gain of 0.8, muting stores 0.8 and sets
// the listener to 0. If `setMasterGain(0.5)` comes while muted, it changes the stored value alone,
// and unmuting brings back 0.5.
void CDSoundEngine::muteChanged() {
  if (!_functioning) return;
  // During an interruption no context is current, and the gain to restore would read as 0.
  const AudioContext::Use use(*_context);
  if (_mute) _preMuteGain = listenerGain();
  alListenerf(AL_GAIN, _mute ? 0 : _preMuteGain);
}

void CDSoundEngine::enabledChanged() {
  if (!_enabled) stopAllSounds();
}

}  // namespace tib
