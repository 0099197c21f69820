#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/media/audio/AudioDevice.h"
#include "platform/media/audio/SoundFile.h"

namespace tib {

class MusicPlayer;
struct Notification;

/// Hears from a `MusicPlayer`, always on the main thread.
class MusicPlayerDelegate {
public:
  virtual void audioPlayerDidFinishPlaying(MusicPlayer* player, bool successfully) = 0;
  /// An interruption has paused the player; it stays paused unless the delegate plays it again.
  virtual void audioPlayerBeginInterruption(MusicPlayer* player) = 0;
  virtual void audioPlayerEndInterruption(MusicPlayer* player) = 0;

protected:
  ~MusicPlayerDelegate() = default;
};

/// Streams one long sound file. It has an OpenAL context to itself, so it takes none of the effects'
/// sources and their master gain does not reach it.
class MusicPlayer : public std::enable_shared_from_this<MusicPlayer> {
public:
  /// Null when there is no sound device.
  static std::shared_ptr<MusicPlayer> create(SoundFile file);

  MusicPlayer(SoundFile file, std::unique_ptr<AudioContext> context);
  ~MusicPlayer();

  void setDelegate(MusicPlayerDelegate* delegate) { _delegate = delegate; }

  /// Goes on from the current time, which neither `pause` nor `stop` moves.
  void play();
  void pause();
  void stop() { pause(); }
  bool isPlaying() const;

  /// Seconds into the file.
  double currentTime() const;
  void setCurrentTime(double seconds);

  float volume() const { return _volume; }
  void setVolume(float volume);
  /// How often the file is repeated after its first play; below 0 for ever.
  void setNumberOfLoops(int64_t loops);

private:
  /// A buffer in the source's queue.
  struct Chunk {
    unsigned buffer = 0;
    int64_t firstFrame = 0;
  };

  struct Access;

  void feed();
  void reclaimPlayedChunks();
  bool queueChunk();
  size_t readLooping(std::span<int16_t> samples);
  void moveTo(int64_t frame);
  void finish();
  void handleInterruption(const Notification& notification);

  SoundFile _file;
  std::unique_ptr<AudioContext> _context;
  MusicPlayerDelegate* _delegate = nullptr;
  unsigned _source = 0;
  std::array<unsigned, 4> _buffers{};
  std::vector<unsigned> _freeBuffers;
  std::deque<Chunk> _queue;
  int64_t _nextFrame = 0;
  int64_t _numberOfLoops = 0;
  int64_t _loopsDone = 0;
  float _volume = 1;
  bool _playing = false;
  bool _interrupted = false;
  Subscription _feeding;
  Subscription _interruptions;
};

}  // namespace tib
