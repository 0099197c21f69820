// The sound engine's table of decoded sounds.

#include <AL/al.h>

#include <climits>

#include "engine/world/sound/CDAsynchBufferLoader.h"
#include "engine/world/sound/CDSoundEngine.h"
#include "engine/world/sound/CDUtilities.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

// The table grows in whole steps of this many records.
constexpr size_t bufferIncrement = 16;
// Far above any real need; it keeps a wild id from asking for gigabytes of records.
constexpr int bufferLimit = 1 << 16;

// A frame is one sample for every channel: 16-bit stereo takes 4 bytes, hence 0.25. A format not
// listed gives 0, and so a duration of 0.
float framesPerByte(int format) {
  switch (format) {
    case AL_FORMAT_MONO8: return 1;
    case AL_FORMAT_MONO16:
    case AL_FORMAT_STEREO8: return 0.5f;
    case AL_FORMAT_STEREO16: return 0.25f;
    default: return 0;
  }
}

}  // namespace

// Overwrites the record, so the old OpenAL name must have been deleted before. On success the slot
// is `empty` with a fresh name, ready to be filled.
bool CDSoundEngine::generateBuffer(BufferInfo& buffer) {
  buffer = {};
  alGetError();
  alGenBuffers(1, &buffer.alBufferId);
  if (!succeeded()) buffer.state = BufferState::failed;
  return buffer.state == BufferState::empty;
}

// May move the table, which invalidates references to its records. Take them after this call.
void CDSoundEngine::resizeBuffers(size_t increment) {
  _buffers.resize(_buffers.size() + increment);
  for (BufferInfo& buffer : std::span(_buffers).last(increment)) generateBuffer(buffer);
}

bool CDSoundEngine::loadBuffer(int soundId, std::string_view filePath) {
  if (!_functioning) return false;
  const std::string path = CDUtilities::fullPathFromRelativePath(filePath);
  // Reading and decoding happen before the mutex is taken, so a slow file does not hold up
  // playback. A file that fails to decode becomes empty data, which marks the id as failed; a path
  // that was not found leaves the id untouched.
  const PcmData pcm = CDLoadAudioFileData(path).value_or(PcmData{});
  if (pcm.bytes.empty()) reportMissingResource(filePath);
  return !path.empty() && loadBufferFromData(soundId, pcm.bytes, pcm.format, pcm.rate);
}

bool CDSoundEngine::loadBufferFromData(int soundId, std::span<const uint8_t> soundData, int format,
                                       int frequency) {
  const std::lock_guard lock(_mutexBufferLoad);
  if (soundId < 0 || soundId >= bufferLimit || !_functioning) return false;
  // Rounds up to whole steps. With 64 records and id 100, (100 − 64) / 16 + 1 = 3 steps add 48
  // records, which makes 112.
  if (soundId >= bufferTotal())
    resizeBuffers(((soundId - _buffers.size()) / bufferIncrement + 1) * bufferIncrement);

  BufferInfo& buffer = _buffers[soundId];
  // OpenAL takes the size as a signed int. The slot keeps its name, but `validateBufferId` refuses
  // the id from here on.
  if (soundData.empty() || soundData.size() > INT_MAX) {
    buffer.state = BufferState::failed;
    return false;
  }
  // A used slot is unloaded first, since OpenAL will not refill a buffer that a source still has
  // attached.
  if (buffer.state != BufferState::empty && !unloadBuffer(soundId)) return false;

  const auto size = static_cast<int>(soundData.size());
  alGetError();
  alBufferData(buffer.alBufferId, format, soundData.data(), size, frequency);
  buffer = {buffer.alBufferId, succeeded() ? BufferState::loaded : BufferState::failed, format, size,
            frequency};
  return buffer.state == BufferState::loaded;
}

void CDSoundEngine::loadBuffersAsynchronously(std::vector<Ref<CDBufferLoadRequest>> requests) {
  // Reset before the loader starts, so that it cannot wipe out progress already reported.
  _asynchLoadProgress = 0;
  const auto loader = allocate<CDAsynchBufferLoader>();
  loader->init(std::move(requests), this);
  loader->startInBackground();
}

bool CDSoundEngine::unloadBuffer(int soundId) {
  const std::lock_guard lock(_mutexBufferLoad);
  if (soundId < 0 || soundId >= bufferTotal()) return false;

  BufferInfo& buffer = _buffers[soundId];
  alGetError();
  // Sources must let go of the buffer first, or the deletion below fails.
  for (SourceInfo& source : usableSources()) {
    if (source.attachedBuffer != buffer.alBufferId) continue;
    alSourceStop(source.alSourceId);
    alSourcei(source.alSourceId, AL_BUFFER, 0);
    if (succeeded()) source.attachedBuffer = 0;
  }
  alDeleteBuffers(1, &buffer.alBufferId);
  // The slot gets a new name at once, so the id can be loaded again without further preparation.
  if (succeeded()) return generateBuffer(buffer);
  buffer.state = BufferState::failed;
  return false;
}

int CDSoundEngine::bufferTotal() const {
  const std::lock_guard lock(_mutexBufferLoad);
  return static_cast<int>(_buffers.size());
}

// The gate for playing and for the three queries below: in range is not enough, the last load must
// also have succeeded.
bool CDSoundEngine::validateBufferId(int soundId) const {
  const std::lock_guard lock(_mutexBufferLoad);
  return soundId >= 0 && soundId < bufferTotal() && _buffers[soundId].state == BufferState::loaded;
}

float CDSoundEngine::bufferDurationInSeconds(int soundId) const {
  const std::lock_guard lock(_mutexBufferLoad);
  if (!validateBufferId(soundId)) return -1;
  const BufferInfo& buffer = _buffers[soundId];
  // For example, 176400 bytes of 16-bit stereo at 44100 Hz make 0.25 × 176400 / 44100 = 1 second.
  return framesPerByte(buffer.format) * static_cast<float>(buffer.sizeInBytes) /
         static_cast<float>(buffer.frequency);
}

int CDSoundEngine::bufferSizeInBytes(int soundId) const {
  const std::lock_guard lock(_mutexBufferLoad);
  return validateBufferId(soundId) ? _buffers[soundId].sizeInBytes : -1;
}

int CDSoundEngine::bufferFrequencyInHertz(int soundId) const {
  const std::lock_guard lock(_mutexBufferLoad);
  return validateBufferId(soundId) ? _buffers[soundId].frequency : -1;
}

}  // namespace tib
