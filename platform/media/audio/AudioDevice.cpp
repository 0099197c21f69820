/*
 * Shares one OpenAL device among the contexts of the process and closes it when the last owner
 * lets go. Streams are refilled under the stream mutex, by a feeder thread on a real device and by
 * render on a loopback one, so loopback sound moves only as far as render is asked to go.
 * AudioContext::Use directs a thread's OpenAL calls to one context.
 */
#include "platform/media/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <condition_variable>
#include <optional>

#include "platform/base/Log.h"
#include "platform/media/audio/AudioOutput.h"

namespace tib {
namespace {

constexpr std::chrono::milliseconds feedInterval(20);
// Counts both channels: 1024 stereo frames, about 23 ms at the loopback rate. It must stay even so
// that no pass splits a frame.
constexpr size_t samplesPerRender = 2048;

// A pan is a position (pan, 0, 0). To a listener at the origin every one of them would lie hard left or
// hard right; from this far back they spread evenly between the speakers.
constexpr float listenerSetBack = 2;

constexpr ALCint loopbackAttributes[] = {ALC_FREQUENCY,
                                         loopbackRate,
                                         ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_HRTF_SOFT,
                                         ALC_FALSE,
                                         ALC_OUTPUT_LIMITER_SOFT,
                                         ALC_FALSE,
                                         0};

std::mutex openMutex;
std::weak_ptr<AudioDevice> openDevice;
/// What the first look for speakers found. Where there were none, looking again at every level would be slow,
/// and the sound libraries complain each time. Speakers that worked once may only be away for a moment.
std::optional<bool> hasSpeakers;

void reportSilence() {
  static std::once_flag once;
  std::call_once(once, [] { logError("No sound device could be opened: the game runs silent."); });
}

ALCdevice* openOutput(AudioOutput output) {
  if (output == AudioOutput::loopback) return alcLoopbackOpenDeviceSOFT(nullptr);
  if (output == AudioOutput::none || hasSpeakers == false) return nullptr;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!hasSpeakers.has_value()) hasSpeakers = device != nullptr;
  return device;
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::open() {
  const std::lock_guard lock(openMutex);
  // An open device is shared whatever output is chosen now; the choice counts again once that
  // device has closed.
  if (auto device = openDevice.lock()) return device;
  const AudioOutput output = audioOutput();
  ALCdevice* handle = openOutput(output);
  if (!handle) return nullptr;
  auto device = std::make_shared<AudioDevice>(handle, output == AudioOutput::loopback);
  openDevice = device;
  return device;
}

std::shared_ptr<AudioDevice> AudioDevice::inUse() {
  const std::lock_guard lock(openMutex);
  return openDevice.lock();
}

AudioDevice::AudioDevice(ALCdevice* device, bool isLoopback) : _device(device), _isLoopback(isLoopback) {}

AudioDevice::~AudioDevice() {
  // Stops and joins the feeder before the device closes beneath it. The feeder needs the stream
  // mutex to wake, so whoever drops the last owner must not hold it.
  _feeder = {};
  alcCloseDevice(_device);
}

ALCcontext* AudioDevice::createContext() {
  return alcCreateContext(_device, _isLoopback ? loopbackAttributes : nullptr);
}

Subscription AudioDevice::addStream(std::function<void()> feed) {
  // The caller holds the stream mutex, which guards this check and keeps the new thread from
  // feeding until the caller lets go.
  if (!_isLoopback && !_feeder.joinable()) {
    _feeder = std::jthread([this](std::stop_token stop) {
      std::condition_variable_any timer;
      std::unique_lock lock(_streamMutex);
      // The wait gives the mutex up and takes it back. It answers false on a timeout, which feeds
      // the streams, and true once a stop is requested, which ends the thread.
      while (!timer.wait_for(lock, stop, feedInterval, [&] { return stop.stop_requested(); }))
        _streams.send();
    });
  }
  return _streams.subscribe(std::move(feed));
}

void AudioDevice::feedStreams() {
  const std::lock_guard lock(_streamMutex);
  _streams.send();
}

void AudioDevice::render(std::span<float> samples) {
  if (!_isLoopback) return;
  for (size_t done = 0; done < samples.size(); done += samplesPerRender) {
    feedStreams();
    const size_t count = std::min(samplesPerRender, samples.size() - done);
    alcRenderSamplesSOFT(_device, &samples[done], static_cast<ALCsizei>(count / 2));
  }
}

std::unique_ptr<AudioContext> AudioContext::create() {
  auto device = AudioDevice::open();
  ALCcontext* handle = device ? device->createContext() : nullptr;
  if (!handle) {
    reportSilence();
    return nullptr;
  }
  return std::make_unique<AudioContext>(std::move(device), handle);
}

AudioContext::AudioContext(std::shared_ptr<AudioDevice> device, ALCcontext* context)
    : _device(std::move(device)), _context(context) {
  const Use use(*this);
  alDistanceModel(AL_NONE);
  alListener3f(AL_POSITION, 0, 0, listenerSetBack);
}

AudioContext::~AudioContext() {
  // A current context must not be destroyed. The share in the device is released only after this
  // body, since a device cannot close while it has contexts.
  if (alcGetCurrentContext() == _context) alcMakeContextCurrent(nullptr);
  alcDestroyContext(_context);
}

// The thread's own context overrides the process-wide one. Putting the earlier one back lets uses
// nest, provided each ends on the thread where it began.
AudioContext::Use::Use(const AudioContext& context) : _previous(alcGetThreadContext()) {
  alcSetThreadContext(context._context);
}

AudioContext::Use::~Use() { alcSetThreadContext(_previous); }

}  // namespace tib
