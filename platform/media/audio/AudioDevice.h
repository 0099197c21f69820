#pragma once

#include <AL/alc.h>

#include <memory>
#include <mutex>
#include <span>
#include <thread>

#include "platform/base/Signal.h"

namespace tib {

/// The OpenAL device that effects and music share. It is open for as long as a context lives on it.
class AudioDevice {
public:
  /// The device in use, or else a new one on the chosen output. Null, said once, when there is none.
  static std::shared_ptr<AudioDevice> open();
  static std::shared_ptr<AudioDevice> inUse();

  AudioDevice(ALCdevice* device, bool isLoopback);
  ~AudioDevice();

  ALCcontext* createContext();

  /// Calls `feed` often enough to keep a stream supplied: from a thread of the device's own, or from
  /// `render`. The call is made under `streamMutex`, which must also be held to subscribe and to let go.
  [[nodiscard]] Subscription addStream(std::function<void()> feed);
  std::mutex& streamMutex() { return _streamMutex; }

  /// Mixes the next stereo samples of a loopback device.
  void render(std::span<float> samples);

private:
  void feedStreams();

  ALCdevice* _device;
  bool _isLoopback;
  std::mutex _streamMutex;
  Signal<> _streams;
  std::jthread _feeder;
};

/// An OpenAL context: a listener with its own gain, and its own sources.
class AudioContext {
public:
  /// Null when there is no device, or the device gives no context.
  static std::unique_ptr<AudioContext> create();

  AudioContext(std::shared_ptr<AudioDevice> device, ALCcontext* context);
  ~AudioContext();
  AudioContext(const AudioContext&) = delete;
  AudioContext& operator=(const AudioContext&) = delete;

  ALCcontext* handle() const { return _context; }
  AudioDevice& device() const { return *_device; }

  /// While it exists, this thread's OpenAL calls go to the context, whichever one is current.
  class Use {
  public:
    explicit Use(const AudioContext& context);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

  private:
    ALCcontext* _previous;
  };

private:
  std::shared_ptr<AudioDevice> _device;
  ALCcontext* _context;
};

}  // namespace tib
