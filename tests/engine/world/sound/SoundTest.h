/*
 * Writes a few WAVE files into a folder of its own, opens that folder as the main bundle and
 * measures how strongly a given pitch sounds in the loopback mix. Tests play the files through
 * audio() or manager() and then ask level() or hears(), which mix further sound and pass it to
 * levelIn(). The audio objects and the session are shared by the process, so TearDown() has to end
 * and reset them for the next test.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "engine/world/sound/CDAudioManager.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "platform/media/audio/AudioOutput.h"
#include "platform/storage/Bundle.h"

namespace tib {

/// A bundle of test tones, and an ear on the mix.
class SoundTest : public testing::Test {
protected:
  // The pitches can be told apart because each fits a whole number of waves into the 0.05 seconds
  // measured: 50 for this one, 20 and 35 for the music, 100 for the hum. A new pitch should be a
  // multiple of 20.
  static constexpr double effectPitch = 1000;
  static constexpr double musicPitch = 400;
  static constexpr double laterMusicPitch = 700;
  static constexpr double fullLevel = 0.5;
  static constexpr double silence = 0.002;

  void SetUp() override {
    std::filesystem::create_directories(folder);
    writeWave("beep.wav", tone(effectPitch, 0.2));
    writeWave("hum.wav", tone(2 * effectPitch, 0.2));
    writeWave("tune.wav", tone(musicPitch, 0.5, 2) + tone(laterMusicPitch, 0.5, 2), 2);
    Bundle::main().openFolder(folder);
    takePlayedSounds();
  }

  void TearDown() override {
    SimpleAudioEngine::end();
    // The session outlives the test, so settings such as otherAudioPlaying would otherwise reach
    // the next one.
    AudioSession::shared().surroundings = {};
    std::filesystem::remove_all(folder);
  }

  // The shared objects are fetched at every call and not kept, so these work again after an end()
  // within a test.
  static SimpleAudioEngine& audio() { return *SimpleAudioEngine::sharedEngine(); }
  static CDAudioManager& manager() { return *CDAudioManager::sharedManager(); }
  static CDSoundEngine& engine() { return *manager().soundEngine(); }

  static std::string littleEndian(int64_t value, int bytes) {
    // Copies the lowest bytes as they lie in memory, which needs a little-endian machine and at
    // most 8 bytes.
    return std::string(reinterpret_cast<const char*>(&value), bytes);
  }

  static std::string tone(double pitch, double seconds, int channels = 1) {
    std::string data;
    for (int i = 0; i < std::lround(seconds * loopbackRate); ++i) {
      const double sample = fullLevel * std::sin(2 * std::numbers::pi * pitch * i / loopbackRate);
      for (int channel = 0; channel < channels; ++channel)
        data += littleEndian(std::lround(sample * 32767), 2);
    }
    return data;
  }

  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }

  /// `missing` bytes of the data are promised by the header, but not written.
  void writeWave(const std::string& name, const std::string& data, int channels = 1, int bits = 16,
                 int64_t missing = 0) {
    const int frameBytes = channels * bits / 8;
    const int64_t size = std::ssize(data) + missing;
    // The RIFF size counts the 36 header bytes that follow it as well as the data, including bytes
    // that are missing.
    write(name, "RIFF" + littleEndian(36 + size, 4) + "WAVEfmt " + littleEndian(16, 4) + littleEndian(1, 2) +
                    littleEndian(channels, 2) + littleEndian(loopbackRate, 4) +
                    littleEndian(loopbackRate * frameBytes, 4) + littleEndian(frameBytes, 2) +
                    littleEndian(bits, 2) + "data" + littleEndian(size, 4) + data);
  }

  /// The amplitude of one pitch in one channel of a mix.
  static double levelIn(const std::vector<float>& mix, double pitch, int channel = 0) {
    double sine = 0, cosine = 0, frame = 0;
    // The mix has two interleaved channels, hence the step of 2. Comparing with both sine and
    // cosine makes the result independent of the phase, and the factor 2 turns it into the
    // amplitude, 0.5 for a full tone. The mix must not be empty.
    for (size_t i = channel; i < mix.size(); i += 2, ++frame) {
      sine += mix[i] * std::sin(2 * std::numbers::pi * pitch * frame / loopbackRate);
      cosine += mix[i] * std::cos(2 * std::numbers::pi * pitch * frame / loopbackRate);
    }
    return 2 * std::hypot(sine, cosine) / frame;
  }

  /// Listens for a tenth of a second in all, of which the first half lets changes of gain settle.
  static std::vector<float> listen() {
    mixLoopback(0.05);
    return mixLoopback(0.05);
  }
  static double level(double pitch) { return levelIn(listen(), pitch); }
  static bool hears(double pitch) { return level(pitch) > silence; }

  static EffectId loop(std::string_view file) { return audio().playEffectKorvo(file, 1, 0, 1, true); }

  // The process id keeps test processes that run at the same time, such as a child and its parent,
  // out of each other's files.
  const std::filesystem::path folder = testing::TempDir() + "tib-sound-" + std::to_string(getpid());
  ReleasePool pool;
};

}  // namespace tib
