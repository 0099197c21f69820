// How the sound engine shares out its sources.

#include <AL/al.h>

#include "engine/world/sound/CDSoundEngine.h"
#include "engine/world/sound/CDSoundSource.h"

namespace tib {

// Builds the new groups aside and swaps them in at the end, so a refusal changes nothing. Groups
// lie one after another: sizes 8 and 4 give sources 0 to 7 and 8 to 11, and sources from 12 on
// belong to no group.
bool CDSoundEngine::defineSourceGroups(std::span<const int> sizes) {
  std::vector<SourceGroup> groups;
  int taken = 0;
  for (const int size : sizes) {
    if (size < 1 || size > _sourceTotal - taken) return false;
    groups.push_back({.firstSource = taken, .totalSources = size});
    taken += size;
  }
  if (groups.empty()) return false;
  // Sounds started under the old division would otherwise play on in sources that now belong to
  // other groups.
  stopAllSounds();
  _sourceGroups = std::move(groups);
  return true;
}

bool CDSoundEngine::defineSourceGroups(const ValueArray& sizes) {
  std::vector<int> numbers;
  // Text counts as 0, a size that makes the whole definition be refused.
  for (const Value& size : sizes) numbers.push_back(size.kind() == Value::Kind::text ? 0 : size.asInt());
  return defineSourceGroups(numbers);
}

bool CDSoundEngine::isGroup(int sourceGroupId) const {
  return sourceGroupId >= 0 && sourceGroupId < std::ssize(_sourceGroups);
}

void CDSoundEngine::stopSourceGroup(int sourceGroupId) {
  if (!isGroup(sourceGroupId)) return;
  const SourceGroup& group = _sourceGroups[sourceGroupId];
  stopSources(usableSources().subspan(group.firstSource, group.totalSources));
}

void CDSoundEngine::setSourceGroupNonInterruptible(int sourceGroupId, bool isNonInterruptible) {
  if (isGroup(sourceGroupId)) _sourceGroups[sourceGroupId].nonInterruptible = isNonInterruptible;
}

void CDSoundEngine::setSourceGroupEnabled(int sourceGroupId, bool enabled) {
  if (!isGroup(sourceGroupId)) return;
  _sourceGroups[sourceGroupId].enabledFlag = enabled;
  // Barring a group also silences what it is playing.
  if (enabled) stopSourceGroup(sourceGroupId);
}

// An unknown group answers false, so `playSound` goes on to the source search, which finds
// nothing, and reports `kCDNoSourceAvailable`.
bool CDSoundEngine::sourceGroupEnabled(int sourceGroupId) const {
  return isGroup(sourceGroupId) && _sourceGroups[sourceGroupId].enabledFlag;
}

// Goes round the group from `nextIndex` and takes the first source that may be used. In a group of
// 4 starting at source 8, with `nextIndex` 3 and that source locked, the next position is (3 + 1)
// % 4 = 0: the answer is 8 and `nextIndex` becomes 1.
std::optional<int> CDSoundEngine::getSourceIndexForSourceGroup(int sourceGroupId) {
  if (!isGroup(sourceGroupId)) return std::nullopt;
  SourceGroup& group = _sourceGroups[sourceGroupId];
  for (int skipped = 0; skipped < group.totalSources; ++skipped) {
    const int position = (group.nextIndex + skipped) % group.totalSources;
    const SourceInfo& source = _sources[group.firstSource + position];
    // In an interruptible group a playing source is not skipped, so the new sound cuts off the old
    // one.
    if (source.locked || (group.nonInterruptible && isSourcePlaying(source.alSourceId))) continue;
    group.nextIndex = (position + 1) % group.totalSources;
    return group.firstSource + position;
  }
  return std::nullopt;
}

void CDSoundEngine::lockSource(int sourceIndex, bool lock) { _sources[sourceIndex].locked = lock; }

bool CDSoundEngine::soundSourceAttachToBuffer(int sourceIndex, int soundId) {
  const std::lock_guard lock(_mutexBufferLoad);
  if (!validateBufferId(soundId)) return false;
  SourceInfo& source = _sources[sourceIndex];
  const ALuint buffer = _buffers[soundId].alBufferId;
  // A paused source refuses a new buffer just as a playing one does.
  alSourceStop(source.alSourceId);
  alGetError();
  alSourcei(source.alSourceId, AL_BUFFER, static_cast<ALint>(buffer));
  if (!succeeded()) return false;
  // Recorded after OpenAL has accepted the buffer, so that `unloadBuffer` can detach this source
  // later.
  source.attachedBuffer = buffer;
  return true;
}

CDSoundSource* CDSoundEngine::soundSourceForSound(int soundId, int sourceGroupId) {
  const std::optional<int> index = getSourceIndexForSourceGroup(sourceGroupId);
  if (!index) return nullptr;
  return create<CDSoundSource>([&](CDSoundSource* source) {
    // Reserves the source, so it comes before the steps that change it.
    source->init(_sources[*index].alSourceId, *index, this);
    if (!source->setSoundId(soundId)) return false;
    // The source still carries the settings of its last sound, so they are put back to neutral.
    source->setPitch(1);
    source->setPan(0);
    source->setGain(1);
    source->setLooping(false);
    return true;
  });
}

}  // namespace tib
