#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/world/sound/CDAudioProtocols.h"
#include "platform/base/Ref.h"
#include "platform/base/Value.h"
#include "platform/media/audio/AudioDevice.h"

namespace tib {

class CDBufferLoadRequest;
class CDSoundSource;

/// Plays short effects through OpenAL: a table of decoded sounds, addressed by buffer id, and a fixed
/// pool of sources, divided into groups from which a play takes the next in turn. Nothing here raises.
class CDSoundEngine : public Object, public CDAudioInterruptProtocol {
public:
  static constexpr int sourceLimit = 32;

  /// For engines made afterwards, and only where OpenAL has the extension for it.
  static void setMixerSampleRate(float rate);

  /// Succeeds without a sound device too: the engine is then not `functioning`.
  bool init();
  ~CDSoundEngine() override;
  /// Gives up the context for good. Whoever still holds the engine finds it not `functioning`.
  void shutDown();

  bool functioning() const { return _functioning; }
  ALCcontext* openALContext() const { return _context ? _context->handle() : nullptr; }
  int lastErrorCode() const { return _lastErrorCode; }
  bool getGainWorks() const { return _getGainWorks; }
  int sourceTotal() const { return _sourceTotal; }

  /// Replaces what the id held. The table grows to take any id.
  bool loadBuffer(int soundId, std::string_view filePath);
  bool loadBufferFromData(int soundId, std::span<const uint8_t> soundData, int format, int frequency);
  /// Ends with `kCDN_AsynchLoadComplete`.
  void loadBuffersAsynchronously(std::vector<Ref<CDBufferLoadRequest>> requests);
  float asynchLoadProgress() const { return _asynchLoadProgress; }
  void setAsynchLoadProgress(float progress) { _asynchLoadProgress = progress; }
  bool unloadBuffer(int soundId);

  int bufferTotal() const;
  bool validateBufferId(int soundId) const;
  /// These three answer −1 for an id that holds no sound.
  float bufferDurationInSeconds(int soundId) const;
  int bufferSizeInBytes(int soundId) const;
  int bufferFrequencyInHertz(int soundId) const;

  EffectId playSound(int soundId, int sourceGroupId, float pitch, float pan, float gain, bool loop);
  void stopSound(EffectId sourceId);
  void stopSourceGroup(int sourceGroupId);
  void stopAllSounds();
  /// Takes a source out of its group's turn for as long as the answer is held.
  CDSoundSource* soundSourceForSound(int soundId, int sourceGroupId);

  float masterGain() const;
  void setMasterGain(float gain);

  size_t sourceGroupTotal() const { return _sourceGroups.size(); }
  /// Refuses, and keeps the old groups, when a group is empty or there are too few sources.
  bool defineSourceGroups(std::span<const int> sizes);
  bool defineSourceGroups(const ValueArray& sizes);
  /// Such a group drops a new sound rather than cut off one that is playing.
  void setSourceGroupNonInterruptible(int sourceGroupId, bool isNonInterruptible);
  /// Mind the sense: true bars the group.
  void setSourceGroupEnabled(int sourceGroupId, bool enabled);
  bool sourceGroupEnabled(int sourceGroupId) const;

private:
  friend class CDSoundSource;

  struct SourceInfo {
    unsigned alSourceId = 0;
    unsigned attachedBuffer = 0;
    bool locked = false;  ///< Reserved by a `CDSoundSource`.
  };

  enum class BufferState { empty, loaded, failed };

  struct BufferInfo {
    unsigned alBufferId = 0;
    BufferState state = BufferState::empty;
    int format = 0;
    int sizeInBytes = 0;
    int frequency = 0;
  };

  /// A run of the source table.
  struct SourceGroup {
    int firstSource = 0;
    int totalSources = 0;
    int nextIndex = 0;
    bool enabledFlag = false;
    bool nonInterruptible = false;
  };

  void muteChanged() override;
  void enabledChanged() override;

  bool initOpenAL();
  void generateSources();
  void testGetGain();
  std::span<SourceInfo> usableSources() { return std::span(_sources).first(_sourceTotal); }
  void stopSources(std::span<const SourceInfo> sources);
  /// Takes OpenAL's error into `lastErrorCode`, and answers whether there was none.
  bool succeeded();
  static bool isSourcePlaying(unsigned sourceId);
  static void reportLostContext();

  bool generateBuffer(BufferInfo& buffer);
  void resizeBuffers(size_t increment);

  bool isGroup(int sourceGroupId) const;
  std::optional<int> getSourceIndexForSourceGroup(int sourceGroupId);
  void lockSource(int sourceIndex, bool lock);
  bool soundSourceAttachToBuffer(int sourceIndex, int soundId);

  std::unique_ptr<AudioContext> _context;
  /// Shared with the background loader: guards the buffer table and OpenAL's one error slot.
  mutable std::recursive_mutex _mutexBufferLoad;
  std::vector<BufferInfo> _buffers;
  std::array<SourceInfo, sourceLimit> _sources{};
  int _sourceTotal = 0;
  std::vector<SourceGroup> _sourceGroups;
  float _preMuteGain = 0;
  bool _getGainWorks = false;
  std::atomic<bool> _functioning = false;
  std::atomic<int> _lastErrorCode = 0;
  std::atomic<float> _asynchLoadProgress = 0;
};

}  // namespace tib
