#pragma once

#include "engine/world/sound/CDSoundEngine.h"

namespace tib {

/// One of the engine's sources, reserved for as long as this object lives. Once the engine has shut down
/// it does nothing and reads as zero.
class CDSoundSource : public Object, public CDAudioTransportProtocol, public CDAudioInterruptProtocol {
public:
  bool init(unsigned sourceId, int sourceIndex, CDSoundEngine* engine);
  ~CDSoundSource() override;

  bool play() override;
  bool pause() override;
  bool stop() override;
  bool rewind() override;
  bool isPlaying();

  float pitch();
  void setPitch(float pitch);
  float gain();
  void setGain(float gain);
  float pan();
  void setPan(float pan);
  bool looping();
  void setLooping(bool looping);

  int soundId() const { return _soundId; }
  /// Refuses an id that holds no sound.
  bool setSoundId(int soundId);
  float durationInSeconds() const { return _engine->bufferDurationInSeconds(_soundId); }

  /// OpenAL's answer to the last operation.
  int lastError() const { return _lastError; }

private:
  void muteChanged() override;
  void enabledChanged() override;

  /// Calls an OpenAL function on the source, and answers whether that went without an error.
  template <class Function, class... Arguments>
  bool call(Function function, Arguments... arguments);
  float floatProperty(int property);
  int integerProperty(int property);

  Ref<CDSoundEngine> _engine;
  unsigned _sourceId = 0;
  int _sourceIndex = 0;
  int _soundId = 0;
  int _lastError = 0;
  float _preMuteGain = 0;
};

}  // namespace tib
