/*
 * Keeps the chosen output and the list of sounds started on the loopback, and renders the open
 * device's mix into memory.
 */
#include "platform/media/audio/AudioOutput.h"

#include <atomic>
#include <cmath>
#include <utility>

#include "platform/media/audio/AudioDevice.h"

namespace tib {
namespace {

std::atomic<AudioOutput> chosenOutput = AudioOutput::speakers;
std::vector<std::string> playedSounds;

}  // namespace

void setAudioOutput(AudioOutput output) { chosenOutput = output; }

AudioOutput audioOutput() { return chosenOutput; }

std::vector<float> mixLoopback(double seconds) {
  // Half a second gives 22050 frames, so 44100 samples. They start at zero and stay so unless a
  // loopback device fills them.
  std::vector<float> samples(2 * std::lround(seconds * loopbackRate));
  if (const auto device = AudioDevice::inUse()) device->render(samples);
  return samples;
}

void recordPlayedSound(std::string_view name) {
  if (chosenOutput == AudioOutput::loopback) playedSounds.emplace_back(name);
}

std::vector<std::string> takePlayedSounds() { return std::exchange(playedSounds, {}); }

}  // namespace tib
