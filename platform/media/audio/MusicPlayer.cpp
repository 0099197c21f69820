/*
 * Streams a sound file through a few OpenAL buffers that circulate between a free list and the
 * source's queue. play only sets a flag: the device calls feed, which takes back played chunks,
 * decodes new ones and starts the source. Outside calls hold the device's stream mutex through
 * Access; feed already runs under it, so feed and its helpers must not take it again. When the
 * queue runs empty, finish rewinds and tells the delegate through the main run loop.
 */
#include "platform/media/audio/MusicPlayer.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <utility>

#include "platform/base/NotificationCenter.h"
#include "platform/base/Numbers.h"
#include "platform/base/RunLoop.h"
#include "platform/media/audio/AudioSession.h"

namespace tib {
namespace {

// Four of these are three quarters of a second of stereo.
constexpr size_t chunkSamples = 16384;

int sourceValue(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

/// Keeps the device's feeder out, and sends OpenAL calls to the player's context.
struct MusicPlayer::Access {
  // The mutex is not recursive, so no method may call another that makes an Access while it holds
  // one itself.
  explicit Access(const MusicPlayer& player)
      : lock(player._context->device().streamMutex()), use(*player._context) {}

  std::lock_guard<std::mutex> lock;
  AudioContext::Use use;
};

std::shared_ptr<MusicPlayer> MusicPlayer::create(SoundFile file) {
  auto context = AudioContext::create();
  return context ? std::make_shared<MusicPlayer>(std::move(file), std::move(context)) : nullptr;
}

MusicPlayer::MusicPlayer(SoundFile file, std::unique_ptr<AudioContext> context)
    : _file(std::move(file)), _context(std::move(context)) {
  // The feeder thread must not be the first to ask for the run loop.
  RunLoop::main();
  _interruptions = NotificationCenter::shared().observe(
      AudioSession::interruptionNotification,
      [this](const Notification& notice) { handleInterruption(notice); });

  const Access access(*this);
  alGenSources(1, &_source);
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alGenBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
  _freeBuffers.assign(_buffers.begin(), _buffers.end());
  _feeding = _context->device().addStream([this] { feed(); });
}

MusicPlayer::~MusicPlayer() {
  const Access access(*this);
  // With the mutex held no feed is running, and none follows. The source goes before its buffers,
  // which cannot be deleted while queued. The mutex is free again before _context is destroyed,
  // which may close the device and join the feeder.
  _feeding = nullptr;
  alDeleteSources(1, &_source);
  alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
}

void MusicPlayer::play() {
  const Access access(*this);
  _playing = true;
  _interrupted = false;
}

void MusicPlayer::pause() {
  const Access access(*this);
  _playing = false;
  _interrupted = false;
  alSourcePause(_source);
}

bool MusicPlayer::isPlaying() const {
  const Access access(*this);
  return _playing;
}

double MusicPlayer::currentTime() const {
  const Access access(*this);
  // The offset counts from the start of the oldest queued chunk, which may run over the loop seam:
  // frame 95000 plus 6000 in a file of 100000 frames is frame 1000.
  const int64_t frame =
      _queue.empty() ? _nextFrame : _queue.front().firstFrame + sourceValue(_source, AL_SAMPLE_OFFSET);
  return static_cast<double>(frame % std::max<int64_t>(_file.frameCount(), 1)) / _file.rate();
}

void MusicPlayer::setCurrentTime(double seconds) {
  const Access access(*this);
  moveTo(truncated<int64_t>(seconds * _file.rate()));
}

void MusicPlayer::setVolume(float volume) {
  const Access access(*this);
  _volume = volume;
  // Only the gain is clamped; volume() answers what was set.
  alSourcef(_source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void MusicPlayer::setNumberOfLoops(int64_t loops) {
  const Access access(*this);
  _numberOfLoops = loops;
  _loopsDone = 0;
}

// All decoding happens here, so starting a tune costs the caller nothing.
void MusicPlayer::feed() {
  if (!_playing) return;
  const AudioContext::Use use(*_context);
  // Asked first: a source that ran dry later than this would otherwise restart on chunks already heard.
  const bool running = sourceValue(_source, AL_SOURCE_STATE) == AL_PLAYING;
  reclaimPlayedChunks();
  while (!_freeBuffers.empty() && queueChunk()) continue;
  // Running out of file is not yet the end: queued chunks still play, and the tune finishes only
  // when all of them are taken back.
  if (_queue.empty()) return finish();
  if (!running) alSourcePlay(_source);
}

void MusicPlayer::reclaimPlayedChunks() {
  for (int played = sourceValue(_source, AL_BUFFERS_PROCESSED); played > 0 && !_queue.empty(); --played) {
    alSourceUnqueueBuffers(_source, 1, &_queue.front().buffer);
    _freeBuffers.push_back(_queue.front().buffer);
    _queue.pop_front();
  }
}

bool MusicPlayer::queueChunk() {
  std::array<int16_t, chunkSamples> samples;
  // The start frame is noted before reading moves _nextFrame.
  const Chunk chunk{_freeBuffers.back(), _nextFrame};
  const size_t count = readLooping(samples);
  if (count == 0) return false;
  alBufferData(chunk.buffer, _file.openALFormat(), samples.data(),
               static_cast<ALsizei>(count * sizeof(int16_t)), _file.rate());
  alSourceQueueBuffers(_source, 1, &chunk.buffer);
  _freeBuffers.pop_back();
  _queue.push_back(chunk);
  return true;
}

size_t MusicPlayer::readLooping(std::span<int16_t> samples) {
  size_t filled = 0;
  while (true) {
    const size_t frames = _file.read(samples.subspan(filled)) / _file.channels();
    filled += frames * _file.channels();
    _nextFrame += static_cast<int64_t>(frames);
    // One loop means two plays: at the first end _loopsDone is 0, below 1, and at the second it is
    // 1. Reading goes on into the same chunk, so the seam has no gap.
    const bool repeats = _numberOfLoops < 0 || _loopsDone < _numberOfLoops;
    // A file that yields nothing from its very start would be repeated without end.
    if (filled == samples.size() || !repeats || _nextFrame == 0 || !_file.seek(0)) return filled;
    _nextFrame = 0;
    ++_loopsDone;
  }
}

void MusicPlayer::moveTo(int64_t frame) {
  // OpenAL refuses to detach the queue of a playing or paused source, so the rewind comes first.
  alSourceRewind(_source);
  alSourcei(_source, AL_BUFFER, 0);
  _queue.clear();
  _freeBuffers.assign(_buffers.begin(), _buffers.end());
  if (frame != _nextFrame && _file.seek(frame)) _nextFrame = frame;
}

void MusicPlayer::finish() {
  _playing = false;
  _loopsDone = 0;
  moveTo(0);
  // This may be the feeder thread, holding the mutex that a delegate needs to call play. The weak
  // pointer allows for the player being gone by then.
  RunLoop::main().post([weak = weak_from_this()] {
    const auto player = weak.lock();
    if (player && player->_delegate) player->_delegate->audioPlayerDidFinishPlaying(player.get(), true);
  });
}

void MusicPlayer::handleInterruption(const Notification& notification) {
  const uint64_t type = notification.info[AudioSession::interruptionTypeKey].asInteger();
  if (type == AudioSession::interruptionBegan && isPlaying()) {
    pause();
    // pause has just cleared this, and a later play or pause clears it again, so the end is
    // reported only if the interruption stopped the player and neither was called since.
    _interrupted = true;
    if (_delegate) _delegate->audioPlayerBeginInterruption(this);
  } else if (type == AudioSession::interruptionEnded && std::exchange(_interrupted, false) && _delegate) {
    _delegate->audioPlayerEndInterruption(this);
  }
}

}  // namespace tib
