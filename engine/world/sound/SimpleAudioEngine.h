#pragma once

#include <string_view>

#include "engine/world/sound/CDAudioProtocols.h"
#include "platform/base/Ref.h"

namespace tib {

class CDBufferManager;
class CDSoundSource;

/// The one door through which the game plays sound: effects and music, both by file name.
class SimpleAudioEngine : public Object, public CDAudioInterruptProtocol {
public:
  /// Always the same object, so a pointer to it stays good across `end`.
  static SimpleAudioEngine* sharedEngine();
  /// Stops and unloads everything and closes the device. The next use starts afresh, at full volume.
  static void end();

  bool init();

  void preloadBackgroundMusic(std::string_view file);
  /// Starts from the beginning, also when this file is already playing.
  void playBackgroundMusic(std::string_view file, bool loop = true);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void rewindBackgroundMusic();
  bool isBackgroundMusicPlaying();
  /// False while the music gives way to another application's.
  bool willPlayBackgroundMusic();

  /// `pan` runs from −1 (left) to 1 (right). A file is loaded when it is first played.
  EffectId playEffect(std::string_view file, float pitch = 1, float pan = 0, float gain = 1);
  /// `playEffect` for a sound that may repeat until it is stopped.
  EffectId playEffectKorvo(std::string_view file, float pitch, float pan, float gain, bool loop);
  void stopEffect(EffectId effect);
  void preloadEffect(std::string_view file);
  void unloadEffect(std::string_view file);

  /// A source reserved for the caller for as long as it is held, or null.
  CDSoundSource* soundSourceForFile(std::string_view file);

  float backgroundMusicVolume();
  void setBackgroundMusicVolume(float volume);
  float effectsVolume();
  void setEffectsVolume(float volume);

private:
  void muteChanged() override;
  void enabledChanged() override;
  CDBufferManager& buffers();

  Ref<CDBufferManager> _bufferManager;
};

}  // namespace tib
