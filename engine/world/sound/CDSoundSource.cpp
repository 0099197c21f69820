/*
 * Wraps one reserved engine source as an object with transport controls and properties. Nearly
 * everything passes through `call`, which takes the engine's mutex, checks that the engine still
 * works and records OpenAL's error. The reservation lasts from `init` to the destructor, and the
 * reference to the engine keeps it alive in between.
 */
#include "engine/world/sound/CDSoundSource.h"

#include <AL/al.h>

namespace tib {

template <class Function, class... Arguments>
bool CDSoundSource::call(Function function, Arguments... arguments) {
  // OpenAL has one error slot, so clearing it, calling and reading it must not be interleaved with
  // the engine or its loader.
  const std::lock_guard lock(_engine->_mutexBufferLoad);
  // The same source name may by now belong to another engine.
  if (!_engine->functioning()) return false;
  alGetError();
  function(_sourceId, arguments...);
  _lastError = alGetError();
  return _lastError == AL_NO_ERROR;
}

bool CDSoundSource::init(unsigned sourceId, int sourceIndex, CDSoundEngine* engine) {
  _sourceId = sourceId;
  _sourceIndex = sourceIndex;
  _engine = engine;
  // From here the group's turn passes over this source, until the destructor unlocks it.
  _engine->lockSource(_sourceIndex, true);
  _preMuteGain = gain();
  return true;
}

CDSoundSource::~CDSoundSource() {
  // The engine is null if `init` never ran.
  if (_engine) _engine->lockSource(_sourceIndex, false);
}

bool CDSoundSource::play() {
  if (!_enabled || !_engine->functioning()) return false;
  if (call(alSourcePlay)) return true;
  CDSoundEngine::reportLostContext();
  return false;
}

bool CDSoundSource::pause() { return call(alSourcePause); }

bool CDSoundSource::stop() { return call(alSourceStop); }

bool CDSoundSource::rewind() { return call(alSourceRewind); }

bool CDSoundSource::isPlaying() { return integerProperty(AL_SOURCE_STATE) == AL_PLAYING; }

float CDSoundSource::pitch() { return floatProperty(AL_PITCH); }

void CDSoundSource::setPitch(float pitch) { call(alSourcef, AL_PITCH, pitch); }

float CDSoundSource::gain() { return _mute ? _preMuteGain : floatProperty(AL_GAIN); }

void CDSoundSource::setGain(float gain) {
  if (_mute) {
    _preMuteGain = gain;
  } else {
    call(alSourcef, AL_GAIN, gain);
  }
}

float CDSoundSource::pan() {
  std::array<float, 3> position{};
  // Pan is stored as the x coordinate. If the call fails, the zeros stay and the answer is centre.
  call(alGetSourcefv, AL_POSITION, position.data());
  return position[0];
}

void CDSoundSource::setPan(float pan) { call(alSource3f, AL_POSITION, pan, 0.0f, 0.0f); }

bool CDSoundSource::looping() { return integerProperty(AL_LOOPING) != 0; }

void CDSoundSource::setLooping(bool looping) { call(alSourcei, AL_LOOPING, looping); }

bool CDSoundSource::setSoundId(int soundId) {
  // A refused id leaves `_soundId` as it was.
  if (!_engine->soundSourceAttachToBuffer(_sourceIndex, soundId)) return false;
  _soundId = soundId;
  return true;
}

void CDSoundSource::muteChanged() {
  // Reads OpenAL directly: `_mute` is already true here, so `gain()` would return the old stored
  // value.
  if (_mute) _preMuteGain = floatProperty(AL_GAIN);
  call(alSourcef, AL_GAIN, _mute ? 0 : _preMuteGain);
}

void CDSoundSource::enabledChanged() {
  if (!_enabled) stop();
}

float CDSoundSource::floatProperty(int property) {
  // Stays 0 when the call fails or the engine has shut down, which is why such reads give zero.
  float value = 0;
  call(alGetSourcef, property, &value);
  return value;
}

int CDSoundSource::integerProperty(int property) {
  int value = 0;
  call(alGetSourcei, property, &value);
  return value;
}

}  // namespace tib
