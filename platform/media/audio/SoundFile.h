#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct sf_private_tag;

namespace tib {

/// A whole sound in memory, in the form that OpenAL takes.
struct PcmData {
  std::vector<uint8_t> bytes;
  int format = 0;  ///< AL_FORMAT_MONO8, …_MONO16, …_STEREO8 or …_STEREO16
  int rate = 0;    ///< Hz
};

/// A mono or stereo sound file (CAF, WAV, MP3), read as 16-bit samples.
class SoundFile {
public:
  /// Nothing when the file is missing, is no sound, or has more than two channels.
  static std::optional<SoundFile> open(const std::filesystem::path& path);

  int channels() const { return _channels; }
  int rate() const { return _rate; }
  /// As the header claims it.
  int64_t frameCount() const { return _frameCount; }
  int openALFormat() const;
  /// Whether the file holds uncompressed little-endian samples of 8 or 16 bits.
  bool isPlainPcm() const;

  /// Answers how many of the interleaved samples it filled: fewer than all only at the file's end.
  size_t read(std::span<int16_t> samples);
  bool seek(int64_t frame);

  /// The rest of the file at 16 bits. Nothing when it is damaged, empty or too long to hold in memory.
  std::optional<PcmData> decode();
  /// The same, but an 8-bit file stays at 8 bits.
  std::optional<PcmData> decodeAtOwnDepth();

private:
  std::shared_ptr<sf_private_tag> _file;
  int _channels = 0;
  int _rate = 0;
  int _encoding = 0;
  int64_t _frameCount = 0;
};

}  // namespace tib
