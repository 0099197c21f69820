/*
 * Drives one replaceable music player and remembers the settings that must outlast it. Loading
 * either rewinds the current player or opens a new one, then applies the stored volume and loop
 * count. While there is no player, the transport calls do nothing.
 */
#include "engine/world/sound/CDLongAudioSource.h"

#include "engine/world/sound/CDAudioManager.h"
#include "engine/world/sound/CDUtilities.h"
#include "platform/base/Log.h"
#include "platform/media/audio/AudioOutput.h"

namespace tib {

void CDLongAudioSource::load(std::string_view filePath) {
  if (_loaded && filePath == _audioSourceFilePath) {
    pause();
    rewind();
  } else {
    _audioSourceFilePath = filePath;
    openPlayer();
  }
  setVolume(_volume);
  setNumberOfLoops(_numberOfLoops);
  _loaded = true;
}

void CDLongAudioSource::openPlayer() {
  // Dropped first, so that a file that fails to open does not leave the previous one playing.
  _audioSourcePlayer = nullptr;
  std::optional<SoundFile> file =
      SoundFile::open(CDUtilities::fullPathFromRelativePath(_audioSourceFilePath));
  if (!file) return reportMissingResource(_audioSourceFilePath);
  _audioSourcePlayer = MusicPlayer::create(std::move(*file));
  if (!_audioSourcePlayer) return;
  _audioSourcePlayer->setDelegate(this);
  if (_delegate) _delegate->cdAudioSourceFileDidChange(this);
}

void CDLongAudioSource::play() {
  if (!_enabled) return;
  // An explicit play overrides the mark left by resigning, so activation will not resume the
  // channel a second time.
  _systemPaused = false;
  resume();
  if (_audioSourcePlayer) recordPlayedSound(_audioSourceFilePath);
}

void CDLongAudioSource::stop() {
  if (_audioSourcePlayer) _audioSourcePlayer->stop();
}

void CDLongAudioSource::pause() {
  if (_audioSourcePlayer) _audioSourcePlayer->pause();
}

void CDLongAudioSource::rewind() {
  if (_audioSourcePlayer) _audioSourcePlayer->setCurrentTime(0);
}

void CDLongAudioSource::resume() {
  if (_audioSourcePlayer) _audioSourcePlayer->play();
}

void CDLongAudioSource::setVolume(float volume) {
  _volume = volume;
  // `_volume` keeps the requested value while muted, and unmuting applies it again through
  // `muteChanged`.
  if (_audioSourcePlayer) _audioSourcePlayer->setVolume(_mute ? 0 : volume);
}

void CDLongAudioSource::setNumberOfLoops(int64_t loops) {
  _numberOfLoops = loops;
  if (_audioSourcePlayer) _audioSourcePlayer->setNumberOfLoops(loops);
}

void CDLongAudioSource::enabledChanged() {
  // Enabling does not restart the sound; it stays paused at the beginning.
  if (_enabled) return;
  pause();
  rewind();
}

void CDLongAudioSource::audioPlayerDidFinishPlaying(MusicPlayer*, bool) {
  // The delegate may drop the last other reference to this source during the call.
  const Ref<CDLongAudioSource> keepAlive = this;
  if (_delegate) _delegate->cdAudioSourceDidFinishPlaying(this);
}

void CDLongAudioSource::audioPlayerEndInterruption(MusicPlayer* player) {
  if (!_backgroundMusic || CDAudioManager::sharedManager()->willPlayBackgroundMusic()) player->play();
}

}  // namespace tib
