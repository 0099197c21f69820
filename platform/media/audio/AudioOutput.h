#pragma once

// Where the process's sound goes, and how a test or the playtest driver listens to it.

#include <string>
#include <string_view>
#include <vector>

namespace tib {

enum class AudioOutput {
  speakers,  ///< The system's default device. This is where sound goes unless told otherwise.
  loopback,  ///< No device. Sound stands still, and costs nothing, until `mixLoopback` moves it on.
  none,      ///< As on a machine without a sound device.
};

/// Holds for devices opened afterwards.
void setAudioOutput(AudioOutput output);
AudioOutput audioOutput();

constexpr int loopbackRate = 44100;

/// Plays the next `seconds` into memory: left and right samples in turn, silence when nothing is open.
std::vector<float> mixLoopback(double seconds);

/// Notes that a sound file has been started. Only the loopback output keeps the record.
void recordPlayedSound(std::string_view name);
/// The files started since this was last asked, oldest first.
std::vector<std::string> takePlayedSounds();

}  // namespace tib
