#pragma once

#include <memory>
#include <string>

#include "engine/world/sound/CDAudioProtocols.h"
#include "platform/base/Object.h"
#include "platform/media/audio/MusicPlayer.h"

namespace tib {

class CDLongAudioSource;

class CDLongAudioSourceDelegate {
public:
  virtual void cdAudioSourceDidFinishPlaying(CDLongAudioSource* /*source*/) {}
  virtual void cdAudioSourceFileDidChange(CDLongAudioSource* /*source*/) {}

protected:
  ~CDLongAudioSourceDelegate() = default;
};

/// A channel that streams one long file, and keeps its volume and loop count from file to file.
class CDLongAudioSource : public Object, public CDAudioInterruptProtocol, public MusicPlayerDelegate {
public:
  bool init() { return true; }

  /// The file already loaded is paused and rewound. One that does not open leaves the channel silent.
  void load(std::string_view filePath);
  void play();
  void stop();
  void pause();
  void rewind();
  /// Unlike `play`, works on a disabled channel too.
  void resume();
  bool isPlaying() const { return _audioSourcePlayer && _audioSourcePlayer->isPlaying(); }

  float volume() const { return _volume; }
  void setVolume(float volume);
  /// Repeats after the first play; −1 for ever.
  int64_t numberOfLoops() const { return _numberOfLoops; }
  void setNumberOfLoops(int64_t loops);

  MusicPlayer* audioSourcePlayer() const { return _audioSourcePlayer.get(); }
  const std::string& audioSourceFilePath() const { return _audioSourceFilePath; }
  CDLongAudioSourceDelegate* delegate() const { return _delegate; }
  void setDelegate(CDLongAudioSourceDelegate* delegate) { _delegate = delegate; }
  bool backgroundMusic() const { return _backgroundMusic; }
  void setBackgroundMusic(bool backgroundMusic) { _backgroundMusic = backgroundMusic; }

  void audioPlayerDidFinishPlaying(MusicPlayer* player, bool successfully) override;
  void audioPlayerBeginInterruption(MusicPlayer* /*player*/) override {}
  void audioPlayerEndInterruption(MusicPlayer* player) override;

private:
  friend class CDAudioManager;

  void muteChanged() override { setVolume(_volume); }
  void enabledChanged() override;
  void openPlayer();

  std::shared_ptr<MusicPlayer> _audioSourcePlayer;
  std::string _audioSourceFilePath;
  int64_t _numberOfLoops = 0;
  float _volume = 1;
  CDLongAudioSourceDelegate* _delegate = nullptr;
  bool _backgroundMusic = false;
  bool _systemPaused = false;  ///< It was playing when the application resigned.
  bool _loaded = false;
};

}  // namespace tib
